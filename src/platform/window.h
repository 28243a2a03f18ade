#pragma once

#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/bitmaps.h"

union SDL_Event;

namespace kiru {

class GlSurface;
class Letterbox;

// The game's window, and the loop that drives the game in it.
class Window {
 public:
  struct Hooks {
    // One sixtieth of a second of the game, as Engine::Step. `draw` is empty in a step that will not be seen.
    std::function<void(const Action& draw)> step;
    std::function<void(bool hasFocus)> focusChanged;
  };

  // Throws, with one line for the user, when there is no display or no OpenGL ES 3.0.
  Window(const char* title, int width, int height, bool fullscreen);
  ~Window();

  // In pixels; a full-screen window has the display's.
  Vec2 Size() const;

  // Until the window is closed: feeds mouse and fingers to `Input`, steps, shows the screen where it has
  // changed, and sleeps; while the window is hidden, it waits for it to come back without stepping. The
  // engine must be running.
  void Run(const Hooks& hooks);

 private:
  void Handle(const SDL_Event& event, const Hooks& hooks);
  void SetFocus(bool hasFocus, const Hooks& hooks);
  void Advance(int steps, const Hooks& hooks);
  bool IsHidden() const;
  // What the screen shows of the window is lost: at the next step it shows the whole again.
  void ShowWhole();
  Letterbox Fit() const;
  Vec2 MouseToScreen(int x, int y) const;

  std::unique_ptr<GlSurface> surface_;
  bool hasFocus_ = true;
  bool closed_ = false;
  bool showWhole_ = true;
  PixelRect shownArea_;
};

}  // namespace kiru
