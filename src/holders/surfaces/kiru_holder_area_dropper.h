#pragma once

#include "engine/core/routine.h"
#include "holders/kiru_holder_decorator.h"
#include "holders/landing_line.h"

namespace kiru {

// A surface that things fall onto. What is let go over "droparea" falls to the line from "min" to "max"; what
// is let go over the trigger area stays where it is. The row must list the polygon area.
class KiruHolderAreaDropper : public KiruHolderDecorator {
 public:
  using KiruHolderDecorator::KiruHolderDecorator;

  bool CanBeSelected(const UnitHit&, const UnitHits&) const override { return false; }
  bool GetHolderFilterCondition(const Placer& placer, const RayHit& hit) const override;
  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;
  // Ends a fall at once, since the venue may be moved away from under it.
  void StateReset() override;

 protected:
  void Init() override;
  std::optional<int> PlaceTypeCheck(Placer&) override { return kPolygonArea; }
  void OnPlacerLeft(KiruIndex placer) override;

  // Finds the drop area and what GetDropPoint needs.
  virtual void InitNode() { FindDropNodes(*TrsKiru()); }
  // The line from "min" to "max", taken at the first drop, when the unit stands in its place. A surface
  // that moves takes it afresh.
  virtual LandingLine MinMaxLine();
  virtual Vec2 GetDropPoint(Vec2 originPos);
  // From the unit's root to the spot of it that lands on the line.
  virtual Vec2 LandingOffset(const Placer& placer) const;
  // The unit has fallen, bounced and settled.
  virtual void DropOverHandle(Placer&) {}

  bool IsOnDropArea(const RayHit& hit) const { return hit.collider == dropAreaCollider; }
  // "min", "max" and "droparea" below that node: the view's root, or the part of it that they move with.
  void FindDropNodes(const Node& parent);

  Ref<Node> trsMin, trsMax;
  Ref<Collider> dropAreaCollider;

 private:
  Routine AnimRoutine();
  void FinishFall();
  void StopAnimation();

  std::optional<LandingLine> _minMaxLine;
  // One unit falls at a time.
  RoutineHandle DropRoutine;
  Ref<Placer> falling_;
  Vec2 target_{0};
};

}  // namespace kiru
