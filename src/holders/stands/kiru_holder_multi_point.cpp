/*
 * Places each unit through the base class and then moves it to a point, chosen by distance from
 * where the unit then stands. SetPosDict records which unit has which point until the unit leaves.
 */
#include "holders/stands/kiru_holder_multi_point.h"

#include "interact/placers/kiru_placer_decorator_base.h"

namespace kiru {

void KiruHolderMultiPoint::Init() {
  KiruHolderDecorator::Init();
  AllPoints = TrsKiru()->Require("points")->Children();
  // SetPlacerOnHolder falls back on the first point, so the list must not be empty.
  if (AllPoints.empty()) Fail("{} has nothing under its points", TrsKiru()->Path());
}

Ref<Node> KiruHolderMultiPoint::SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId,
                                                  bool ifOrder) {
  const Ref<Node> root = KiruHolderDecorator::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  if (!root) return {};
  // A unit that is sent home while it is here may take its point anew.
  SetPosDict.Release(placer.UnitIndex());
  Ref<Node> point = SetPosDict.NearestFree(AllPoints, placer.TrsKiru()->Position());
  if (!point) point = AllPoints.front();
  RedirectPlacerPos(placer, point->Position());
  SetPosDict.Take(placer.UnitIndex(), point);
  return root;
}

void KiruHolderMultiPoint::RedirectPlacerPos(Placer& placer, Vec3 pointPos) {
  placer.TrsKiru()->SetPosition(pointPos);
}

}  // namespace kiru
