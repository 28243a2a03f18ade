#pragma once

#include "engine/core/global.h"
#include "engine/core/math.h"

namespace kiru {

// The one screen that the game sees for the whole run, in logical pixels from the bottom left. The window
// scales it.
struct LogicalScreen {
  int width = 1920;
  int height = 1080;

  // 1080 high when the window is wider than 16:9, else 1920 wide.
  static LogicalScreen ForWindow(int windowWidth, int windowHeight) {
    const float aspect = static_cast<float>(windowWidth) / static_cast<float>(windowHeight);
    LogicalScreen screen;
    if (aspect > screen.Aspect()) {
      screen.width = static_cast<int>(std::lround(screen.height * aspect));
    } else {
      screen.height = static_cast<int>(std::lround(screen.width / aspect));
    }
    return screen;
  }

  Vec2 Size() const { return Vec2(width, height); }
  float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
  Rect SafeArea() const { return {{}, Size()}; }
};

inline const LogicalScreen& Screen() { return Global<LogicalScreen>(); }

}  // namespace kiru
