#pragma once

#include "engine/core/object.h"
#include "framework/audio/sound_id.h"

namespace kiru {

class AudioClipBase;

// One sound that a behaviour may have to stop: starting another stops the one before, and so does the end of
// the behaviour, so no loop is ever left behind.
class HeldSound {
 public:
  HeldSound() = default;
  HeldSound(const HeldSound&) = delete;
  ~HeldSound() { Stop(); }

  // An id with no row is silence.
  void Loop(SoundId sound);
  void PlayOnce(SoundId sound);
  void Stop();
  // From its start until Stop, even when a sound played once has ended.
  bool IsHeld() const { return static_cast<bool>(clip_); }
  // Empty while none is held: for what the owner tunes as it plays, such as its volume.
  Ref<AudioClipBase> Clip() const { return clip_; }

 private:
  Ref<AudioClipBase> clip_;
};

}  // namespace kiru
