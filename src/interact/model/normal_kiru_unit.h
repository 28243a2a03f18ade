/*
 * Ends a chain of behaviours: Decorator() gives null here, which is where a walk along the chain
 * stops. The state lives in this object, while loading and drawing order are passed on to the view
 * and the default sort key comes from the row. Sort and drop points are found in SetUp, so their
 * offsets cannot be asked for earlier.
 */
#pragma once

#include <optional>

#include "interact/model/kiru_unit.h"

namespace kiru {

// The innermost link of a chain: the unit with no behaviour.
class AbsKiruUnit : public IKiruUnit {
 public:
  AbsKiruUnit(KiruIndex index, const kiruUnitItem& row, Ref<AbsKiruScene> scene);

  IKiruUnit* Decorator() const final { return nullptr; }
  EKiruBehaviourType BehaviourType() const final { return EKiruBehaviourType::Invalid; }
  bool IfLoaded() const override { return UnitView().IfLoaded(); }

  bool CanBeSelected(const UnitHit&, const UnitHits&) const override { return SelectedState(); }
  float GetSelectPriority(const UnitHit&, const UnitHits&) const override;

  void LoadSaveData(const KiruUnitSaveData* record) override;
  void LoadUnitBaseData() override;
  void LoadUnitBaseRotData() override;
  Vec2 AssetSize() const override;
  Ref<Node> TrsSortRoot() const override { return sortRoot_; }
  Ref<Node> TrsDropRoot() const override { return dropRoot_; }
  Vec2 SortNodeOffset() const override { return HeightAboveRoot(*sortRoot_); }
  Vec2 DropNodeOffset() const override { return HeightAboveRoot(*dropRoot_); }

  bool IsStoredInSceneUnits() const override { return true; }
  void ReOrder(int baseOrder, bool ifSaveOrder) override { UnitView().ReOrder(baseOrder, ifSaveOrder); }
  // The key is a fixed number from the row, not the height on the screen that a view uses.
  float OrderCondition() const override { return static_cast<float>(KiruUnitCfg().defaultSortOrder); }

  void StateReset() override {}
  void SceneToMinigame() override {}
  void MinigameToScene() override {}
  void ChangeCurSceneToTargetScene(AbsKiruScene& scene) override;
  // Destroying the unit takes the view with it, through OnDestroy.
  void Dispose() override { Destroy(); }

 protected:
  void SetUp() override;
  void OnDestroy() override;

 private:
  // Only the height counts, and x is always 0: with the root at y 2 and the node at y 3.5 this
  // gives (0, 1.5).
  Vec2 HeightAboveRoot(const Node& node) const { return {0, node.Position().y - TrsKiru()->Position().y}; }

  UnitState ownState_;
  Ref<Node> sortRoot_;
  Ref<Node> dropRoot_;
  // Empty until AssetSize() is first called; mutable because that method is const.
  mutable std::optional<Vec2> assetSize_;
};

class NormalKiruUnit final : public AbsKiruUnit {
 public:
  using AbsKiruUnit::AbsKiruUnit;
};

}  // namespace kiru
