/*
 * Snaps weight plates onto fixed points of the bar. Placement finds the points for the plate's
 * unit id, moves it to the first free one and records that in SetPosDict, which frees the point
 * when the plate leaves or is put down again.
 */
#include "holders/gym/kiru_holder_barbell.h"

#include <algorithm>
#include <array>

#include "framework/audio/audio_module.h"
#include "framework/data/unit_id.h"
#include "interact/model/render_order.h"
#include "interact/placers/kiru_placer_decorator_base.h"

namespace kiru {
namespace {

constexpr SoundId kPlateOn{36001};

// The four units of a group share its two points, so at most two of them are snapped on at once.
struct PlateGroup {
  std::array<UnitId, 4> unitIds;
  std::array<std::string_view, 2> points;
};
// The big plates, then the small ones.
constexpr std::array DumbPadDict{
    PlateGroup{{UnitId{12045}, UnitId{12046}, UnitId{12048}, UnitId{12049}}, {"1", "2"}},
    PlateGroup{{UnitId{12056}, UnitId{12057}, UnitId{12053}, UnitId{12054}}, {"3", "4"}}};

}  // namespace

void KiruHolderBarbell::Init() {
  KiruHolderDecorator::Init();
  for (const Ref<Node>& point : TrsKiru()->Require("points")->Children()) PointDict.Add(point->Name(), point);
}

Ref<Node> KiruHolderBarbell::SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId,
                                               bool ifOrder) {
  const Ref<Node> root = KiruHolderDecorator::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  if (!root) return {};
  // The plate's own point is freed before the search. Otherwise a plate put down again from "1",
  // with "2" taken, would find no room.
  SetPosDict.Release(placer.UnitIndex());
  const std::vector<Ref<Node>> free = SetPosDict.FreeOf(PointsFor(placer.KiruUnitCfg().id));
  // A unit that is no plate, or finds both points taken, is still held, but stays where the base
  // class put it and makes no sound.
  if (free.empty()) return root;
  placer.TrsKiru()->SetPosition(free.front()->Position());
  SetPosDict.Take(placer.UnitIndex(), free.front());
  Audio().PlaySound(kPlateOn);
  return root;
}

std::vector<Ref<Node>> KiruHolderBarbell::PointsFor(int unitId) const {
  for (const PlateGroup& group : DumbPadDict) {
    if (std::ranges::count(group.unitIds, unitId) == 0) continue;
    return {PointDict.At(std::string(group.points[0])), PointDict.At(std::string(group.points[1]))};
  }
  return {};
}

std::vector<Ref<IKiruUnit>> KiruHolderBarbell::GetOrderedPlacers() const {
  // Distance is measured from the bar's own node, so it does not matter on which side a plate is.
  return SortedBackToFront(ContainedUnits().Values(), [this](const IKiruUnit& plate) {
    return Distance(plate.TrsKiru()->Position(), TrsKiru()->Position());
  });
}

}  // namespace kiru
