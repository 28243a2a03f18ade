#pragma once

#include <string_view>

#include "app/options.h"
#include "engine/engine.h"

namespace kiru {

// The game's pack, from beside the running program or from where it was installed. Throws, with one line for
// the user, when it is missing or damaged.
Pack OpenPack(std::string_view fileName = "kiru.pack");

// One run of Kiru, with or without a window: the engine, the game's components and the device.
class App {
 public:
  App(Pack pack, const Options& options, LogicalScreen screen);

  // Asks for the first scene, which loads in the next step.
  void Boot();
  void Step(const Action& draw = {}) { engine_.Step(draw); }
  // Going to the background ends every touch.
  void SetFocus(bool focused);

 private:
  Engine engine_;
  bool focused_ = true;
};

}  // namespace kiru
