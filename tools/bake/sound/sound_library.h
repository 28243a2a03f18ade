#pragma once

#include <yaml-cpp/yaml.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/sound/recipe.h"

namespace kiru::bake {

class Cache;

// A resource of the pack, and its row of kiruAudio.
struct BakedSound {
  int id = 0;
  std::string path;  // "sounds/" and its label or written id
  std::string ogg;
};

// A row of localizationAudio.
struct VoiceLine {
  int id = 0;
  int cn = 0;
  int en = 0;
};

// Every `sounds:` entry of the content. Declare them all, then ask for ids and bake. Mistakes throw
// BakeError.
class SoundLibrary {
 public:
  // `file` is the path by which the YAML file was opened; its tunes are looked for beside it.
  void Declare(const YAML::Node& sounds, const std::string& file);

  // What `$label` stands for in a row: a sound's id, or for a line in two languages that of its VoiceLine.
  std::optional<int> Find(const std::string& label) const;

  const std::vector<VoiceLine>& Lines() const { return lines_; }

  std::vector<BakedSound> Bake(const Cache& cache) const;

 private:
  struct Place {
    std::string file;
    int line = 0;
  };

  struct Sound {
    int id = 0;
    YAML::Node node;
    Place place;
  };

  struct Name {
    int id = 0;
    Place place;
  };

  struct Job;

  int Claim(const std::string& name, const Place& place);
  int DeclareSound(const std::string& name, const YAML::Node& node, const Place& place);
  void DeclareLine(const std::string& name, const YAML::Node& node, const Place& place);

  // Adds to `inputs` the text of the sound and of all that it uses. `users` are those waiting for it.
  Recipe Resolve(const std::string& name, std::vector<std::string> users, std::string& inputs) const;
  Job Prepare(const std::string& name) const;

  std::map<std::string, Name> names_;
  std::map<std::string, Sound> sounds_;
  std::vector<VoiceLine> lines_;
  int generatedIds_ = 0;
};

}  // namespace kiru::bake
