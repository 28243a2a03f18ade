/*
 * Plays the row's sound at first contact, in place of the base's DROPPER_FIRST_DROP event.
 */
#include "interact/droppers/kiru_dropper_normal.h"

#include "framework/audio/audio_module.h"

namespace kiru {

void KiruDropperNormal::OnFirstDropHandle() { Audio().PlaySound(SoundId(DropperBehaviourCfg.relatedIntVal)); }

}  // namespace kiru
