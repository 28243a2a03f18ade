/*
 * Moves a source between stopped, playing and paused by adding frame time to a position, while its
 * voice, which may be null, merely follows. Play lists the source with the system, which then
 * calls Advance until Stop takes it off; a paused source stays listed and keeps its voice.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "engine/audio/audio_system.h"

namespace kiru {
namespace {

constexpr float kLowestPitch = 0.125f;
constexpr float kHighestPitch = 8;

}  // namespace

void AudioSource::Describe(Fields& fields) {
  fields("clip", clip_);
  fields("loop", loop_);
  fields("mute", mute_);
  fields("volume", volume_);
  fields("pitch", pitch_);
  fields("playOnEnable", playOnEnable_);
}

void AudioSource::Play() {
  if (!clip_ || !IsActiveAndEnabled()) return;
  if (state_ == State::Paused) {
    state_ = State::Playing;
    ApplySettings();
    return;
  }
  // A restart fades out the old voice before Start assigns a new one over it.
  Stop();
  state_ = State::Playing;
  Global<AudioSystem>().Start(*this);
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  state_ = State::Paused;
  ApplySettings();
}

void AudioSource::Stop() {
  if (state_ == State::Stopped) return;
  // Set before CutOff, whose settings then say unpaused, so a paused voice runs out its fade at
  // gain 0.
  state_ = State::Stopped;
  position_ = 0;
  Global<AudioSystem>().CutOff(*this);
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
  Stop();
  clip_ = clip;
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  ApplySettings();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplySettings();
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplySettings();
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = std::clamp(pitch, kLowestPitch, kHighestPitch);
  ApplySettings();
}

// Puts loaded values through the clamps: a volume of 1.5 becomes 1, a pitch of 0 becomes 0.125.
void AudioSource::OnLoaded() {
  SetVolume(volume_);
  SetPitch(pitch_);
}

void AudioSource::OnEnable() {
  if (playOnEnable_) Play();
}

void AudioSource::Advance(float seconds) {
  if (!clip_) return Stop();
  if (voice_) voice_->Update();
  if (!IsPlaying()) return;
  position_ += seconds * pitch_;
  if (position_ < clip_->Seconds()) return;
  if (loop_) {
    // At 6.25 seconds into a 6-second loop the position becomes 0.25, so no time is lost at the
    // seam.
    position_ = std::fmod(position_, clip_->Seconds());
    return;
  }
  // Moved out first, or Stop would silence samples the device has yet to play.
  Global<AudioSystem>().RingOut(std::move(voice_));
  Stop();
}

VoiceSettings AudioSource::Settings() const {
  return {.gain = mute_ ? 0 : volume_, .pitch = pitch_, .loop = loop_, .paused = state_ == State::Paused};
}

void AudioSource::ApplySettings() {
  if (voice_) voice_->Apply(Settings());
}

}  // namespace kiru
