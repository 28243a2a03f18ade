/*
 * Wraps one audio source and its clip, and keeps the flags that decide when the sound counts as
 * over. Setters and playback calls go on to the source while it exists. AudioModule asks HasEnded
 * on each update and removes the sound once it is true.
 */
#include "framework/audio/audio_clip_base.h"

#include "engine/audio/audio_source.h"

namespace kiru {

AudioClipBase::AudioClipBase(AudioIndex index, Ref<AudioSource> source, Ref<AudioClip> clip,
                             EAudioFinHandleType handleType, EAudioPlayType playType,
                             AudioFinishHandle finishHandle)
    : index_(std::move(index)),
      _sourceInstance(source),
      _clipInstance(clip),
      handleType_(handleType),
      playType_(playType),
      finishHandle_(std::move(finishHandle)) {}

void AudioClipBase::SetUp() { _sourceInstance->SetClip(_clipInstance); }

void AudioClipBase::SetMute(bool mute) {
  if (!_sourceInstance) return;
  _mute = mute;
  _sourceInstance->SetMute(mute);
}

void AudioClipBase::SetLoop(bool loop) {
  if (!_sourceInstance) return;
  _loop = loop;
  _sourceInstance->SetLoop(loop);
}

void AudioClipBase::SetVolume(float volume) {
  if (!_sourceInstance) return;
  _volume = volume;
  _sourceInstance->SetVolume(volume);
}

void AudioClipBase::SetPitch(float pitch) {
  if (!_sourceInstance) return;
  _pitch = pitch;
  _sourceInstance->SetPitch(pitch);
}

bool AudioClipBase::IsPlaying() const { return _sourceInstance && _sourceInstance->IsPlaying(); }

void AudioClipBase::Play() {
  if (_sourceInstance) _sourceInstance->Play();
  ifNeverPlay_ = false;
  isPausing_ = false;
}

void AudioClipBase::Pause() {
  // Only a playing sound can become paused, so one that has already ended is not kept live by the
  // flag.
  if (!IsPlaying()) return;
  _sourceInstance->Pause();
  isPausing_ = true;
}

void AudioClipBase::Stop() {
  if (_sourceInstance) _sourceInstance->Stop();
  isPausing_ = false;
}

void AudioClipBase::Dispose() {
  _clipInstance = nullptr;
  if (_sourceInstance) _sourceInstance->SetClip(nullptr);
}

// A silent source may be paused or not yet started, so both flags are asked as well. Stop clears
// the pause flag, which lets a Default sound end at the next check.
bool AudioClipBase::HasEnded() const {
  return handleType_ == EAudioFinHandleType::Default && !IsPlaying() && !isPausing_ && !ifNeverPlay_;
}

}  // namespace kiru
