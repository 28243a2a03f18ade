#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/core/active_list.h"
#include "engine/scene/component.h"

namespace kiru {

// Plays one clip at a time. Its state follows the real frame clock, never the device, so that a run is the
// same with speakers and without. Disabling it, or deactivating its node, stops it.
//
//   AudioSource: {clip: sounds/boot_jingle, loop: false, mute: false, volume: 1, pitch: 1, playOnEnable:
//   true}
class AudioSource : public Component {
 public:
  void Describe(Fields& fields) override;

  // From the start, or from where it was paused. Does nothing without a clip, or while disabled or inactive.
  void Play();
  void Pause();
  void Stop();
  // True from Play to the end of the clip; false while paused.
  bool IsPlaying() const { return state_ == State::Playing; }

  Ref<AudioClip> Clip() const { return clip_; }
  // Stops what is playing.
  void SetClip(Ref<AudioClip> clip);

  bool Loop() const { return loop_; }
  void SetLoop(bool loop);
  bool Mute() const { return mute_; }
  void SetMute(bool mute);
  // Kept from 0 to 1.
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  // 2 is an octave higher and ends in half the time. Kept from 1/8 to 8.
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);

 private:
  friend class AudioSystem;
  enum class State { Stopped, Playing, Paused };

  void OnLoaded() override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  void Advance(float seconds);
  VoiceSettings Settings() const;
  void ApplySettings();

  Ref<AudioClip> clip_;
  bool loop_ = false;
  bool mute_ = false;
  float volume_ = 1;
  float pitch_ = 1;
  bool playOnEnable_ = true;

  State state_ = State::Stopped;
  double position_ = 0;  // seconds into the clip
  std::unique_ptr<Voice> voice_;
  ListSlot slot_;
};

}  // namespace kiru
