#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kiru::bake {

struct Source {
  std::filesystem::path file;  // as it is opened
  std::string name;            // under its content folder: "gym/stool.svg"

  // Its resource path: "gym/stool".
  std::string Path() const { return name.substr(0, name.rfind('.')); }
};

// What the content folders hold, each list in the order of its names.
struct Sources {
  explicit Sources(const std::vector<std::filesystem::path>& roots);

  std::vector<Source> drawings;
  std::vector<Source> documents;
  std::vector<Source> tunes;
  // Every file and folder. A folder's date changes when a file comes or goes.
  std::vector<std::filesystem::path> everything;
};

}  // namespace kiru::bake
