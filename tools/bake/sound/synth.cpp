/*
 * Renders tones and noise into sample buffers and reshapes finished buffers in place. A tone runs
 * sample by sample through an oscillator whose phase is summed from a gliding frequency, while
 * noise is rolled and then cut to a band by the filter; both end in the same envelope step. The
 * vowel, lowpass and tremolo effects take a buffer that is already rendered. Curves are spread
 * over a sound's whole length, so a longer sound moves through the same curve more slowly.
 */
#include "bake/sound/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace kiru::bake {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Kept under half the sample rate, where partials would fold back and the filter's tangent would
// run to infinity.
constexpr float kHighestHertz = 0.45f * kSampleRate;
constexpr float kAttackSeconds = 0.002f;
constexpr float kReleaseSeconds = 0.01f;
constexpr float kStrikeDecay = 5;  // Time constants in a struck layer's time.
constexpr float kHoldEdge = 0.12f;

// Partials must stand in rising order of ratio, because SumPartials stops at the first one that is
// too high.
struct Partial {
  float ratio;
  float level;
  float decay;  // On top of the envelope: the higher partials of a struck body die first.
};

constexpr Partial kSine[] = {{1, 1, 0}};
constexpr Partial kTriangle[] = {{1, 1, 0}, {3, -1 / 9.0f, 0}, {5, 1 / 25.0f, 0}, {7, -1 / 49.0f, 0}};
constexpr Partial kBell[] = {
    {1, 1, 0}, {2.01f, 0.35f, 2}, {2.76f, 0.45f, 3}, {5.4f, 0.2f, 8}, {8.93f, 0.08f, 14}};
constexpr Partial kWood[] = {{1, 1, 0}, {2.57f, 0.45f, 8}, {4.1f, 0.25f, 16}};

// The three resonances of a small mouth, for each of kVowels.
constexpr std::array<float, 3> kFormants[] = {{950, 1400, 3100}, {600, 2200, 3100}, {350, 2800, 3500},
                                              {560, 950, 3000},  {380, 800, 2900},  {260, 330, 2400}};
constexpr std::array<float, 3> kFormantLevels = {1, 0.7f, 0.25f};
constexpr float kFormantQ = 6;

float Progress(std::size_t i, const Samples& samples) {
  return static_cast<float>(i) / static_cast<float>(samples.size());
}

float Time(std::size_t i) { return static_cast<float>(i) / kSampleRate; }

// Curve points are evenly spaced and joined by straight lines: with three points, progress 0.75 is
// position 1.5, halfway between the second and the third. The curve must hold at least one point,
// and a single one gives a constant.
float Follow(const Curve& curve, float progress) {
  const float position = progress * static_cast<float>(curve.size() - 1);
  const auto index = static_cast<std::size_t>(position);
  if (index + 1 >= curve.size()) return curve.back();
  return curve[index] + (curve[index + 1] - curve[index]) * (position - static_cast<float>(index));
}

// Frequencies glide evenly to the ear, so by octaves.
Curve ToOctaves(Curve hertz) {
  for (float& value : hertz) value = std::log2(value);
  return hertz;
}

float ShapeLevel(const Envelope& envelope, float progress) {
  switch (envelope.shape) {
    case Shape::Strike:
      return std::exp(-kStrikeDecay * progress);
    case Shape::Hold:
      return std::min(1.0f, std::min(progress, 1 - progress) / kHoldEdge);
    case Shape::Swell:
      return std::sin(kPi * progress);
    case Shape::Drawn:
      break;
  }
  return Follow(envelope.levels, progress);
}

void ApplyEnvelope(Samples& samples, const Envelope& envelope) {
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // A strike starts at full level, so without this short ramp it would click. A sound under 12
    // ms does not reach full level, since the two ramps meet first.
    const float edge = std::min(Time(i) / kAttackSeconds, Time(samples.size() - i) / kReleaseSeconds);
    samples[i] *= ShapeLevel(envelope, Progress(i, samples)) * std::min(edge, 1.0f);
  }
}

// A sawtooth whose step is rounded over a sample on each side, which keeps it from aliasing.
float Saw(double cycles, float hertz) {
  const auto phase = static_cast<float>(cycles - std::floor(cycles));
  const float width = hertz / kSampleRate;
  const float after = std::max(0.0f, 1 - phase / width);
  const float before = std::max(0.0f, 1 - (1 - phase) / width);
  // At phase 0 the correction adds 1 to -1, so the jump passes through 0 instead of leaping from 1
  // to -1.
  return 2 * phase - 1 + after * after - before * before;
}

float SumPartials(std::span<const Partial> partials, double cycles, float hertz, float progress) {
  float sum = 0;
  for (const Partial& partial : partials) {
    if (hertz * partial.ratio > kHighestHertz) break;
    const auto sine = static_cast<float>(std::sin(2 * std::numbers::pi * cycles * partial.ratio));
    sum += sine * partial.level * std::exp(-partial.decay * progress);
  }
  return sum;
}

float Oscillate(Wave wave, double cycles, float hertz, float progress) {
  switch (wave) {
    case Wave::Saw:
      return Saw(cycles, hertz);
    case Wave::Square:
      // Two saws half a cycle apart cancel each other's slope, leaving -1 for the first half of
      // the cycle and 1 for the second.
      return Saw(cycles, hertz) - Saw(cycles + 0.5, hertz);
    case Wave::Triangle:
      return SumPartials(kTriangle, cycles, hertz, progress);
    case Wave::Bell:
      return SumPartials(kBell, cycles, hertz, progress);
    case Wave::Wood:
      return SumPartials(kWood, cycles, hertz, progress);
    case Wave::Sine:
      break;
  }
  return SumPartials(kSine, cycles, hertz, progress);
}

enum class Pass { Low, Band };

// A state-variable filter, which stays stable however fast its frequency moves.
void Filter(Samples& samples, Pass pass, const Curve& hertz, float q) {
  const Curve octaves = ToOctaves(hertz);
  float bandState = 0;
  float lowState = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float cutoff = std::min(std::exp2(Follow(octaves, Progress(i, samples))), kHighestHertz);
    const float g = std::tan(kPi * cutoff / kSampleRate);
    const float band = (bandState + g * (samples[i] - lowState)) / (1 + g * (g + 1 / q));
    const float low = lowState + g * band;
    bandState = 2 * band - bandState;
    lowState = 2 * low - lowState;
    // Dividing by q holds the gain at the centre of the band at 1, whatever the q.
    samples[i] = pass == Pass::Low ? low : band / q;
  }
}

}  // namespace

float Dice::Roll() {
  // These are xorshift steps: a state of zero would stay zero, so the seed must be anything else.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The upper 24 bits fit a float exactly: a value of 2^23 gives 0, and the highest lands just
  // under 1.
  return static_cast<float>(state_ >> 8) / (1 << 23) - 1;
}

float KeyToHertz(int midiKey) { return 440 * FromSemitones(static_cast<float>(midiKey - 69)); }

Samples Synthesize(const Tone& tone) {
  const Curve octaves = ToOctaves(tone.hertz);
  Samples samples(SampleCount(tone.envelope.seconds));
  double cycles = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float progress = Progress(i, samples);
    const float vibrato = tone.vibrato.depth * std::sin(2 * kPi * tone.vibrato.rate * Time(i));
    // The depth is in semitones, and twelve of them make an octave.
    const float hertz = std::exp2(Follow(octaves, progress) + vibrato / 12);
    samples[i] = Oscillate(tone.wave, cycles, hertz, progress);
    // Summing the steps, rather than multiplying frequency by time, keeps the phase continuous
    // while the pitch moves.
    cycles += hertz / kSampleRate;
  }
  ApplyEnvelope(samples, tone.envelope);
  return samples;
}

Samples Synthesize(const Noise& noise, Dice& dice) {
  Samples samples(SampleCount(noise.envelope.seconds));
  for (float& sample : samples) sample = dice.Roll();
  // One pass would leave a hiss above every band.
  Filter(samples, Pass::Band, noise.hertz, noise.q);
  Filter(samples, Pass::Band, noise.hertz, noise.q / 2);
  ApplyEnvelope(samples, noise.envelope);
  return samples;
}

void ApplyVowels(Samples& samples, std::string_view vowels) {
  Samples voiced;
  for (std::size_t formant = 0; formant < kFormantLevels.size(); ++formant) {
    Curve hertz;
    // The letters become evenly spaced points: three of them are reached at the start, the middle
    // and the end. An empty string would leave no curve to follow.
    for (const char vowel : vowels) hertz.push_back(kFormants[kVowels.find(vowel)][formant]);
    Samples band = samples;
    Filter(band, Pass::Band, hertz, kFormantQ);
    MixInto(voiced, band, 0, kFormantLevels[formant]);
  }
  samples = std::move(voiced);
}

void ApplyLowpass(Samples& samples, const Curve& hertz) { Filter(samples, Pass::Low, hertz, 0.8f); }

void ApplyTremolo(Samples& samples, Waver tremolo) {
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // The gain starts at 1 and dips to 1 - depth half a period later: a depth of 0.4 swings
    // between 1 and 0.6.
    samples[i] *= 1 - tremolo.depth * (0.5f - 0.5f * std::cos(2 * kPi * tremolo.rate * Time(i)));
  }
}

}  // namespace kiru::bake
