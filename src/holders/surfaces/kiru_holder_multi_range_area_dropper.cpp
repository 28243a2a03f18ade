/*
 * Gives the area dropper several landing lines instead of one: each child of "points" has a start
 * and an end node, and a drop lands on the line of the nearest child.
 */
#include "holders/surfaces/kiru_holder_multi_range_area_dropper.h"

#include "holders/hold_points.h"

namespace kiru {
namespace {
constexpr std::string_view START_NODE_NAME = "s";
constexpr std::string_view END_NODE_NAME = "e";
}  // namespace

// trsMin and trsMax stay empty here, so SetPlacerOnHolder skips the step that sets roles side by
// side.
void KiruHolderMultiRangeAreaDropper::InitNode() {
  dropAreaCollider = TrsKiru()->Require<Collider>("droparea");
  Ranges = TrsKiru()->Require("points")->Children();
  if (Ranges.empty()) Fail("{} has no range under its points", TrsKiru()->Path());
}

Vec2 KiruHolderMultiRangeAreaDropper::GetDropPoint(Vec2 originPos) {
  const Ref<Node> range = NearestNode(Ranges, {originPos, TrsKiru()->Position().z});
  const LandingLine line{range->Require(START_NODE_NAME)->Position(),
                         range->Require(END_NODE_NAME)->Position()};
  return line.PointFor(originPos);
}

}  // namespace kiru
