#pragma once

#include <AL/al.h>

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/audio/audio_device.h"
#include "engine/audio/ogg_decoder.h"

namespace kiru {

void FillBuffer(ALuint buffer, const OggDecoder& format, std::span<const int16_t> samples);

// Owns one OpenAL source.
class OpenAlVoice : public Voice {
 public:
  ~OpenAlVoice() override;
  void Apply(const VoiceSettings& settings) override;

 protected:
  explicit OpenAlVoice(ALuint source) : source_(source) {}
  ALint Query(ALenum property) const;

  const ALuint source_;
};

// Plays a short clip that is decoded already.
class BufferedVoice final : public OpenAlVoice {
 public:
  BufferedVoice(ALuint source, ALuint buffer);
  void Apply(const VoiceSettings& settings) override;
  bool Update() override;
};

// Plays a long clip, decoding a little ahead of the device.
class StreamedVoice final : public OpenAlVoice {
 public:
  StreamedVoice(ALuint source, std::string_view ogg, bool loop);
  ~StreamedVoice() override;
  void Apply(const VoiceSettings& settings) override;
  bool Update() override;

 private:
  // About a second and a half of stereo in all, which outlasts the stall of loading a venue.
  static constexpr size_t kBufferCount = 16;
  static constexpr size_t kBufferSamples = 8192;

  void Queue(ALuint buffer);

  OggDecoder decoder_;
  std::array<ALuint, kBufferCount> buffers_{};
  bool loop_;
};

}  // namespace kiru
