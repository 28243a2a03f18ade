#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/active_list.h"
#include "engine/core/object.h"

namespace kiru {

class AudioClip;
class AudioSource;

// Runs every AudioSource, and connects them to the device if there is one. There is one,
// Global<AudioSystem>().
class AudioSystem : public Object {
 public:
  // The system starts with no device, and null takes it away. Sounds already playing go on unheard.
  void SetDevice(std::unique_ptr<AudioDevice> device);

  // For the engine, once a frame.
  void Update();

  // The paths of the clips started in this run, oldest first. Only the last kStartsKept are remembered.
  static constexpr size_t kStartsKept = 4096;
  std::vector<std::string> StartedClips() const;

  // The paths of the clips that are looping now and can be heard: not paused, muted or at volume 0.
  std::vector<std::string> SoundingLoops();

 private:
  friend class AudioSource;

  struct FadingVoice {
    std::unique_ptr<Voice> voice;
    int framesLeft;
  };

  void OnDestroy() override { SetDevice(nullptr); }
  void Start(AudioSource& source);
  void CutOff(AudioSource& source);
  // The device runs a little behind the frame clock, so a clip that has ended may still have samples to play.
  void RingOut(std::unique_ptr<Voice> voice);

  std::unique_ptr<AudioDevice> device_;
  ActiveList<AudioSource> sources_;
  std::vector<FadingVoice> fading_;
  std::deque<Ref<AudioClip>> started_;
};

}  // namespace kiru
