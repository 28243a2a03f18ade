/*
 * Measures, mixes and reshapes single channels of sound held as plain floats. Nothing is kept
 * between calls, so each filter starts from silence. AddRoom runs its echoes side by side on the
 * dry sound, sums them with MixInto and then smears the sum through Diffuse, one pass after
 * another.
 */
#include "bake/sound/samples.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kiru::bake {
namespace {

constexpr double kLoudnessWindowSeconds = 0.15;
constexpr float kLoudnessBassHertz = 150;
constexpr double kFadeInSeconds = 0.001;
constexpr double kFadeOutSeconds = 0.015;
constexpr double kRoomSeconds = 0.9;
constexpr double kRoomEchoSeconds[] = {0.0253, 0.0297, 0.0371, 0.0411, 0.0437};
constexpr double kRoomDiffusionSeconds[] = {0.0051, 0.0017};

// A feedback delay that loses its treble on each round and has died away after kRoomSeconds.
Samples Echoes(const Samples& dry, double seconds) {
  const std::size_t delay = SampleCount(seconds);
  // One round takes `seconds`, so its share of the 60 decibels is seconds / kRoomSeconds: at
  // 0.0437 s about 2.9 dB, a factor near 0.715.
  const float feedback = FromDecibels(static_cast<float>(-60 * seconds / kRoomSeconds));
  Samples wet(dry.size());
  float dulled = 0;
  // Echoes past the end of the dry sound are lost, so the caller lengthens it first.
  for (std::size_t i = delay; i < wet.size(); ++i) {
    dulled += 0.6f * (wet[i - delay] - dulled);
    wet[i] = dry[i - delay] + feedback * dulled;
  }
  return wet;
}

// An all-pass filter: smears single echoes without colouring them.
void Diffuse(Samples& samples, double seconds) {
  constexpr float kFeedback = 0.6f;
  Samples line(SampleCount(seconds));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // The slot holds what was fed in one delay ago. The delay must come to at least one sample, or
    // the remainder has no divisor.
    float& delayed = line[i % line.size()];
    const float fed = samples[i] + kFeedback * delayed;
    // A lone 1 comes out as -0.6, then as 0.64 and 0.384 after one and two delays.
    samples[i] = delayed - kFeedback * fed;
    delayed = fed;
  }
}

}  // namespace

std::size_t SampleCount(double seconds) {
  // Rounds to the nearest sample: 0.0017 s is 74.97, so 75. A negative time would wrap round to a
  // huge count.
  return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

float FromDecibels(float decibels) { return std::pow(10.0f, decibels / 20); }

float FromSemitones(float semitones) { return std::exp2(semitones / 12); }

float Peak(const Samples& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

float Loudness(const Samples& samples) {
  constexpr float kBassFollow = 2 * std::numbers::pi_v<float> * kLoudnessBassHertz / kSampleRate;
  Samples window(SampleCount(kLoudnessWindowSeconds));
  float bass = 0;
  double energy = 0;
  double loudest = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    bass += kBassFollow * (samples[i] - bass);
    const float heard = samples[i] - bass;
    float& oldest = window[i % window.size()];
    // A running sum: the new square comes in, the one from a window ago goes out.
    energy += heard * heard - oldest;
    oldest = heard * heard;
    loudest = std::max(loudest, energy);
  }
  // Divides by the whole window even for a shorter clip, so a steady sound a quarter as long
  // scores half its level.
  return static_cast<float>(std::sqrt(loudest / static_cast<double>(window.size())));
}

void Amplify(Samples& samples, float factor) {
  for (float& sample : samples) sample *= factor;
}

void MixInto(Samples& mix, const Samples& part, std::size_t offset, float factor) {
  mix.resize(std::max(mix.size(), offset + part.size()));
  for (std::size_t i = 0; i < part.size(); ++i) mix[offset + i] += part[i] * factor;
}

Samples Transpose(const Samples& samples, float semitones) {
  if (semitones == 0) return samples;
  const double step = FromSemitones(semitones);
  const auto at = [&](std::size_t i) { return i < samples.size() ? samples[i] : 0.0f; };
  // An octave up gives a step of 2, so 1000 samples become 500.
  Samples result(static_cast<std::size_t>(static_cast<double>(samples.size()) / step));
  for (std::size_t i = 0; i < result.size(); ++i) {
    const double position = static_cast<double>(i) * step;
    const auto whole = static_cast<std::size_t>(position);
    const auto t = static_cast<float>(position - std::floor(position));
    // Catmull-Rom between b and c.
    const float a = whole > 0 ? at(whole - 1) : 0, b = at(whole), c = at(whole + 1), d = at(whole + 2);
    result[i] = b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
  }
  return result;
}

void Trim(Samples& samples, float decibels) {
  const float silence = Peak(samples) * FromDecibels(-decibels);
  const auto audible = [silence](float sample) { return std::abs(sample) > silence; };
  // `base()` is the place just after the last audible sample. In a silent clip nothing exceeds the
  // threshold of 0, so all of it goes.
  samples.erase(std::find_if(samples.rbegin(), samples.rend(), audible).base(), samples.end());
  samples.erase(samples.begin(), std::ranges::find_if(samples, audible));
}

void FadeEnds(Samples& samples) {
  // At most half the clip, so that the two fades do not overlap in a very short one.
  const std::size_t in = std::min(SampleCount(kFadeInSeconds), samples.size() / 2);
  const std::size_t out = std::min(SampleCount(kFadeOutSeconds), samples.size() / 2);
  for (std::size_t i = 0; i < in; ++i) samples[i] *= static_cast<float>(i) / static_cast<float>(in);
  for (std::size_t i = 0; i < out; ++i)
    samples.rbegin()[i] *= static_cast<float>(i) / static_cast<float>(out);
}

void FoldIntoLoop(Samples& samples, std::size_t length) {
  // A tail longer than the loop goes round several times: with length 4, sample 9 lands on 1.
  // `length` must not be 0 here; a sound shorter than it is padded with silence below.
  for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void AddRoom(Samples& samples, float amount) {
  samples.resize(samples.size() + SampleCount(kRoomSeconds));
  Samples wet;
  for (const double seconds : kRoomEchoSeconds) MixInto(wet, Echoes(samples, seconds));
  for (const double seconds : kRoomDiffusionSeconds) Diffuse(wet, seconds);
  MixInto(samples, wet, 0, amount / static_cast<float>(std::size(kRoomEchoSeconds)));
}

}  // namespace kiru::bake
