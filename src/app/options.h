#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace CLI {
class App;
}

namespace kiru {

// How to launch the app. What is left empty is asked of the operating system.
struct Options {
  std::filesystem::path dataDir;
  std::string lang;
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  std::filesystem::path settings;
  std::uint64_t seed = 0;
};

// Declares the options that the game and the driver share; parsing `commandLine` then fills `options`.
void DeclareOptions(CLI::App& commandLine, Options& options);

}  // namespace kiru
