/*
 * Drives the game from SDL: events become input, elapsed wall time becomes whole game steps, and a
 * step that changed the picture is shown in the window. Run repeats this on one thread: handle
 * events, ask the pacer how many steps are due, then advance or sleep. Handle and Advance are tied
 * by showWhole_: events that spoil the window's contents set it, and the next drawn step uses it
 * up by showing everything rather than the damaged parts.
 */
#include "platform/window.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/core/global.h"
#include "engine/core/routine.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/gl/gl_device.h"
#include "engine/render/graphics.h"
#include "platform/frame_pacer.h"
#include "platform/letterbox.h"
#include "platform/sdl/gl_surface.h"

namespace kiru {
namespace {

using WallClock = std::chrono::steady_clock;
using WallSeconds = std::chrono::duration<double>;

constexpr int kMinWidth = 320;
constexpr int kMinHeight = 180;

void FeedButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
  const MouseButton button = event.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right;
  if (event.state == SDL_PRESSED) {
    Global<Input>().MouseDown(button);
  } else {
    Global<Input>().MouseUp(button);
  }
}

void FeedFinger(const SDL_TouchFingerEvent& event, const Letterbox& letterbox) {
  // Fingers on a trackpad move the mouse; they are not on the picture.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  Input& input = Global<Input>();
  // SDL gives a touch as fractions of the window, from 0 to 1, so it needs no scaling, unlike the
  // mouse.
  const Vec2 position = letterbox.ToScreen({event.x, event.y});
  if (event.type == SDL_FINGERDOWN) return input.FingerDown(event.fingerId, position);
  // The lift carries a position too, so the finger is moved there before it goes up.
  input.FingerMove(event.fingerId, position);
  if (event.type == SDL_FINGERUP) input.FingerUp(event.fingerId);
}

}  // namespace

Window::Window(const char* title, int width, int height, bool fullscreen) {
  // One finger must never arrive as both touch and mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that brings the window to the front also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  surface_ = std::make_unique<GlSurface>(title, width, height,
                                         fullscreen ? flags | SDL_WINDOW_FULLSCREEN_DESKTOP : flags);
  SDL_SetWindowMinimumSize(surface_->Handle(), kMinWidth, kMinHeight);
  // This applies to the current GL context, so it has to follow the making of the surface.
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();
}

// Defined here because the header only declares GlSurface, and unique_ptr needs the whole type to
// delete it.
Window::~Window() = default;

Vec2 Window::Size() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(surface_->Handle(), &width, &height);
  return Vec2(width, height);
}

void Window::Run(const Hooks& hooks) {
  Global<Graphics>().SetDevice(
      MakeGlDevice(surface_->CanShowParts() ? WindowBuffer::Kept : WindowBuffer::Lost));
  // Runs however the loop ends, even by an exception from a hook, so the device goes while
  // surface_ still exists.
  const Finally releaseDevice([] { Global<Graphics>().SetDevice(nullptr); });

  FramePacer pacer;
  auto lastTime = WallClock::now();
  while (!closed_) {
    if (IsHidden()) {
      // Nobody can see the game, so it waits for the window to come back rather than step, and the time it
      // waited is lost, as after a stall.
      if (SDL_Event event; SDL_WaitEvent(&event)) Handle(event, hooks);
      lastTime = WallClock::now();
    }
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, hooks);
    // An event just handled may have hidden the window. A quit, though, lets a visible round
    // finish, since closed_ is read only at the top.
    if (IsHidden()) continue;

    const auto now = WallClock::now();
    const int steps = pacer.StepsAfter(WallSeconds(now - lastTime).count());
    // Moves on even when no step was due, so carrying over the part of a step is left to the
    // pacer.
    lastTime = now;
    if (steps > 0) {
      Advance(steps, hooks);
    } else {
      std::this_thread::sleep_for(WallSeconds(pacer.SecondsToNextStep()));
    }
  }
}

void Window::Handle(const SDL_Event& event, const Hooks& hooks) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_MOUSEMOTION:
      Global<Input>().MouseMove(MouseToScreen(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // The button goes down or up where the event says, not where the last motion left the mouse.
      Global<Input>().MouseMove(MouseToScreen(event.button.x, event.button.y));
      FeedButton(event.button);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      FeedFinger(event.tfinger, Fit());
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocus(true, hooks);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocus(false, hooks);
      // What the window showed may be gone; the kept picture is shown again at the next step.
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
          event.window.event == SDL_WINDOWEVENT_RESTORED)
        ShowWhole();
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        ShowWhole();
        // A new size also changes the letterbox, so showing the kept picture again is not enough.
        Global<Graphics>().RedrawWindow();
      }
      break;
  }
}

void Window::SetFocus(bool hasFocus, const Hooks& hooks) {
  // The hook hears only real changes. hasFocus_ starts true, so a first gain of focus is not
  // reported.
  if (hasFocus == hasFocus_) return;
  hasFocus_ = hasFocus;
  if (hooks.focusChanged) hooks.focusChanged(hasFocus);
}

void Window::Advance(int steps, const Hooks& hooks) {
  // With 3 steps due, two run with an empty draw and only the third may draw.
  for (int unseen = 1; unseen < steps; ++unseen) hooks.step({});
  if (IsHidden()) return hooks.step({});
  // A frame in which nothing changed shows nothing new, and the window keeps the last picture.
  bool drew = false;
  PixelRect area;
  // The hook calls this back while it steps; if it does not, drew stays false and nothing is
  // shown.
  hooks.step([&] {
    area = Fit().Area();
    drew = Global<Graphics>().DrawToWindow(area);
  });
  if (!drew) return;
  if (!surface_->CanShowParts()) return SDL_GL_SwapWindow(surface_->Handle());
  // The exchange comes first so that the flag is cleared even when the area has moved as well. A
  // moved area changes the bars around it, which the damage does not cover.
  if (std::exchange(showWhole_, false) || area != shownArea_) {
    const Vec2 size = Size();
    surface_->ShowPart({0, 0, static_cast<int>(size.x), static_cast<int>(size.y)});
  } else {
    // Damage counts from the picture's corner: with area.x at 100, a part at 20 is shown at 120.
    for (const PixelRect& part : Global<Graphics>().WindowDamage())
      surface_->ShowPart({area.x + part.x, area.y + part.y, part.width, part.height});
  }
  shownArea_ = area;
}

void Window::ShowWhole() {
  showWhole_ = true;
  Global<Graphics>().ShowWindowAgain();
}

bool Window::IsHidden() const {
  return SDL_GetWindowFlags(surface_->Handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

Letterbox Window::Fit() const { return {Screen().Size(), Size()}; }

Vec2 Window::MouseToScreen(int x, int y) const {
  // The mouse counts in points, which on a dense display are larger than pixels.
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(surface_->Handle(), &width, &height);
  // Dividing by the size in points gives a fraction: 400 in a window 800 points wide is 0.5,
  // whatever its width in pixels.
  return Fit().ToScreen(Vec2(x, y) / Vec2(width, height));
}

}  // namespace kiru
