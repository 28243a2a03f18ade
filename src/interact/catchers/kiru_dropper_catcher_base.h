#pragma once

#include <vector>

#include "interact/behaviour/kiru_behaviour_decorator_base.h"

namespace kiru {

class KiruDropperDecorator;

// A surface that falling units land on: on its outline, never inside it. They then hang under the surface's
// node and are drawn as part of this unit.
class KiruDropperCatcherBehaviourDecoratorBase : public KiruBehaviourDecoratorBase {
 public:
  KiruDropperCatcherBehaviourDecoratorBase(Owned<IKiruUnit> inner, int behaviourId);

  EDropperCatcherType DCatcherType() const { return BehaviourKindOf<EDropperCatcherType>(BehaviourId()); }
  Ref<PolygonCollider> DropperHolderArea() const { return area_; }
  Node& Surface() const { return area_->GetNode(); }

  // Whether a falling unit may choose it.
  virtual bool CanBeSearched() const { return true; }
  // The nearest point of the outline straight above or below; when there is none, its nearest corner. The
  // surface's rotation and scale are not looked at.
  Vec2 GetTheLatestPointByDropper(Vec2 dropPos) const;

  virtual void SetDropperOnCatcher(KiruDropperDecorator& dropper, bool ifOrder);
  // The unit goes back under the current scene's root.
  void RemoveDropperFromCatcher(KiruDropperDecorator& dropper);

  void ReOrder(int baseOrder, bool ifSaveOrder) override;
  void Dispose() override;

  const kiruDropperCatcherBehaviourItem& DropperCatcherCfg;

 protected:
  void SetUp() override;
  void OnDestroy() override;
  void AddEvent() override;

  // A role, clothes or a hat has touched down.
  virtual void DropperFirstDrop(KiruIndex /*dropper*/) {}

 private:
  std::vector<Ref<IKiruUnit>> GetOrderedDroppers() const;

  Ref<PolygonCollider> area_;
  Ref<AbsKiruScene> listedIn_;
};

class KiruDropperCatcherNormal : public KiruDropperCatcherBehaviourDecoratorBase {
 public:
  using KiruDropperCatcherBehaviourDecoratorBase::KiruDropperCatcherBehaviourDecoratorBase;
};

}  // namespace kiru
