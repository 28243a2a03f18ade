/*
 * Turns the `sounds:` of all documents into ids, table rows and clips in the pack. AddSounds
 * declares every sound first, which claims its id and adds its row at once, and only then bakes,
 * so that a sound may use one from a later document. Baking reads the collected sounds in parallel
 * and changes none of the baker's state. The ids are handed back as a finder that outlives the
 * baker.
 */
#include "bake/sound/sounds.h"

#include <algorithm>
#include <filesystem>
#include <regex>

#include "bake/bake_error.h"
#include "bake/cache.h"
#include "bake/data_edit.h"
#include "bake/files.h"
#include "bake/parallel.h"
#include "bake/sound/ogg.h"
#include "bake/sound/recipe_reader.h"
#include "bake/sound/render.h"
#include "bake/tables.h"
#include "engine/assets/pack.h"

namespace kiru::bake {
namespace {

constexpr std::string_view kVersion = "sound 3\n";  // Raise it when the same sources would sound different.
constexpr int kFirstGeneratedId = 1'000'000;        // Written ids have six digits at most.

const std::regex kWrittenId("[1-9][0-9]{0,5}");
const std::regex kLabel("[a-z][a-z0-9_]*");

// Names the clip both in the pack and in its row's audioPath; the two must agree.
std::string ClipPath(const std::string& name) { return "sounds/" + name; }

// What was written, without where: moving a sound about does not bake it again.
std::string Spell(const Data& data) {
  // The length keeps commas and brackets within a text from passing for structure: the text a,b is
  // spelled 3:a,b but a list of a and b is (1:a,1:b,).
  if (data.IsScalar()) return fmt::format("{}:{}", data.Text().size(), data.Text());
  std::string text = "(";
  if (data.IsList()) {
    for (const Data& item : data.Items()) text += Spell(item) + ",";
  } else {
    for (const auto& [key, value] : data.Entries()) text += key + "=" + Spell(value) + ",";
  }
  return text + ")";
}

// One language's half of a line: its text to say, and the line's other keys.
Data InLanguage(const Data& line, std::string_view language) {
  Data speech = MapAt(line);
  speech.Set("say", line.At(language));
  for (const auto& [key, value] : line.Entries()) {
    if (key != "en" && key != "cn") speech.Set(key, value);
  }
  return speech;
}

class SoundBaker {
 public:
  SoundBaker(const std::vector<Source>& tunes, const Cache& cache, Tables& tables)
      : tunes_(tunes), cache_(cache), tables_(tables) {}

  void Declare(const std::string& name, const Data& data) {
    // Either key is enough, so that a line with a forgotten half is not taken for a sound.
    if (data.Find("en") || data.Find("cn")) {
      DeclareLine(name, data);
    } else {
      DeclareSound(name, data);
    }
  }

  void BakeInto(PackWriter& pack) const {
    std::vector<std::string> names;
    for (const auto& [name, sound] : sounds_) names.push_back(name);
    // Sized beforehand, so that each task writes to an element of its own.
    std::vector<std::string> clips(names.size());
    ParallelFor(names.size(), [&](std::size_t i) {
      const Data& sound = sounds_.at(names[i]);
      clips[i] = sound.Find("tune") ? BakeTune(sound) : BakeEffect(names[i]);
    });
    // Added in the order of the names, so that the pack does not depend on which clip was ready
    // first.
    for (std::size_t i = 0; i < names.size(); ++i) {
      pack.Add(PackKind::Sound, ClipPath(names[i]), std::move(clips[i]));
    }
  }

  SoundIds Ids() const {
    // The finder takes its own copy of the ids, since the baker is gone once AddSounds returns.
    return [ids = ids_](std::string_view label) {
      const auto found = ids.find(label);
      return found == ids.end() ? std::nullopt : std::optional(found->second);
    };
  }

 private:
  int Claim(const std::string& name, const Data& at) {
    if (ids_.contains(name)) at.Fail("the sound '{}' is already declared at {}", name, places_.at(name));
    const bool written = std::regex_match(name, kWrittenId);
    if (!written && !std::regex_match(name, kLabel)) {
      at.Fail("'{}' is neither an id of up to six digits nor a snake_case label", name);
    }
    places_[name] = Where(at);
    // Sounds and lines draw on one series, so no two names share an id: 42 stays 42, while labels
    // get 1000000, 1000001 and so on.
    return ids_[name] = written ? std::stoi(name) : nextId_++;
  }

  int DeclareSound(const std::string& name, const Data& sound) {
    const int id = Claim(name, sound);
    sounds_.emplace(name, sound);
    Data row = MapAt(sound);
    row.Set("audioPath", TextAt(ClipPath(name), sound));
    tables_.Add("kiruAudio", id, std::move(row));
    return id;
  }

  void DeclareLine(const std::string& name, const Data& line) {
    const int id = Claim(name, line);
    // An id below the first generated one was written as a number. Its halves need the prefix:
    // 12_cn fits neither pattern, while line_12_cn is a label.
    const std::string label = id < kFirstGeneratedId ? "line_" + name : name;
    Data row = MapAt(line);
    for (const char* language : {"cn", "en"}) {
      const int sound = DeclareSound(label + "_" + language, InLanguage(line, language));
      row.Set(language, IntAt(sound, line));
    }
    tables_.Add("localizationAudio", id, std::move(row));
  }

  // Adds to `inputs` the text of the sound and of all that it uses. `users` are those waiting for it.
  Recipe Resolve(const std::string& name, std::vector<std::string> users, std::string& inputs) const {
    const Data& sound = sounds_.at(name);
    // `users` holds just the chain that led here, not every sound seen so far, so using one sound
    // twice side by side is no circle.
    if (std::ranges::count(users, name) > 0) sound.Fail("the sound '{}' uses itself", name);
    users.push_back(name);
    // A used sound adds its text as well, so a change to it also alters the inputs of those that
    // use it.
    inputs += Spell(sound);
    return ReadRecipe(sound, [&](const std::string& used) -> std::optional<Recipe> {
      if (!sounds_.contains(used) || sounds_.at(used).Find("tune")) return std::nullopt;
      return Resolve(used, users, inputs);
    });
  }

  std::string BakeEffect(const std::string& name) const {
    std::string inputs(kVersion);
    // Stays outside the try, so that a mistake found while resolving keeps its own place instead
    // of being reported again at this sound.
    const Recipe recipe = Resolve(name, {}, inputs);
    try {
      return cache_.Get(inputs, [&] { return EncodeOgg(RenderEffect(recipe)); });
    } catch (const std::exception& error) {
      sounds_.at(name).Fail("{}", error.what());
    }
  }

  std::string BakeTune(const Data& sound) const {
    if (sound.Entries().size() > 1) sound.Fail("'tune' takes no other keys");
    const std::string file =
        std::filesystem::path(sound.File()).replace_filename(sound.At("tune").Text() + ".abc");
    // Compared as text: a sound in content/a.yaml with tune x needs a source named exactly
    // content/x.abc.
    const auto source = std::ranges::find(tunes_, file, &Source::name);
    if (source == tunes_.end()) sound.Fail("there is no file '{}'", file);
    const std::string abc = ReadFile(source->file);
    try {
      return cache_.Get(std::string(kVersion) + abc, [&] { return EncodeOgg(RenderTune(abc)); });
    } catch (const TuneError& error) {
      throw BakeError(file, error.line, error.what());
    } catch (const std::exception& error) {
      sound.Fail("{}", error.what());
    }
  }

  const std::vector<Source>& tunes_;
  const Cache& cache_;
  Tables& tables_;
  std::map<std::string, Data> sounds_;
  std::map<std::string, std::string> places_;
  std::map<std::string, int, std::less<>> ids_;
  int nextId_ = kFirstGeneratedId;
};

}  // namespace

SoundIds AddSounds(const Documents& documents, const std::vector<Source>& tunes, const Cache& cache,
                   Tables& tables, PackWriter& pack) {
  SoundBaker baker(tunes, cache, tables);
  for (const auto& [path, document] : documents.All()) {
    const Data* sounds = document.data.Find("sounds");
    if (!sounds) continue;
    for (const auto& [name, sound] : sounds->Entries()) baker.Declare(name, sound);
  }
  baker.BakeInto(pack);
  return baker.Ids();
}

}  // namespace kiru::bake
