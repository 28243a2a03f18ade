#pragma once

#include <functional>
#include <string>

#include "engine/core/ordered_map.h"
#include "engine/core/signal.h"
#include "framework/app/i_module.h"
#include "framework/audio/audio_clip_base.h"
#include "framework/audio/audio_source_pool.h"
#include "framework/audio/sound_id.h"

namespace kiru {

// Plays every sound of the game: `Audio().PlaySound(kCreak)`.
class AudioModule : public IModule {
 public:
  static constexpr float kMusicVolume = 0.7f;

  // Empty, and silent, for an id that has no row.
  Ref<AudioClipBase> PlaySound(SoundId id, EAudioFinHandleType handleType = EAudioFinHandleType::Default,
                               EAudioPlayType playType = EAudioPlayType::Multiple);
  // The sound may outlive its caller, so pass WhileAlive(*this, ...) for a handle that uses `this`.
  Ref<AudioClipBase> PlaySound(SoundId id, AudioFinishHandle finishHandle,
                               EAudioFinHandleType handleType = EAudioFinHandleType::Default,
                               EAudioPlayType playType = EAudioPlayType::Multiple);
  Ref<AudioClipBase> PlaySound(SoundId id, const std::string& path, AudioFinishHandle finishHandle,
                               EAudioFinHandleType handleType, EAudioPlayType playType);

  // The finish handle does not run. Does nothing for a sound that is already gone.
  void StopSound(Ref<AudioClipBase> clip);
  void StopSound(const AudioIndex& index);

  // Changes nothing, not even the volume, when that music is already playing. kNoSound stops the music.
  void PlayBgm(SoundId id, float volume = kMusicVolume);
  Ref<AudioClipBase> CurBgm() const { return curBgm_; }
  // kNoSound when there is no music.
  SoundId CurBgmId() const { return curBgm_ ? curBgm_->Index().AudioCfgID : kNoSound; }

  // These act on the sounds that are live now, not on later ones. Volume and pitch multiply.
  bool Mute() const { return _mute; }
  void SetMute(bool mute);
  float Volume() const { return _volume; }
  void SetVolume(float factor);
  float Pitch() const { return _pitch; }
  void SetPitch(float factor);
  void PauseAllAudios();
  void ResumeAllAudios();

  // In the order of starting.
  const OrderedMap<AudioIndex, Owned<AudioClipBase>>& LiveSounds() const { return AudioDict; }

  void Start() override {}
  void Update() override;

 private:
  void SetUp() override { AudioPool.InitPool(); }
  Ref<AudioClipBase> FindByPath(const std::string& path) const;
  // On every live sound, in the order of starting.
  void ChangeAllSoundsStat(const std::function<void(AudioClipBase&)>& handler);
  void AudioClipUpdateHandle(AudioClipBase& clip);

  OrderedMap<AudioIndex, Owned<AudioClipBase>> AudioDict;
  // One end check for each live sound, which ends with that sound.
  Signal<> UpdateHandle;
  AudioSourcePool AudioPool;
  Ref<AudioClipBase> curBgm_;
  uint32_t IDGenerator = 1;
  bool _mute = false;
  float _volume = 1;
  float _pitch = 1;
};

AudioModule& Audio();

}  // namespace kiru
