/*
 * Keeps one looping sound in step with the holder's contents, and announces each piece put on it.
 */
#include "unregistered/seashore_extras/kiru_holder_barbecue.h"

#include "interact/placers/kiru_placer_decorator_base.h"
#include "interact/scene_effects.h"

namespace kiru {
namespace {
constexpr SoundId kSizzle{25007};
}  // namespace

Ref<Node> KiruHolderBarbecue::SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId,
                                                bool ifOrder) {
  const Ref<Node> root = KiruHolderNormal::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  // An empty root means the base did not place the piece: no smoke, no sound and no event.
  if (!root) return {};
  Effects().PlayFoodSmoke(placer.Outermost());
  // One loop serves all pieces, so a second piece leaves the running sound alone.
  if (!foodClip.IsHeld()) foodClip.Loop(kSizzle);
  Events().Dispatch<EGameEvent::FOOD_BEEN_GRILLED>(placer.UnitIndex());
  return root;
}

void KiruHolderBarbecue::RemovePlacerFromHolderHandle(KiruIndex placer) {
  KiruHolderNormal::RemovePlacerFromHolderHandle(placer);
  // Relies on the base having removed the piece: of two pieces, taking the first leaves the sound
  // on and taking the second ends it.
  if (ContainedUnits().empty()) foodClip.Stop();
}

void KiruHolderBarbecue::StateReset() {
  KiruHolderNormal::StateReset();
  foodClip.Stop();
}

void KiruHolderBarbecue::Dispose() {
  foodClip.Stop();
  KiruHolderNormal::Dispose();
}

}  // namespace kiru
