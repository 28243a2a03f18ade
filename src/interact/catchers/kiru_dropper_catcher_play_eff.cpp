/*
 * Plays the holder's effect at the unit that first touches down, then the configured sound, which
 * does not depend on there being a holder.
 */
#include "interact/catchers/kiru_dropper_catcher_play_eff.h"

#include "framework/audio/audio_module.h"
#include "holders/stadium/kiru_holder_play_eff.h"
#include "interact/kiru_interact_manager.h"

namespace kiru {

void KiruDropperCatcherPlayEff::DropperFirstDrop(KiruIndex dropper) {
  if (const auto holder = GetTargetBehaviourDecorator<KiruHolderPlayEff>()) {
    holder->PlayEffAtPos(*Interact().FindUnit(dropper));
  }
  Audio().PlaySound(SoundId(DropperCatcherCfg.relatedIntVal));
}

}  // namespace kiru
