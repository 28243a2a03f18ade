/*
 * Opens OpenAL for the speakers or for mixing into memory, and plays clips on it. Play makes a
 * source and hands it to a voice: long clips are streamed, short ones share a decoded buffer that
 * the device caches by clip id. The al calls act on whichever context is current, so two devices
 * must not be live together. The define precedes the include so that alext.h declares the loopback
 * functions.
 */
#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <unordered_map>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/openal/openal_voice.h"

namespace kiru {
namespace {

// Six seconds of 16-bit stereo at 44100 take about 1 MB once decoded; longer clips are not held
// whole.
constexpr float kStreamedAboveSeconds = 6;
// OpenAL spreads a mono clip over two speakers at 0.6 each; this gives it back the level it was baked at.
constexpr float kMasterGain = 1.65f;

class OpenAlDevice final : public AudioDevice {
 public:
  // Null when `device` is, or when it refuses the attributes.
  static std::unique_ptr<OpenAlDevice> Open(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    if (ALCcontext* context = alcCreateContext(device, attributes)) {
      return std::make_unique<OpenAlDevice>(device, context);
    }
    alcCloseDevice(device);
    return nullptr;
  }

  OpenAlDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    alcMakeContextCurrent(context_);
    alListenerf(AL_GAIN, kMasterGain);
  }

  ~OpenAlDevice() override {
    // Needs the context still current and the voices gone, since a buffer attached to a source
    // cannot be deleted.
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  std::unique_ptr<Voice> Play(const AudioClip& clip, const VoiceSettings& settings) override {
    ALuint source = 0;
    // Clears any older error, so that the check below speaks for alGenSources alone.
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return nullptr;

    std::unique_ptr<Voice> voice;
    if (clip.Seconds() > kStreamedAboveSeconds) {
      voice = std::make_unique<StreamedVoice>(source, clip.Ogg(), settings.loop);
    } else {
      voice = std::make_unique<BufferedVoice>(source, BufferOf(clip));
    }
    voice->Apply(settings);
    return voice;
  }

  ALCdevice* Handle() const { return device_; }

 private:
  ALuint BufferOf(const AudioClip& clip) {
    // A first lookup inserts 0, which OpenAL never gives out as a buffer's name, so it marks a
    // clip not yet decoded.
    ALuint& buffer = buffers_[clip.Id()];
    if (buffer == 0) {
      OggDecoder decoder(clip.Ogg());
      alGenBuffers(1, &buffer);
      FillBuffer(buffer, decoder, decoder.ReadAll());
    }
    return buffer;
  }

  ALCdevice* device_;
  ALCcontext* context_;
  std::unordered_map<ObjectId, ALuint> buffers_;
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
  // Nothing here has a place in space, so headphones get the same plain stereo as speakers.
  constexpr ALCint kAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
  return OpenAlDevice::Open(alcOpenDevice(nullptr), kAttributes);
}

LoopbackDevice::LoopbackDevice() {
  constexpr ALCint kAttributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                    ALC_MONO_SOFT,
                                    ALC_FORMAT_TYPE_SOFT,
                                    ALC_SHORT_SOFT,
                                    ALC_FREQUENCY,
                                    kSampleRate,
                                    0};
  // The old device goes first: its destructor clears the current context, and run after Open it
  // would clear the new one's.
  Global<AudioSystem>().SetDevice(nullptr);
  auto device = OpenAlDevice::Open(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes);
  if (!device) Fail("cannot open OpenAL's loopback device");
  // The system owns the device; this pointer is good until SetDevice is called again.
  device_ = device.get();
  Global<AudioSystem>().SetDevice(std::move(device));
}

void LoopbackDevice::Listen(std::span<int16_t> samples) {
  // In mono a sample is a whole frame, so 44100 of them make one second.
  alcRenderSamplesSOFT(static_cast<OpenAlDevice*>(device_)->Handle(), samples.data(),
                       static_cast<ALCsizei>(samples.size()));
}

}  // namespace kiru
