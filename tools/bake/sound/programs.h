#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "bake/sound/samples.h"

namespace kiru::bake {

// Runs a program from the PATH, with no shell between, and returns all that it printed. Throws if it fails.
std::string RunProgram(std::vector<std::string> arguments);

// A temporary folder for the files that programs read and write, removed with this object.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::string Path(std::string_view name) const { return folder_ / name; }

  // Returns the file's path.
  std::string Write(std::string_view name, std::string_view bytes) const;
  std::string Read(std::string_view name) const;

  // Reads a file of bare 32-bit floats.
  Samples ReadSamples(std::string_view name) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace kiru::bake
