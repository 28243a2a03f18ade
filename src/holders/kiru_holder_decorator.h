#pragma once

#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/tween.h"
#include "holders/trigger_shape.h"
#include "interact/behaviour/hold_area.h"
#include "interact/behaviour/kiru_behaviour_decorator_base.h"

namespace kiru {

class KiruPlacerDecoratorBase;

// Lets a unit take others onto itself: a seat a role, a plate food. It starts nothing by itself. The placer
// of a dropped unit asks whether it claims a hit, then whether it accepts, and then has it place the unit.
//
// A kind is set up in three steps, so that its default contents meet a finished holder:
// Init (find nodes), AddEvent, InitDefaultHoldedPlacers.
class KiruHolderDecorator : public KiruBehaviourDecoratorBase {
 public:
  using Placer = KiruPlacerDecoratorBase;

  static constexpr std::string_view HOLD_ROOT_NAME = "holdRoot";
  // A holder of this size takes a unit of any size.
  static constexpr Vec2 DefaultHolderSize{-1, -1};

  KiruHolderDecorator(Owned<IKiruUnit> inner, int behaviourId);

  // Those of every scene, oldest first.
  static const std::vector<Ref<KiruHolderDecorator>>& AllHolders();

  virtual EHolderType HolderType() const { return BehaviourKindOf<EHolderType>(BehaviourId()); }
  EHoldTriggerAreaType HoldAreaType() const { return HoldAreaFlags(HolderBehaviourCfg.holdAreaType); }
  // The largest unit that fits; -1 is no limit along that axis.
  Vec2 HolderSize() const { return size_; }
  // The node that held units hang under; empty for an area that the holder lacks.
  Ref<Node> AreaRoot(int areaId) const { return UsedHoldRootDict.ValueOr(areaId); }
  // The node under which it holds; empty before its set-up.
  Ref<Node> GetHoldRoot() const { return HoldRoot; }

  // Whether this holder answers for the hit.
  virtual bool GetHolderFilterCondition(const Placer& placer, const RayHit& hit) const;
  // The area on which it would take the unit; none when it refuses.
  virtual std::optional<int> CanPlacerPutOnThisHolder(Placer& placer);
  // Gives the node that the unit now hangs under. Empty means that it was not placed. `ifOrder` is true for a
  // child's drop, and false for default contents and rollbacks, which have no hit either.
  virtual Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder);
  // The unit has gone to another holder, or is being disposed, without being picked up.
  virtual void RemovePlacer(Placer& placer);

  // A trigger area is mostly thin air. On a unit that is nothing but a holder, it hides nothing from a
  // finger.
  float GetSelectPriority(const UnitHit& hit, const UnitHits& hits) const override;

  // Draws the held units at the place of the hold root among the unit's own nodes.
  void ReOrder(int baseOrder, bool ifSaveOrder) override;
  void ChangeCurSceneToTargetScene(AbsKiruScene& scene) override;
  // Takes its contents along, except roles, which fall.
  void Dispose() override;

  const kiruHolderBehaviourItem& HolderBehaviourCfg;

 protected:
  // One entry of the row's default contents.
  struct DefaultContent {
    int unitId = 0;
    int areaId = kPointArea;
    Vec3 position{0};  // Under the area's root; zero on a point.
  };

  void SetUp() override;
  void OnDestroy() override;
  virtual void Init();
  void AddEvent() override;
  virtual std::string_view HoldRootPath() const { return HOLD_ROOT_NAME; }
  // The row's path to the node of that area below the area's own node under the hold root.
  const std::string& GetAreaTypeConfigInfo(int areaId) const;

  // Builds each of the row's default contents, has PlaceDefaultContent place it, and becomes its home.
  virtual void InitDefaultHoldedPlacers();
  // Also places it for a rollback. The entry's position has the last word.
  virtual void PlaceDefaultContent(Placer& placer, const DefaultContent& content);
  // For a kind that chooses the spot itself: as if the child had dropped the unit at the entry's position.
  void PlaceAsDroppedAt(Placer& placer, const DefaultContent& content);

  // The steps of CanPlacerPutOnThisHolder.
  bool IsFull() const;
  bool AllowsUnit(const Placer& placer) const;
  virtual bool CanPlacerSizeAdaptHolderSize(const Placer& placer) const;
  // The first of its areas that the placer fits, provided that all of the placer's check points are over it.
  virtual std::optional<int> PlaceTypeCheck(Placer& placer);
  std::optional<int> FirstSharedArea(const Placer& placer) const;

  // The steps of SetPlacerOnHolder. TakePlacer does the book-keeping once the unit is in position.
  virtual void SetPointTypeHolderPlacerPos(Placer& placer, Node& holdRoot);
  void TakePlacer(Placer& placer, int holdTypeId);
  // A role let go where a role that it holds already is moves along, between those x, to the nearest free
  // place.
  void MakeRoomFor(Placer& placer, float lo, float hi) const;
  // The x between which the trigger colliders reach.
  std::pair<float, float> TriggerSpan() const;

  // A unit is picked up from this holder. Its placer has changed nothing yet.
  virtual void RemovePlacerFromHolderHandle(KiruIndex placer);
  // A unit is held no more, whether picked up, handed on or disposed: free its point, stop moving it.
  virtual void OnPlacerLeft(KiruIndex /*placer*/) {}
  // Has the unit let go, as at the start of a drag, and fall to the nearest catcher.
  static void LetFall(KiruIndex unit);

  // Brings a default content back to its place, as if dropped from just above.
  virtual void RollbackUnitInternal(IKiruUnit& unit, std::optional<bool> ifSmoke);
  virtual void OnBeforeRollbackHandle(IKiruUnit&) {}

  // The steps of ReOrder: where the walk stops descending, and the held units from back to front.
  virtual bool ReorderTraverseFilterCondition(const Node& node) const;
  virtual int ReOrderHoldedUnits(int baseOrder);
  virtual std::vector<Ref<IKiruUnit>> GetOrderedPlacers() const;

  Ref<Node> HoldRoot;
  TriggerShape TriggerInfo;
  OrderedMap<int, Ref<Node>> UsedHoldRootDict;
  // By unit row.
  OrderedMap<int, DefaultContent> DefaultRollbackDict;
  // The only unit rows that it takes, when there are any. The second number of an entry is not used.
  OrderedMap<int, int> ValidUnitDict;

 private:
  void HolderRollbackPlacerHandle(const Payload<EGameEvent::HOLDER_ROLLBACK_INIT_PLACER>& request);
  void Forget(KiruIndex placer);
  float ScaleRatio() const;

  Vec2 size_ = DefaultHolderSize;
  OrderedMap<KiruIndex, Tween> rollbackMoves_;
};

}  // namespace kiru
