/*
 * Holds the clip of one sound, and empties that reference as it stops it, so a second Stop does
 * nothing.
 */
#include "interact/behaviour/held_sound.h"

#include "framework/audio/audio_module.h"

namespace kiru {

void HeldSound::Loop(SoundId sound) {
  Stop();
  clip_ = Audio().PlaySound(sound, EAudioFinHandleType::Circulate);
}

void HeldSound::PlayOnce(SoundId sound) {
  Stop();
  clip_ = Audio().PlaySound(sound, EAudioFinHandleType::Customize);
}

void HeldSound::Stop() {
  if (clip_) Audio().StopSound(std::exchange(clip_, {}));
}

}  // namespace kiru
