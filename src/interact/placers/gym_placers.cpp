/*
 * Gives the barbell its landing sound and fits gloves and bandages to either hand.
 */
#include "interact/placers/gym_placers.h"

#include "framework/audio/audio_module.h"
#include "holders/kiru_holder_decorator.h"

namespace kiru {
namespace {
constexpr SoundId kBarbellDown{36003};
constexpr Vec3 LocalHandPos{0.025f, 0.069f, 0};
}  // namespace

bool KiruPlacerBarbell::PlacerSetUpCheck(const Hits& hits) {
  if (!KiruPlacerRoleRelated::PlacerSetUpCheck(hits)) return false;
  // PlacerHolder() is empty if a role's body took the barbell, so that is silent too.
  if (PlacerHolder() && PlacerHolder()->HolderType() != EHolderType::RoleHolder)
    Audio().PlaySound(kBarbellDown);
  return true;
}

void KiruPlacerBandageGlove::LoadPlaceAtRoleHandSpecificPos(bool ifLeft) {
  // The left hand gets x 0.025 and the right -0.025, with the picture flipped by the negative
  // scale.
  const Vec3 mirror{ifLeft ? 1 : -1, 1, 1};
  TrsKiru()->SetLocalPosition(LocalHandPos * mirror);
  TrsKiru()->SetLocalScale(mirror);
}

}  // namespace kiru
