/*
 * Drops the podium's hits when the frame was hit too, then searches as usual.
 */
#include "interact/placers/kiru_placer_medal.h"

#include <algorithm>

#include "framework/data/unit_id.h"
#include "interact/model/kiru_scene.h"

namespace kiru {
namespace {
constexpr UnitId TARGET_FRAME_ID{11031};
constexpr UnitId TARGET_AWARD_ID{11028};
}  // namespace

bool KiruPlacerMedal::CheckInputCollider(const Hits& hits) {
  const auto isOn = [this](int unitId) {
    return [unit = UnitInScene()->FindUnitByCfgId(unitId)](const RayHit& hit) {
      // If the scene has no such unit, no hit matches and the list stays as it was.
      return unit && unit->OwnsCollider(hit.collider);
    };
  };
  Hits remaining = hits;
  if (std::ranges::any_of(hits, isOn(TARGET_FRAME_ID))) std::erase_if(remaining, isOn(TARGET_AWARD_ID));
  return KiruPlacerRoleRelated::CheckInputCollider(remaining);
}

}  // namespace kiru
