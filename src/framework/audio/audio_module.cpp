/*
 * Starts sounds by table id, keeps each live one in AudioDict, and drops it when it ends or is
 * stopped. A start looks up the asset path, borrows a source from the pool and hooks an end check
 * to the new sound. Update raises those checks, and a finished sound runs its handle, gives its
 * source back and leaves the map.
 */
#include "framework/audio/audio_module.h"

#include "engine/audio/audio_source.h"
#include "framework/data/data_manager.h"

namespace kiru {

Ref<AudioClipBase> AudioModule::PlaySound(SoundId id, EAudioFinHandleType handleType,
                                          EAudioPlayType playType) {
  return PlaySound(id, AudioFinishHandle(), handleType, playType);
}

Ref<AudioClipBase> AudioModule::PlaySound(SoundId id, AudioFinishHandle finishHandle,
                                          EAudioFinHandleType handleType, EAudioPlayType playType) {
  const kiruAudioItem* row = Tables().p_kiruAudio.Dict.Find(id.value);
  return row ? PlaySound(id, row->audioPath, std::move(finishHandle), handleType, playType) : nullptr;
}

Ref<AudioClipBase> AudioModule::PlaySound(SoundId id, const std::string& path, AudioFinishHandle finishHandle,
                                          EAudioFinHandleType handleType, EAudioPlayType playType) {
  // The match is by path, not by id, so the sound that comes back keeps the index it was started
  // with.
  if (const Ref<AudioClipBase> live = playType == EAudioPlayType::Unique ? FindByPath(path) : nullptr) {
    if (!live->IsPlaying()) live->Play();
    return live;
  }

  const AudioIndex index{path, id, IDGenerator++};
  const Ref<AudioClip> asset = Assets().Load<AudioClip>(path);
  const Ref<AudioSource> source = AudioPool.LoadSourceFromPool();
  if (!source) return nullptr;

  AudioDict.Add(index,
                Create<AudioClipBase>(index, source, asset, handleType, playType, std::move(finishHandle)));
  AudioClipBase* clip = AudioDict.At(index).get();
  UpdateHandle.Add(clip, [this, clip] { AudioClipUpdateHandle(*clip); });
  if (handleType == EAudioFinHandleType::Circulate) clip->SetLoop(true);
  clip->Play();
  return clip;
}

void AudioModule::StopSound(Ref<AudioClipBase> clip) {
  if (!clip) return;
  // The reference is emptied before the source goes back, so this clip cannot act on a source that
  // the next sound may borrow.
  AudioPool.RecycleSource(std::exchange(clip->_sourceInstance, nullptr));
  AudioDict.Remove(clip->Index());
}

void AudioModule::StopSound(const AudioIndex& index) {
  if (const Owned<AudioClipBase>* clip = AudioDict.Find(index)) StopSound(*clip);
}

void AudioModule::PlayBgm(SoundId id, float volume) {
  if (CurBgmId() == id) return;
  // Stopping comes first because the request is Unique: a new id with the same path would
  // otherwise get the outgoing sound back, still under its old id.
  StopSound(curBgm_);
  curBgm_ = PlaySound(id, EAudioFinHandleType::Circulate, EAudioPlayType::Unique);
  if (curBgm_) curBgm_->SetVolume(volume);
}

void AudioModule::SetMute(bool mute) {
  ChangeAllSoundsStat([mute](AudioClipBase& clip) { clip.SetMute(mute); });
  _mute = mute;
}

void AudioModule::SetVolume(float factor) {
  // The factor applies to the current volume of the sound: 0.7 with 0.5 gives 0.35, and a second
  // call with 0.5 gives 0.175.
  ChangeAllSoundsStat([factor](AudioClipBase& clip) { clip.SetVolume(clip.Volume() * factor); });
  _volume = factor;
}

void AudioModule::SetPitch(float factor) {
  ChangeAllSoundsStat([factor](AudioClipBase& clip) { clip.SetPitch(clip.Pitch() * factor); });
  _pitch = factor;
}

void AudioModule::PauseAllAudios() {
  ChangeAllSoundsStat([](AudioClipBase& clip) { clip.Pause(); });
}

void AudioModule::ResumeAllAudios() {
  ChangeAllSoundsStat([](AudioClipBase& clip) { clip.Play(); });
}

void AudioModule::ChangeAllSoundsStat(const std::function<void(AudioClipBase&)>& handler) {
  for (auto& [index, clip] : AudioDict) handler(*clip);
}

void AudioModule::Update() {
  UpdateHandle.Raise();
  AudioPool.CullSurplus();
}

Ref<AudioClipBase> AudioModule::FindByPath(const std::string& path) const {
  for (const auto& [index, clip] : AudioDict) {
    if (index.AssetPath == path) return clip;
  }
  return nullptr;
}

void AudioModule::AudioClipUpdateHandle(AudioClipBase& clip) {
  if (!clip.HasEnded()) return;
  // The handle runs while the sound is still in the map. StopSound itself does not run it, so a
  // sound stopped early ends without it.
  if (clip.finishHandle_) Guarded("a sound's finish handle", clip.finishHandle_);
  StopSound(clip);
}

AudioModule& Audio() { return Global<AudioModule>(); }

}  // namespace kiru
