#pragma once

#include <cstdint>

#include "engine/assets/pack.h"
#include "engine/core/object.h"
#include "engine/core/screen.h"

namespace kiru {

struct EngineConfig {
  Pack pack;
  LogicalScreen screen;
  uint64_t seed = 0;
};

// One run. There is at most one at a time; its end destroys every scene and resets every global.
class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  Engine(const Engine&) = delete;
  ~Engine();

  // Advances by one sixtieth of a second. `draw`, if given, runs at the point where the frame's picture is
  // ready; the outcome of the frame does not depend on it.
  void Step(const Action& draw = {});
};

}  // namespace kiru
