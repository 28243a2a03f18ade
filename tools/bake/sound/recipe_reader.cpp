#include "bake/sound/recipe_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "bake/bake_error.h"
#include "bake/sound/notation.h"
#include "bake/sound/synth.h"

namespace kiru::bake {
namespace {

struct Range {
  float least;
  float most;
};

constexpr Range kHertz{10, 16000};
constexpr Range kDuration{0.005f, 30};
constexpr Range kDelay{0, 30};
constexpr Range kSemitones{-36, 36};
constexpr Range kDecibels{-40, 40};
constexpr Range kFraction{0, 1};
constexpr Range kWaverRate{0, 200};
constexpr Range kSpread{0, 24};

const std::map<std::string, Wave> kWaves = {{"sine", Wave::Sine},     {"triangle", Wave::Triangle},
                                            {"square", Wave::Square}, {"saw", Wave::Saw},
                                            {"bell", Wave::Bell},     {"wood", Wave::Wood}};
const std::map<std::string, Shape> kShapes = {
    {"strike", Shape::Strike}, {"hold", Shape::Hold}, {"swell", Shape::Swell}};

// Reads one layer, and remembers which keys it asked for so that it can refuse the others.
class LayerReader {
 public:
  LayerReader(const YAML::Node& node, const std::string& file, const RecipeFinder& find)
      : node_(node), file_(file), find_(find) {}

  // Only a whole sound can be a loop.
  Recipe ReadSound() {
    Recipe recipe = ReadFields();
    if (used_) {
      recipe.loopSeconds = used_->loopSeconds / FromSemitones(recipe.pitch);
      if (!node_["gain"]) recipe.gain = used_->gain;
    }
    Read("loop", recipe.loopSeconds, kDuration);
    RefuseOtherKeys();
    return recipe;
  }

 private:
  [[noreturn]] void Fail(const YAML::Node& at, std::string_view reason) const {
    throw BakeError(file_, at.Mark().line + 1, reason);
  }

  YAML::Node Take(const std::string& key) {
    known_.insert(key);
    return node_.IsMap() ? node_[key] : YAML::Node(YAML::NodeType::Undefined);
  }

  void RefuseOtherKeys() const {
    if (!node_.IsMap()) return;
    for (const auto& entry : node_) {
      const std::string& key = entry.first.Scalar();
      if (!known_.contains(key)) Fail(entry.first, fmt::format("\"{}\" has no meaning in this layer", key));
    }
  }

  float Number(const YAML::Node& node, Range range) const {
    float value = 0;
    if (!YAML::convert<float>::decode(node, value) || !(value >= range.least && value <= range.most)) {
      Fail(node, fmt::format("expected a number from {} to {}", range.least, range.most));
    }
    return value;
  }

  template <class Value>
  void Read(const std::string& key, Value& value, Range range) {
    if (const YAML::Node node = Take(key)) value = static_cast<Value>(Number(node, range));
  }

  void ReadPair(const std::string& key, float& first, Range firstRange, float& second, Range secondRange) {
    const YAML::Node node = Take(key);
    if (!node) return;
    if (!node.IsSequence() || node.size() != 2)
      Fail(node, fmt::format("\"{}\" takes a list of two numbers", key));
    first = Number(node[0], firstRange);
    second = Number(node[1], secondRange);
  }

  template <class Value>
  Value Choice(const YAML::Node& node, const std::map<std::string, Value>& choices) const {
    if (choices.contains(node.Scalar())) return choices.at(node.Scalar());
    std::string names;
    for (const auto& [name, value] : choices) names += " " + name;
    Fail(node, "expected one of:" + names);
  }

  std::vector<YAML::Node> OneOrMore(const YAML::Node& node) const {
    if (!node.IsSequence()) return {node};
    if (node.size() == 0) Fail(node, "the list is empty");
    return {node.begin(), node.end()};
  }

  Curve Frequencies(const YAML::Node& node) const {
    Curve hertz;
    for (const YAML::Node& item : OneOrMore(node)) {
      const std::optional<int> key = NoteKey(item.Scalar());
      hertz.push_back(key ? KeyToHertz(*key) : Number(item, kHertz));
    }
    return hertz;
  }

  Envelope ReadEnvelope() {
    Envelope envelope;
    Read("time", envelope.seconds, kDuration);
    const YAML::Node shape = Take("shape");
    if (!shape) return envelope;
    envelope.shape = shape.IsSequence() ? Shape::Drawn : Choice(shape, kShapes);
    if (envelope.shape != Shape::Drawn) return envelope;
    for (const YAML::Node& level : OneOrMore(shape)) envelope.levels.push_back(Number(level, kFraction));
    return envelope;
  }

  Tone ReadTone(const YAML::Node& node) {
    Tone tone;
    tone.hertz = Frequencies(node);
    tone.envelope = ReadEnvelope();
    if (const YAML::Node wave = Take("wave")) tone.wave = Choice(wave, kWaves);
    ReadPair("vibrato", tone.vibrato.rate, kWaverRate, tone.vibrato.depth, kSpread);
    return tone;
  }

  Noise ReadNoise(const YAML::Node& node) {
    Noise noise{.hertz = Frequencies(node), .envelope = ReadEnvelope()};
    Read("q", noise.q, {0.2f, 100});
    return noise;
  }

  Notes ReadNotes(const YAML::Node& node, int program) {
    Notes notes{.steps = {}, .program = program};
    std::istringstream phrase(node.Scalar());
    for (std::string step; phrase >> step;) {
      std::vector<int>& keys = notes.steps.emplace_back();
      std::istringstream chord(step == "-" ? "" : step);
      for (std::string name; std::getline(chord, name, '+');) {
        const std::optional<int> key = program == Notes::kDrums ? DrumKey(name) : NoteKey(name);
        if (!key) Fail(node, fmt::format("no note or drum is called \"{}\"", name));
        keys.push_back(*key);
      }
    }
    Read("step", notes.stepSeconds, kDuration);
    Read("hold", notes.holdSeconds, kDuration);
    return notes;
  }

  Speech ReadSpeech(const YAML::Node& node) {
    Speech speech{.text = node.Scalar()};
    // In UTF-8 the Chinese characters begin with these bytes; accents and curly quotes lie below them.
    const auto startsHanzi = [](unsigned char byte) { return byte >= 0xE4 && byte <= 0xE9; };
    if (std::ranges::any_of(speech.text, startsHanzi)) speech.language = Language::Chinese;
    Read("voice", speech.voice, {-12, 12});
    Read("pace", speech.pace, {0.5f, 2});
    return speech;
  }

  Mix ReadMix(const YAML::Node& node) const {
    Mix mix;
    for (const YAML::Node& item : OneOrMore(node)) {
      LayerReader layer(item, file_, find_);
      mix.push_back(layer.ReadFields());
      layer.RefuseOtherKeys();
    }
    return mix;
  }

  Mix ReadUse(const YAML::Node& node) {
    used_ = find_(node.Scalar());
    if (!used_) Fail(node, fmt::format("no effect is called \"{}\"", node.Scalar()));
    Recipe layer = *used_;
    layer.at = 0;
    return {layer};
  }

  // The first key says where the sound comes from.
  decltype(Recipe::source) ReadSource() {
    if (node_.IsSequence()) return ReadMix(node_);
    if (!node_.IsMap() || node_.size() == 0) Fail(node_, "a sound is a map, or a list of them");
    const std::string kind = node_.begin()->first.Scalar();
    const YAML::Node value = Take(kind);
    if (kind == "mix") return ReadMix(value);
    if (kind == "use") return ReadUse(value);
    if (kind == "tone") return ReadTone(value);
    if (kind == "noise") return ReadNoise(value);
    if (kind == "say") return ReadSpeech(value);
    if (kind == "drums") return ReadNotes(value, Notes::kDrums);
    if (const std::optional<int> program = InstrumentProgram(kind)) return ReadNotes(value, *program);
    Fail(node_,
         fmt::format("a layer begins with mix, use, tone, noise, say, drums or an instrument, not \"{}\"",
                     kind));
  }

  Recipe ReadFields() {
    Recipe recipe;
    recipe.source = ReadSource();
    if (const YAML::Node vowels = Take("vowels")) {
      recipe.vowels = vowels.Scalar();
      if (recipe.vowels.find_first_not_of(kVowels) != std::string::npos) {
        Fail(vowels, fmt::format("the vowels are \"{}\"", kVowels));
      }
    }
    if (const YAML::Node lowpass = Take("lowpass")) recipe.lowpass = Frequencies(lowpass);
    ReadPair("tremolo", recipe.tremolo.rate, kWaverRate, recipe.tremolo.depth, kFraction);
    Read("pitch", recipe.pitch, kSemitones);
    Read("repeat", recipe.repeat, {1, 200});
    Read("every", recipe.every, kDelay);
    Read("rise", recipe.rise, kSemitones);
    Read("fade", recipe.fade, kDecibels);
    if (std::abs(recipe.rise * static_cast<float>(recipe.repeat - 1)) > kSemitones.most) {
      Fail(node_, "the repeats rise or fall by more than three octaves");
    }
    ReadPair("scatter", recipe.scatterSeconds, kDelay, recipe.scatterSemitones, kSpread);
    Read("room", recipe.room, kFraction);
    Read("at", recipe.at, kDelay);
    Read("gain", recipe.gain, kDecibels);
    return recipe;
  }

  const YAML::Node node_;
  const std::string& file_;
  const RecipeFinder& find_;
  std::set<std::string> known_;
  std::optional<Recipe> used_;
};

}  // namespace

Recipe ReadRecipe(const YAML::Node& node, const std::string& file, const RecipeFinder& find) {
  return LayerReader(node, file, find).ReadSound();
}

}  // namespace kiru::bake
