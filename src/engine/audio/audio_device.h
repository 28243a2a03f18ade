#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace kiru {

class AudioClip;

struct VoiceSettings {
  float gain = 1;
  float pitch = 1;
  bool loop = false;
  bool paused = false;
};

// One playing of a clip on a device. Destroying it cuts the sound off.
class Voice {
 public:
  virtual ~Voice() = default;
  virtual void Apply(const VoiceSettings& settings) = 0;
  // Once a frame. False when the last sample has been played.
  virtual bool Update() = 0;
};

// Where sound comes out. Nothing that the game can observe depends on it. It must outlive its voices.
class AudioDevice {
 public:
  // The system's speakers, or null when there are none.
  static std::unique_ptr<AudioDevice> OpenSpeakers();

  virtual ~AudioDevice() = default;
  // Null when the device cannot play any more at once.
  virtual std::unique_ptr<Voice> Play(const AudioClip& clip, const VoiceSettings& settings) = 0;
};

// Mixes into memory, and only when asked: tests hear through it exactly what a child would.
class LoopbackDevice {
 public:
  static constexpr int kSampleRate = 44100;

  // Puts itself behind every AudioSource. It can be listened to for the rest of the run.
  LoopbackDevice();

  // Mixes the next stretch of sound, in mono.
  void Listen(std::span<int16_t> samples);

 private:
  AudioDevice* device_;
};

}  // namespace kiru
