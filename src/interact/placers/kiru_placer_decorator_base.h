#pragma once

#include <vector>

#include "interact/behaviour/hold_area.h"
#include "interact/behaviour/kiru_behaviour_decorator_base.h"

namespace kiru {

class KiruHolderDecorator;

// Lets a dragged unit be set down on a holder. When the drag ends it offers the unit to the holders under it,
// front first; if none takes it, the unit falls.
class KiruPlacerDecoratorBase : public KiruBehaviourDecoratorBase {
 public:
  using Hits = std::vector<RayHit>;

  KiruPlacerDecoratorBase(Owned<IKiruUnit> inner, int behaviourId);

  virtual EPlacerType PlacerType() const { return BehaviourKindOf<EPlacerType>(BehaviourId()); }
  EHoldTriggerAreaType TriggerAreaType() const { return HoldAreaFlags(PlacerBehaviourCfg.holdAreaType); }
  // The nodes that must all lie over a holder for the unit to go on that area; null for one it does not fit.
  const std::vector<Ref<Node>>* CheckPoints(int areaId) const { return TriggerAreaDict.Find(areaId); }

  // What it sits on.
  Ref<KiruHolderDecorator> PlacerHolder() const { return holder_; }
  // For holders. The one it sat on before forgets it, with no event.
  void SetHolder(Ref<KiruHolderDecorator> holder);
  virtual void PlacerSetUpNull() { SetHolder({}); }

  // Places the unit on one of the hits, or else lets it fall.
  virtual void PlacerOrDropCheck(const Hits& hits);
  // The node that a one-place seat moves onto its point.
  virtual Ref<Node> GetReplaceHolderPlacerNode() const { return TrsSortRoot(); }
  // A role has just taken the unit in its hand.
  virtual void LoadPlaceAtRoleHandSpecificPos(bool /*ifLeft*/) {}

  bool IsStoredInSceneUnits() const override;
  void Dispose() override;

  const kiruPlacerBehaviourItem& PlacerBehaviourCfg;
  // The area it sits in.
  int CurHoldedId = kNoHoldArea;

 protected:
  void SetUp() override;
  void AddEvent() override;

  // Both tell whether the unit found a place; PlacerHolder() then says where, unless a role took it.
  // The first leaves out the unit's own hits and sorts the rest front first; the second tries them in turn.
  virtual bool PlacerSetUpCheck(const Hits& hits);
  virtual bool CheckInputCollider(const Hits& hits);
  Hits OthersFrontFirst(Hits hits) const;
  // The holder that gets to answer for a hit: the oldest that claims it.
  virtual Ref<KiruHolderDecorator> GetHolderFilterCondition(const RayHit& hit) const;

  // These are called for this unit only.
  virtual void OnStartMoveDraggerHandle();
  virtual void DraggerMovingHandle() {}
  virtual void OnUnitDragEndHandle(const DKValue<KiruIndex, Vec2>& drop);
  virtual void GetRaycastresPlaceOrDropCheckHandle(const DKValue<KiruIndex, Hits>& passed);

 private:
  OrderedMap<int, std::vector<Ref<Node>>> TriggerAreaDict;
  Ref<KiruHolderDecorator> holder_;
};

}  // namespace kiru
