/*
 * Runs the game from the command line: main reads the options and Play opens the pack, the window
 * and the app, then hands the window a step to run for each frame.
 */
#include <CLI/CLI.hpp>
#include <ctime>
#include <random>

#include "app/app.h"
#include "engine/audio/audio_system.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "platform/address.h"
#include "platform/host.h"
#include "platform/window.h"

namespace kiru {
namespace {

// The frame clock falls behind the wall whenever the game stalls or the device sleeps.
void SyncTimeOfDay() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) return;
  // std::tm counts years from 1900 and months from 0, so 125 and 0 become 2025 and January as 1.
  Time().SetLocalTime(
      {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec});
}

void Play(const Options& options) {
  // Opened before the window, so a missing pack ends the run before a window appears.
  Pack pack = OpenPack();
  Window window("Kiru", options.width, options.height, options.fullscreen);
  const glm::ivec2 pixels = window.Size();
  App app(std::move(pack), options, LogicalScreen::ForWindow(pixels.x, pixels.y));
  Global<AudioSystem>().SetDevice(AudioDevice::OpenSpeakers());
  host::EnableVibration();
  Global<Browser>().open = host::OpenInBrowser;

  app.Boot();
  const auto step = [&](const Action& draw) {
    // The clock is set first, so the step sees the current time.
    SyncTimeOfDay();
    app.Step(draw);
  };
  window.Run({.step = step, .focusChanged = [&](bool focused) { app.SetFocus(focused); }});
}

}  // namespace
}  // namespace kiru

int main(int argc, char** argv) {
  kiru::Options options;
  CLI::App commandLine("Kiru: a pretend-play sports town for young children.", "kiru");
  kiru::DeclareOptions(commandLine, options);
  // On a bad option or --help this macro returns from main.
  CLI11_PARSE(commandLine, argc, argv);

  kiru::host::GiveBackLargeBlocks();
  int status = EXIT_SUCCESS;
  try {
    options.seed = std::random_device{}();
    kiru::Play(options);
  } catch (const std::exception& error) {
    kiru::Warn("{}", error.what());
    status = EXIT_FAILURE;
  }
  // By now Play has returned or thrown, so its window and app are already destroyed.
  kiru::host::CheckForLeaksNow();
  return status;
}
