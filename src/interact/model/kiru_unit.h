#pragma once

#include <vector>

#include "engine/core/ordered_map.h"
#include "interact/model/kiru_gesture.h"
#include "interact/model/kiru_view.h"

namespace kiru {

class AbsKiruScene;
class IKiruUnit;

using UnitMap = OrderedMap<KiruIndex, Ref<IKiruUnit>>;

// The facts about a unit that no behaviour changes the meaning of. Every link of its chain shares them.
struct UnitState {
  KiruIndex index;
  const kiruUnitItem* row = nullptr;
  Ref<AbsKiruScene> scene;
  Owned<IKiruView> view;
  Ref<IKiruUnit> outermost;
  std::vector<Ref<Collider>> colliders;
  UnitMap containedUnits;
  Vec3 defaultScale{0};
  int latestFinger = 0;
  bool selectedState = true;
  bool dirty = false;
};

// A thing in a venue: a plain unit, wrapped in one decorator for each of its behaviours. Every link of that
// chain is an IKiruUnit. A virtual operation is answered by the outermost link that overrides it, so call it
// on Outermost(), which is what every map holds. Two links are the same unit when their UnitIndex is the
// same.
//
// Handles to a disposed unit are empty; a link's own methods can still read its index and row in that frame.
class IKiruUnit : public Object, public IKiruSorter, public IPreservable, public ILoadState, public IGame {
 public:
  KiruIndex UnitIndex() const { return state_.index; }
  const kiruUnitItem& KiruUnitCfg() const { return *state_.row; }
  EKiruUnitType UnitType() const { return static_cast<EKiruUnitType>(state_.row->unitType); }
  bool ifDisposed() const { return IsDying(); }
  // One of the twelve friends, as against a thing or a mannequin.
  bool IsRole() const;

  IKiruView& UnitView() const { return *state_.view; }
  // The view's root node.
  Ref<Node> TrsKiru() const { return state_.view->TrsKiru(); }
  // Empty for a role in the drawer, and for what it wears.
  Ref<AbsKiruScene> UnitInScene() const { return state_.scene; }
  void SetUnitInScene(Ref<AbsKiruScene> scene) { state_.scene = scene; }

  // While the chain is being built, the newest link.
  Ref<IKiruUnit> Outermost() const { return state_.outermost; }
  // The next link inwards; null for the plain unit.
  virtual IKiruUnit* Decorator() const = 0;
  // This unit's behaviour of class T, asked of any link; empty when it has none.
  template <class T>
  Ref<T> GetTargetBehaviourDecorator() const {
    for (IKiruUnit* link = state_.outermost.Get(); link; link = link->Decorator()) {
      if (T* behaviour = dynamic_cast<T*>(link)) return behaviour;
    }
    return {};
  }
  // Invalid, and the flag of each category from this link inwards. Props add none.
  virtual EKiruBehaviourType BehaviourType() const = 0;

  // The template's own colliders, inactive ones too, but none of what the unit carries.
  const std::vector<Ref<Collider>>& AllColliders() const { return state_.colliders; }
  bool OwnsCollider(Ref<Collider> collider) const;
  std::vector<Ref<Collider>> SyncColliders() const;
  // What rides on the unit, whether its holder or its catcher took it.
  UnitMap& ContainedUnits() const { return state_.containedUnits; }

  // The finger that last began to drag it.
  int LatestGestureFingerIndex() const { return state_.latestFinger; }
  void SetLatestGestureFingerIndex(int finger) { state_.latestFinger = finger; }
  bool SelectedState() const { return state_.selectedState; }
  void SetSelectedState(bool selectable) { state_.selectedState = selectable; }
  // Whether `hit`, one of all the `hits` of a touch, counts.
  virtual bool CanBeSelected(const UnitHit& hit, const UnitHits& hits) const = 0;
  virtual float GetSelectPriority(const UnitHit& hit, const UnitHits& hits) const = 0;

  // As LoadUnitBaseData last set it.
  Vec3 DefaultScale() const { return state_.defaultScale; }
  virtual void LoadUnitBaseRotData() = 0;
  // What holders compare with their own size; (-1, -1) fits anywhere.
  virtual Vec2 AssetSize() const = 0;
  // The node by whose height the unit is sorted, and the one that touches the ground.
  virtual Ref<Node> TrsSortRoot() const = 0;
  virtual Ref<Node> TrsDropRoot() const = 0;
  // How far each is above the root, in the world; x is always 0.
  virtual Vec2 SortNodeOffset() const = 0;
  virtual Vec2 DropNodeOffset() const = 0;

  // False while a carrier orders the unit in the scene's place.
  virtual bool IsStoredInSceneUnits() const = 0;
  KiruRenderOrder RenderOrder() const final { return state_.view->RenderOrder(); }
  void SetRenderOrder(KiruRenderOrder order) final { state_.view->SetRenderOrder(order); }

  bool IsPreservable() const final { return false; }
  bool IsDirty() const final { return state_.dirty; }
  void SetDirty() final { state_.dirty = true; }

  // The child has left the venue: stop sounds and whatever else is passing.
  virtual void StateReset() = 0;
  virtual void ChangeCurSceneToTargetScene(AbsKiruScene& scene) = 0;
  // Reached through Interact().DisposeUnit. An override does its own part first and calls its base last.
  // Listeners, routines and tweens need no care: they end with their link or their node.
  virtual void Dispose() = 0;

 protected:
  explicit IKiruUnit(UnitState& state) : state_(state) {}
  static UnitState& StateOf(const IKiruUnit& unit) { return unit.state_; }

 private:
  UnitState& state_;
};

}  // namespace kiru
