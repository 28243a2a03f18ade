#pragma once

#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "framework/audio/sound_id.h"

namespace kiru {

class AudioClip;
class AudioSource;

// How a sound ends.
enum class EAudioFinHandleType {
  Invalid,    // As Customize.
  Default,    // Plays once, runs its finish handle and is gone.
  Circulate,  // Loops until StopSound.
  Customize,  // Plays once, but stays live until StopSound.
};

// How a request meets the sounds that are live.
enum class EAudioPlayType {
  Invalid,   // As Multiple.
  Unique,    // A live sound of the same asset is used again, and the request's other arguments are dropped.
  Multiple,  // Always a new sound.
};

using AudioFinishHandle = Action;

struct AudioIndex {
  std::string AssetPath;
  SoundId AudioCfgID;
  uint32_t AudioID = 0;  // A serial, which tells sounds of the same id apart.

  bool operator==(const AudioIndex&) const = default;
};

// One live sound. A handle to it reads as empty once it has ended or was stopped.
class AudioClipBase : public Object {
 public:
  AudioClipBase(AudioIndex index, Ref<AudioSource> source, Ref<AudioClip> clip,
                EAudioFinHandleType handleType, EAudioPlayType playType, AudioFinishHandle finishHandle);

  const AudioIndex& Index() const { return index_; }
  EAudioFinHandleType HandleType() const { return handleType_; }
  EAudioPlayType PlayType() const { return playType_; }
  Ref<AudioClip> ClipInstance() const { return _clipInstance; }
  Ref<AudioSource> SourceInstance() const { return _sourceInstance; }

  // The setters do nothing when the source is gone.
  bool Mute() const { return _mute; }
  void SetMute(bool mute);
  bool Loop() const { return _loop; }
  void SetLoop(bool loop);
  float Volume() const { return _volume; }
  void SetVolume(float volume);
  float Pitch() const { return _pitch; }
  void SetPitch(float pitch);

  bool IsPlaying() const;
  bool IsPausing() const { return isPausing_; }
  bool IfNeverPlay() const { return ifNeverPlay_; }

  void Play();
  void Pause();
  // Unlike AudioModule::StopSound, this lets a Default sound run its finish handle.
  void Stop();
  // Lets go of the asset, which stays in the library for other sounds.
  void Dispose();

 private:
  friend class AudioModule;
  void SetUp() override;
  bool HasEnded() const;

  AudioIndex index_;
  Ref<AudioSource> _sourceInstance;
  Ref<AudioClip> _clipInstance;
  EAudioFinHandleType handleType_;
  EAudioPlayType playType_;
  AudioFinishHandle finishHandle_;
  bool _mute = false;
  bool _loop = false;
  float _volume = 1;
  float _pitch = 1;
  bool isPausing_ = false;
  bool ifNeverPlay_ = true;
};

}  // namespace kiru

template <>
struct std::hash<kiru::AudioIndex> {
  size_t operator()(const kiru::AudioIndex& index) const { return index.AudioID; }
};
