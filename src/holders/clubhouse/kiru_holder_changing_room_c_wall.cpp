/*
 * Hangs a fixed set of things on pegs, one thing to a peg. CanPlacerPutOnThisHolder refuses
 * strangers and full rows; after the base has placed a thing, ResetPlacerPos moves it to the
 * nearest free peg and records that in PlacerNodes. OnPlacerLeft gives the peg back.
 */
#include "holders/clubhouse/kiru_holder_changing_room_c_wall.h"

#include <algorithm>
#include <array>

#include "framework/data/unit_id.h"
#include "interact/placers/kiru_placer_decorator_base.h"

namespace kiru {
namespace {

using Wall = KiruHolderChangingRoomCWall;

constexpr std::array TItemIds{UnitId{100}};
constexpr std::array LItemsIds{UnitId{11177}, UnitId{11178}};

// The span lets lists of different lengths share this one search.
bool IsAmong(const IKiruUnit& unit, std::span<const UnitId> unitIds) {
  return std::ranges::find(unitIds, unit.KiruUnitCfg().id) != unitIds.end();
}

}  // namespace

void Wall::Init() {
  KiruHolderNormal::Init();
  // The pegs are listed once here, so children added to these nodes later do not become pegs.
  tpoints = TrsKiru()->Require("t_points")->Children();
  lpoints = TrsKiru()->Require("l_points")->Children();
}

const std::vector<Ref<Node>>& Wall::PointsFor(const Placer& placer) const {
  // Whatever is not in LItemsIds falls to tpoints, so membership has to be checked separately.
  return IsAmong(placer, LItemsIds) ? lpoints : tpoints;
}

std::optional<int> Wall::CanPlacerPutOnThisHolder(Placer& placer) {
  const bool belongsHere = IsAmong(placer, TItemIds) || IsAmong(placer, LItemsIds);
  if (!belongsHere || PlacerNodes.FreeOf(PointsFor(placer)).empty()) return std::nullopt;
  return KiruHolderNormal::CanPlacerPutOnThisHolder(placer);
}

Ref<Node> Wall::SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) {
  const Ref<Node> root = KiruHolderNormal::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  if (root) ResetPlacerPos(placer);
  return root;
}

void Wall::ResetPlacerPos(const Placer& placer) {
  const Ref<Node> point = PlacerNodes.NearestFree(PointsFor(placer), placer.TrsKiru()->Position());
  if (!point) return;  // Default contents and rollbacks come unasked, even when every peg is taken.
  placer.TrsKiru()->SetPosition(point->Position());
  PlacerNodes.Take(placer.UnitIndex(), point);
}

}  // namespace kiru
