/*
 * Builds a Recipe from the data that describes a sound, checking numbers against ranges and names
 * against tables on the way. A LayerReader handles one layer: the first key picks the source, and
 * the other keys shape it. A mix makes a new reader for each of its items, so layers nest to any
 * depth, while `use` asks the RecipeFinder for a sound by name. Keys are noted as they are looked
 * up, so the refusal of unknown ones has to come after the last read. The code counts on
 * Data::Fail not returning.
 */
#include "bake/sound/recipe_reader.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <span>
#include <sstream>

#include "bake/sound/notation.h"
#include "bake/sound/synth.h"

namespace kiru::bake {
namespace {

struct Range {
  float least;
  float most;
};

constexpr Range kHertz{10, 16000};
// Unlike a delay, a duration may not be zero.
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

float Number(const Data& data, Range range) {
  const float value = data.Float();
  // Phrased as a negation so that NaN, which fails both comparisons, is refused too.
  if (!(value >= range.least && value <= range.most)) {
    data.Fail("expected a number from {} to {}", range.least, range.most);
  }
  return value;
}

template <class Value>
Value Choice(const Data& data, const std::map<std::string, Value>& choices) {
  if (choices.contains(data.Text())) return choices.at(data.Text());
  std::string names;
  for (const auto& [name, value] : choices) names += " " + name;
  data.Fail("'{}' is not one of:{}", data.Text(), names);
}

// Lets a single value stand for a list of one, so callers always get at least one item. The span
// points into `data` and copies nothing.
std::span<const Data> OneOrMore(const Data& data) {
  if (!data.IsList()) return {&data, 1};
  if (data.Items().empty()) data.Fail("the list is empty");
  return data.Items();
}

Curve Frequencies(const Data& data) {
  Curve hertz;
  for (const Data& item : OneOrMore(data)) {
    const std::optional<int> key = NoteKey(item.Text());
    // Note names are tried first: "A4" becomes key 69, while "440" is no note and is read as a
    // number. Only plain numbers are held to the range.
    hertz.push_back(key ? KeyToHertz(*key) : Number(item, kHertz));
  }
  return hertz;
}

// Reads one layer, and remembers which keys it asked for so that it can refuse the others.
class LayerReader {
 public:
  // Keeps references, so the layer and the finder must outlive the reader.
  LayerReader(const Data& layer, const RecipeFinder& find) : layer_(layer), find_(find) {}

  // Only a whole sound can be a loop.
  Recipe ReadSound() {
    Recipe recipe = ReadFields();
    // Set only if this layer itself begins with `use`; one deeper in a mix belongs to another
    // reader.
    if (used_) {
      // Shifting the pitch changes the length of the used sound's loop by the same factor. This
      // relies on `pitch` having been read already, and a `loop` key below overrides the result.
      recipe.loopSeconds = used_->loopSeconds / FromSemitones(recipe.pitch);
      // A gain that is written out wins, even if it is 0, so the key's presence is tested and not
      // its value.
      if (!layer_.Find("gain")) recipe.gain = used_->gain;
    }
    Read("loop", recipe.loopSeconds, kDuration);
    RefuseOtherKeys();
    return recipe;
  }

 private:
  const Data* Take(const std::string& key) {
    known_.insert(key);
    return layer_.Find(key);
  }

  void RefuseOtherKeys() const {
    // A list has no keys of its own; it was read as a mix, and its items were checked one by one.
    if (!layer_.IsMap()) return;
    for (const auto& [key, value] : layer_.Entries()) {
      if (!known_.contains(key)) value.Fail("'{}' has no meaning in this layer", key);
    }
  }

  template <class Value>
  void Read(const std::string& key, Value& value, Range range) {
    // A missing key leaves the default in place. For a whole number the cast drops the fraction,
    // so a repeat of 2.7 becomes 2.
    if (const Data* data = Take(key)) value = static_cast<Value>(Number(*data, range));
  }

  void ReadPair(const std::string& key, float& first, Range firstRange, float& second, Range secondRange) {
    const Data* data = Take(key);
    if (!data) return;
    if (!data->IsList() || data->Items().size() != 2) data->Fail("'{}' takes a list of two numbers", key);
    first = Number(data->Items()[0], firstRange);
    second = Number(data->Items()[1], secondRange);
  }

  Envelope ReadEnvelope() {
    Envelope envelope;
    Read("time", envelope.seconds, kDuration);
    const Data* shape = Take("shape");
    if (!shape) return envelope;
    // A list draws the curve itself. `Drawn` has no name in the table, so it cannot be asked for
    // without levels.
    envelope.shape = shape->IsList() ? Shape::Drawn : Choice(*shape, kShapes);
    if (envelope.shape != Shape::Drawn) return envelope;
    for (const Data& level : OneOrMore(*shape)) envelope.levels.push_back(Number(level, kFraction));
    return envelope;
  }

  Tone ReadTone(const Data& data) {
    Tone tone;
    tone.hertz = Frequencies(data);
    tone.envelope = ReadEnvelope();
    if (const Data* wave = Take("wave")) tone.wave = Choice(*wave, kWaves);
    ReadPair("vibrato", tone.vibrato.rate, kWaverRate, tone.vibrato.depth, kSpread);
    return tone;
  }

  Noise ReadNoise(const Data& data) {
    Noise noise{.hertz = Frequencies(data), .envelope = ReadEnvelope()};
    Read("q", noise.q, {0.2f, 100});
    return noise;
  }

  Notes ReadNotes(const Data& data, int program) {
    Notes notes{.steps = {}, .program = program};
    std::istringstream phrase(data.Text());
    // Spaces part the steps and plus signs the keys of a chord: "C4+E4 - G4" gives {60, 64}, {}
    // and {67}.
    for (std::string step; phrase >> step;) {
      std::vector<int>& keys = notes.steps.emplace_back();
      // A rest is read as an empty chord, so its step stays in the phrase with no keys and still
      // takes up time.
      std::istringstream chord(step == "-" ? "" : step);
      for (std::string name; std::getline(chord, name, '+');) {
        const std::optional<int> key = program == Notes::kDrums ? DrumKey(name) : NoteKey(name);
        if (!key) data.Fail("no note or drum is called '{}'", name);
        keys.push_back(*key);
      }
    }
    Read("step", notes.stepSeconds, kDuration);
    Read("hold", notes.holdSeconds, kDuration);
    return notes;
  }

  Speech ReadSpeech(const Data& data) {
    Speech speech{.text = data.Text()};
    // In UTF-8 the Chinese characters begin with these bytes; accents and curly quotes lie below them.
    const auto startsHanzi = [](unsigned char byte) { return byte >= 0xE4 && byte <= 0xE9; };
    // One such character makes the whole text Chinese. The test takes an unsigned char because a
    // plain char may be negative for these bytes.
    if (std::ranges::any_of(speech.text, startsHanzi)) speech.language = Language::Chinese;
    Read("voice", speech.voice, {-12, 12});
    Read("pace", speech.pace, {0.5f, 2});
    return speech;
  }

  Mix ReadMix(const Data& data) const {
    Mix mix;
    for (const Data& item : OneOrMore(data)) {
      LayerReader layer(item, find_);
      // ReadFields does not look up `loop`, so that key is refused inside a mix.
      mix.push_back(layer.ReadFields());
      layer.RefuseOtherKeys();
    }
    return mix;
  }

  Mix ReadUse(const Data& data) {
    used_ = find_(data.Text());
    if (!used_) data.Fail("no effect is called '{}'", data.Text());
    Recipe layer = *used_;
    // The used sound starts at once; the delay that counts is the `at` of the layer around it.
    // Only the copy is changed, as ReadSound still needs `used_`.
    layer.at = 0;
    return {layer};
  }

  // The first key says where the sound comes from.
  decltype(Recipe::source) ReadSource() {
    if (layer_.IsList()) return ReadMix(layer_);
    if (!layer_.IsMap() || layer_.Entries().empty()) layer_.Fail("a sound is a map, or a list of them");
    // Depends on the entries keeping the order in which they were written.
    const auto& [kind, value] = layer_.Entries().front();
    known_.insert(kind);
    if (kind == "mix") return ReadMix(value);
    if (kind == "use") return ReadUse(value);
    if (kind == "tone") return ReadTone(value);
    if (kind == "noise") return ReadNoise(value);
    if (kind == "say") return ReadSpeech(value);
    if (kind == "drums") return ReadNotes(value, Notes::kDrums);
    // Instruments come last, after the fixed words have been ruled out.
    if (const std::optional<int> program = InstrumentProgram(kind)) return ReadNotes(value, *program);
    layer_.Fail("a layer begins with mix, use, tone, noise, say, drums or an instrument, not '{}'", kind);
  }

  Recipe ReadFields() {
    Recipe recipe;
    recipe.source = ReadSource();
    if (const Data* vowels = Take("vowels")) {
      recipe.vowels = vowels->Text();
      if (recipe.vowels.find_first_not_of(kVowels) != std::string::npos)
        vowels->Fail("the vowels are {}", kVowels);
    }
    if (const Data* lowpass = Take("lowpass")) recipe.lowpass = Frequencies(*lowpass);
    ReadPair("tremolo", recipe.tremolo.rate, kWaverRate, recipe.tremolo.depth, kFraction);
    Read("pitch", recipe.pitch, kSemitones);
    Read("repeat", recipe.repeat, {1, 200});
    Read("every", recipe.every, kDelay);
    Read("rise", recipe.rise, kSemitones);
    Read("fade", recipe.fade, kDecibels);
    // The first repeat is not shifted, so the total is one step short of the count: a rise of 6
    // allows 7 repeats (36 semitones) but not 8 (42).
    if (std::abs(recipe.rise * static_cast<float>(recipe.repeat - 1)) > kSemitones.most) {
      layer_.Fail("the repeats rise or fall by more than three octaves");
    }
    ReadPair("scatter", recipe.scatterSeconds, kDelay, recipe.scatterSemitones, kSpread);
    Read("room", recipe.room, kFraction);
    Read("at", recipe.at, kDelay);
    Read("gain", recipe.gain, kDecibels);
    return recipe;
  }

  const Data& layer_;
  const RecipeFinder& find_;
  // Holds the keys that were looked up, whether or not the layer has them.
  std::set<std::string> known_;
  std::optional<Recipe> used_;
};

}  // namespace

// Each sound gets a fresh reader, so no known keys or used sound carry over from the one before.
Recipe ReadRecipe(const Data& sound, const RecipeFinder& find) {
  return LayerReader(sound, find).ReadSound();
}

}  // namespace kiru::bake
