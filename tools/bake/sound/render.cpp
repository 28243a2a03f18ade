#include "bake/sound/render.h"

#include <algorithm>
#include <regex>

#include "bake/sound/midi.h"
#include "bake/sound/programs.h"
#include "bake/sound/speech.h"
#include "bake/sound/synth.h"

namespace kiru::bake {
namespace {

// The loudest moment of each sort of sound, in decibels below full scale. Words must carry over the music.
constexpr float kEffectLevel = -19;
constexpr float kSpeechLevel = -15;
constexpr float kMusicLevel = -23;  // In each of two channels.
// Leaves room for the encoder's overshoot and for several sounds at once.
constexpr float kPeakCeiling = -4;
constexpr float kSilence = 1e-5f;
// The encoder smears a sharp attack backwards; with no room for that, the clip would begin on a step.
constexpr double kLeadInSeconds = 0.006;
// Bells of the sound font are shrill at the top of their range.
constexpr float kInstrumentTrebleHertz = 4500;

float LoudnessOrThrow(const Samples& samples) {
  const float loudness = Loudness(samples);
  if (!(loudness > kSilence)) throw std::runtime_error("the sound, or one of its layers, is silent");
  return loudness;
}

// `gain` comes last, so that it also lowers a sharp sound that the ceiling holds down.
void Level(std::vector<Samples>& channels, float level, float gain) {
  float loudness = 0;
  float peak = 0;
  for (const Samples& channel : channels) {
    loudness = std::max(loudness, LoudnessOrThrow(channel));
    peak = std::max(peak, Peak(channel));
  }
  const float most = FromDecibels(kPeakCeiling) / peak;
  const float factor = std::min(std::min(FromDecibels(level) / loudness, most) * FromDecibels(gain), most);
  for (Samples& channel : channels) Amplify(channel, factor);
}

bool Speaks(const Recipe& recipe) {
  if (const Mix* mix = std::get_if<Mix>(&recipe.source)) return std::ranges::any_of(*mix, Speaks);
  return std::holds_alternative<Speech>(recipe.source);
}

class Renderer {
 public:
  Samples Render(const Recipe& recipe) {
    Samples samples = std::visit([this](const auto& source) { return Play(source); }, recipe.source);
    if (!recipe.vowels.empty()) ApplyVowels(samples, recipe.vowels);
    if (!recipe.lowpass.empty()) ApplyLowpass(samples, recipe.lowpass);
    if (recipe.tremolo.depth > 0) ApplyTremolo(samples, recipe.tremolo);
    samples = Repeat(samples, recipe);
    if (recipe.room > 0) AddRoom(samples, recipe.room);
    return samples;
  }

 private:
  // Layers are made equally loud first, so that their gains say how they stand to each other.
  Samples Play(const Mix& layers) {
    Samples mix;
    for (const Recipe& layer : layers) {
      const Samples part = Render(layer);
      MixInto(mix, part, SampleCount(layer.at), FromDecibels(layer.gain) / LoudnessOrThrow(part));
    }
    return mix;
  }

  Samples Play(const Tone& tone) { return Synthesize(tone); }
  Samples Play(const Noise& noise) { return Synthesize(noise, dice_); }
  Samples Play(const Speech& speech) { return Speak(speech); }

  Samples Play(const Notes& notes) {
    auto [samples, right] = PlayMidi(WriteMidi(notes), Reverb::Off);
    MixInto(samples, right);
    if (notes.program != Notes::kDrums) ApplyLowpass(samples, {kInstrumentTrebleHertz});
    Trim(samples);
    FadeEnds(samples);
    return samples;
  }

  Samples Repeat(const Samples& once, const Recipe& recipe) {
    Samples all;
    for (int i = 0; i < recipe.repeat; ++i) {
      const auto count = static_cast<float>(i);
      const float start = count * recipe.every + recipe.scatterSeconds * std::abs(dice_.Roll());
      const float pitch = recipe.pitch + count * recipe.rise + recipe.scatterSemitones * dice_.Roll();
      MixInto(all, Transpose(once, pitch), SampleCount(start), FromDecibels(-count * recipe.fade));
    }
    return all;
  }

  Dice dice_;
};

// abc2midi plays on past a short bar or a stray letter, so each of its complaints is taken as a mistake.
std::string TuneToMidi(std::string_view abc) {
  const ScratchFolder scratch;
  const std::string output =
      RunProgram({"abc2midi", scratch.Write("tune.abc", abc), "-o", scratch.Path("tune.mid")});
  const std::regex complaint(R"((?:Error|Warning) in line-char (\d+)-\d+ : (.*))");
  if (std::smatch match; std::regex_search(output, match, complaint))
    throw TuneError(std::stoi(match[1]), match[2]);
  return scratch.Read("tune.mid");
}

}  // namespace

std::vector<Samples> RenderEffect(const Recipe& recipe) {
  std::vector<Samples> channels{Renderer().Render(recipe)};
  Samples& samples = channels.front();
  if (recipe.loopSeconds > 0) {
    FoldIntoLoop(samples, SampleCount(recipe.loopSeconds));
  } else {
    Trim(samples);
    FadeEnds(samples);
    samples.insert(samples.begin(), SampleCount(kLeadInSeconds + recipe.at), 0.0f);
  }
  Level(channels, Speaks(recipe) ? kSpeechLevel : kEffectLevel, recipe.gain);
  return channels;
}

std::vector<Samples> RenderTune(std::string_view abc) {
  const std::string midi = TuneToMidi(abc);
  const std::size_t length = SampleCount(MidiSeconds(midi));
  if (length == 0) throw TuneError(1, "the tune has no notes");
  std::vector<Samples> channels;
  for (Samples& channel : PlayMidi(midi, Reverb::On)) {
    FoldIntoLoop(channel, length);
    channels.push_back(std::move(channel));
  }
  Level(channels, kMusicLevel, 0);
  return channels;
}

}  // namespace kiru::bake
