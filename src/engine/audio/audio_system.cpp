/*
 * Advances the listed sources each frame and looks after voices that their sources have let go.
 * Start lists a source and asks the device, if any, for a voice; CutOff and RingOut move voices
 * into a fading list, where Update keeps them until they end or their frames run out. With no
 * device the sources advance just the same, only without voices.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"

namespace kiru {
namespace {

// Long enough for the device to mix once, which it does with a ramp: a voice cut off at full gain would
// click.
constexpr int kCutOffFrames = 4;
constexpr int kRingOutFrames = Clock::kFramesPerSecond;

}  // namespace

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
  // A device must outlive its voices, so the sources' and the fading ones go before it is
  // replaced; the sources stay listed.
  sources_.ForEach([](AudioSource& source) { source.voice_.reset(); });
  fading_.clear();
  device_ = std::move(device);
}

void AudioSystem::Update() {
  sources_.ForEach([](AudioSource& source) { source.Advance(Clock::kFrameSeconds); });
  // A voice that reports its end drops to 0 at once; the count bounds one that still loops.
  for (FadingVoice& fading : fading_) fading.framesLeft = fading.voice->Update() ? fading.framesLeft - 1 : 0;
  std::erase_if(fading_, [](const FadingVoice& fading) { return fading.framesLeft == 0; });
}

std::vector<std::string> AudioSystem::StartedClips() const {
  std::vector<std::string> paths;
  for (const Ref<AudioClip>& clip : started_) {
    if (clip) paths.push_back(clip->Path());
  }
  return paths;
}

std::vector<std::string> AudioSystem::SoundingLoops() {
  std::vector<std::string> paths;
  sources_.ForEach([&](const AudioSource& source) {
    const VoiceSettings settings = source.Settings();
    if (settings.loop && !settings.paused && settings.gain > 0) paths.push_back(source.Clip()->Path());
  });
  return paths;
}

void AudioSystem::Start(AudioSource& source) {
  sources_.Add(source, source.slot_);
  if (started_.size() == kStartsKept) started_.pop_front();
  started_.push_back(source.Clip());
  if (device_) source.voice_ = device_->Play(*source.Clip(), source.Settings());
}

void AudioSystem::CutOff(AudioSource& source) {
  // Done even without a voice, since a source that got none is listed too.
  sources_.Remove(source.slot_);
  if (!source.voice_) return;
  VoiceSettings silent = source.Settings();
  silent.gain = 0;
  source.voice_->Apply(silent);
  fading_.push_back({std::move(source.voice_), kCutOffFrames});
}

void AudioSystem::RingOut(std::unique_ptr<Voice> voice) {
  if (voice) fading_.push_back({std::move(voice), kRingOutFrames});
}

}  // namespace kiru
