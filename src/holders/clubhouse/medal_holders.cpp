/*
 * Puts medals on fixed spots chosen by unit id. The base class places the thing first;
 * SetPlacerOnHolder then looks its id up in the table from MedalPos() and overwrites the local
 * position.
 */
#include "holders/clubhouse/medal_holders.h"

#include <algorithm>

#include "framework/data/unit_id.h"
#include "interact/placers/kiru_placer_decorator_base.h"

namespace kiru {
namespace {

using MedalSpot = KiruHolderMedalFrame::MedalSpot;

constexpr MedalSpot kFrameSpots[] = {{UnitId{11032}, {-0.477f, 0.045f, 0}},
                                     {UnitId{11033}, {0.53f, 0.04f, 0}},
                                     {UnitId{11034}, {0.021f, 0.04f, 0}}};
constexpr MedalSpot kBandSpots[] = {{UnitId{11041}, {-0.58f, 0.107f, 0}},
                                    {UnitId{11042}, {0.006f, 0.107f, 0}},
                                    {UnitId{11043}, {0.579f, 0.107f, 0}}};

}  // namespace

// The tables are constants with static lifetime, so the returned span stays valid.
std::span<const MedalSpot> KiruHolderMedalFrame::MedalPos() const { return kFrameSpots; }

std::span<const MedalSpot> KiruHolderBandMedal::MedalPos() const { return kBandSpots; }

Ref<Node> KiruHolderMedalFrame::SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId,
                                                  bool ifOrder) {
  const Ref<Node> root = KiruHolderDecorator::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  const std::span<const MedalSpot> spots = MedalPos();
  const auto spot = std::ranges::find(spots, placer.KiruUnitCfg().id, &MedalSpot::unitId);
  // With the frame's table, unit 11033 goes to (0.53, 0.04, 0) relative to its parent. A unit
  // without an entry stays where the base put it.
  if (root && spot != spots.end()) placer.TrsKiru()->SetLocalPosition(spot->position);
  return root;
}

}  // namespace kiru
