/*
 * Collects sounds and two-language lines from YAML, gives each name an id, and turns the sounds
 * into encoded clips. Declare fills names_, sounds_ and lines_; Bake then prepares a Job for each
 * sound on the calling thread and runs the jobs in parallel. A sound may use one declared later,
 * so the Declare calls come before Bake. Mistakes are reported with the file and line they belong
 * to.
 */
#include "bake/sound/sound_library.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>

#include "bake/bake_error.h"
#include "bake/cache.h"
#include "bake/files.h"
#include "bake/parallel.h"
#include "bake/sound/ogg.h"
#include "bake/sound/recipe_reader.h"
#include "bake/sound/render.h"

namespace kiru::bake {
namespace {

constexpr std::string_view kVersion = "sound 1\n";  // Raise it when the same sources would sound different.
constexpr int kFirstGeneratedId = 1'000'000;        // Written ids have six digits at most.

const std::regex kWrittenId("[1-9][0-9]{0,5}");
const std::regex kLabel("[a-z][a-z0-9_]*");

bool Has(const YAML::Node& node, const char* key) { return node.IsMap() && node[key]; }

// One language's half of a line: its text to say, and the line's other keys.
YAML::Node InLanguage(const YAML::Node& line, const char* language) {
  YAML::Node speech;
  speech["say"] = line[language];
  for (const auto& entry : line) {
    if (entry.first.Scalar() != "en" && entry.first.Scalar() != "cn") speech[entry.first] = entry.second;
  }
  return speech;
}

std::vector<Samples> RenderTuneFile(const std::string& abc, const std::string& file) {
  try {
    return RenderTune(abc);
  } catch (const TuneError& error) {
    throw BakeError(file, error.line, error.what());
  }
}

}  // namespace

// The slow part of making one sound. It holds no YAML, which threads cannot share.
struct SoundLibrary::Job {
  // Stands for the result in the cache, so whatever the clip depends on must be in this text.
  std::string inputs;
  std::function<std::vector<Samples>()> render;
  Place place;

  std::string Run(const Cache& cache) const {
    try {
      return cache.Get(inputs, [this] { return EncodeOgg(render()); });
    } catch (const BakeError&) {
      throw;
    } catch (const std::exception& error) {
      throw BakeError(place.file, place.line, error.what());
    }
  }
};

void SoundLibrary::Declare(const YAML::Node& sounds, const std::string& file) {
  if (!sounds.IsMap())
    throw BakeError(file, sounds.Mark().line + 1, "sounds: is a map from id or label to sound");
  for (const auto& entry : sounds) {
    // yaml-cpp counts lines from 0.
    const Place place{file, entry.first.Mark().line + 1};
    if (Has(entry.second, "en") || Has(entry.second, "cn")) {
      DeclareLine(entry.first.Scalar(), entry.second, place);
    } else {
      DeclareSound(entry.first.Scalar(), entry.second, place);
    }
  }
}

std::optional<int> SoundLibrary::Find(const std::string& label) const {
  const auto found = names_.find(label);
  return found == names_.end() ? std::nullopt : std::optional(found->second.id);
}

std::vector<BakedSound> SoundLibrary::Bake(const Cache& cache) const {
  std::vector<BakedSound> baked;
  std::vector<Job> jobs;
  for (const auto& [name, sound] : sounds_) {
    baked.push_back({sound.id, "sounds/" + name, {}});
    jobs.push_back(Prepare(name));
  }
  // `baked` has its full size by now and each job writes only its own element, so no lock is
  // needed. The order is that of the names, whichever job ends first.
  ParallelFor(jobs.size(), [&](std::size_t i) { baked[i].ogg = jobs[i].Run(cache); });
  return baked;
}

int SoundLibrary::Claim(const std::string& name, const Place& place) {
  if (names_.contains(name)) {
    const Place& first = names_.at(name).place;
    throw BakeError(
        place.file, place.line,
        fmt::format("the sound \"{}\" is already declared at {}:{}", name, first.file, first.line));
  }
  const bool written = std::regex_match(name, kWrittenId);
  if (!written && !std::regex_match(name, kLabel)) {
    throw BakeError(place.file, place.line,
                    "a sound's key is an id of up to six digits or a snake_case label");
  }
  // Generated ids follow the order of declaration from 1000000 up, out of reach of a written id,
  // which ends at 999999.
  const int id = written ? std::stoi(name) : kFirstGeneratedId + generatedIds_++;
  names_.emplace(name, Name{id, place});
  return id;
}

int SoundLibrary::DeclareSound(const std::string& name, const YAML::Node& node, const Place& place) {
  const int id = Claim(name, place);
  sounds_.emplace(name, Sound{id, node, place});
  return id;
}

void SoundLibrary::DeclareLine(const std::string& name, const YAML::Node& node, const Place& place) {
  if (!Has(node, "en") || !Has(node, "cn"))
    throw BakeError(place.file, place.line, "a line needs both en and cn");
  const std::string label = std::regex_match(name, kWrittenId) ? "line_" + name : name;
  // Braces evaluate from left to right, so the line takes its id before its halves. A label that
  // comes first of all gets 1000000, its cn sound 1000001 and its en sound 1000002.
  lines_.push_back({.id = Claim(name, place),
                    .cn = DeclareSound(label + "_cn", InLanguage(node, "cn"), place),
                    .en = DeclareSound(label + "_en", InLanguage(node, "en"), place)});
}

Recipe SoundLibrary::Resolve(const std::string& name, std::vector<std::string> users,
                             std::string& inputs) const {
  const Sound& sound = sounds_.at(name);
  // Each branch has its own copy of `users`: two layers may share one sound, but if a uses b and b
  // uses a, the second visit to a is caught.
  if (std::ranges::count(users, name) > 0) {
    throw BakeError(sound.place.file, sound.place.line, fmt::format("the sound \"{}\" uses itself", name));
  }
  users.push_back(name);
  inputs += YAML::Dump(sound.node) + "\n";
  return ReadRecipe(sound.node, sound.place.file, [&](const std::string& used) -> std::optional<Recipe> {
    // A tune has no recipe to give, and a line is not in sounds_ at all, so neither can be used by
    // another sound.
    if (!sounds_.contains(used) || Has(sounds_.at(used).node, "tune")) return std::nullopt;
    return Resolve(used, users, inputs);
  });
}

SoundLibrary::Job SoundLibrary::Prepare(const std::string& name) const {
  const auto& [id, node, place] = sounds_.at(name);
  Job job{std::string(kVersion), {}, place};
  if (!Has(node, "tune")) {
    // Resolve fills job.inputs while the closure is being built, and the closure keeps the
    // finished recipe rather than any YAML.
    job.render = [recipe = Resolve(name, {}, job.inputs)] { return RenderEffect(recipe); };
    return job;
  }
  if (node.size() > 1) throw BakeError(place.file, place.line, "tune: takes no other keys");
  const std::string file = std::filesystem::path(place.file).replace_filename(node["tune"].Scalar() + ".abc");
  if (!std::filesystem::exists(file)) throw BakeError(place.file, place.line, "there is no tune " + file);
  const std::string abc = ReadFile(file);
  // Only the tune's text counts, so renaming its file leaves the inputs as they were.
  job.inputs += abc;
  job.render = [abc, file] { return RenderTuneFile(abc, file); };
  return job;
}

}  // namespace kiru::bake
