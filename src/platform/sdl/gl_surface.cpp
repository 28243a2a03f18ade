#include "platform/sdl/gl_surface.h"

#include <SDL_syswm.h>

#include <string_view>

#include "engine/core/error.h"

namespace kiru {
namespace {

// With no display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool FellBackOnBlindDriver() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return !SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
         (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

// GLX, looked up by name so that nothing links to it where there is none.
using CopyToFront = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
using CurrentContext = void* (*)();
using ExtensionsOf = const char* (*)(void* display, int screen);

bool HasExtension(const char* list, std::string_view name) {
  for (std::string_view rest = list ? list : ""; !rest.empty();) {
    const size_t end = std::min(rest.find(' '), rest.size());
    if (rest.substr(0, end) == name) return true;
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return false;
}

}  // namespace

GlSurface::Video::Video() {
#ifdef __LINUX__
  // Wayland cannot work without this folder, and merely trying it prints a complaint of its own.
  if (!SDL_getenv("XDG_RUNTIME_DIR"))
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_DEFAULT);
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    Fail("there is no display to open a window on ({})", SDL_GetError());
}

GlSurface::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlSurface::GlSurface(const char* title, int width, int height, Uint32 windowFlags) {
  if (FellBackOnBlindDriver()) Fail("there is no display to open a window on");

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  // A window manager may fill the screen only after the game has measured the window, and without one
  // nobody does: so a full-screen window starts at the display's size.
  if (SDL_DisplayMode display;
      windowFlags & SDL_WINDOW_FULLSCREEN && SDL_GetDesktopDisplayMode(0, &display) == 0) {
    width = display.w;
    height = display.h;
  }
  window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 windowFlags | SDL_WINDOW_OPENGL));
  if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
  if (!context_) Fail("OpenGL ES 3.0 is not available ({})", SDL_GetError());

  // On X, a window whose context is GLX's may be shown a part at a time, from a back buffer that it keeps.
  SDL_SysWMinfo system;
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(window_.get(), &system) || system.subsystem != SDL_SYSWM_X11) return;
  const auto current = reinterpret_cast<CurrentContext>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
  const auto extensions = reinterpret_cast<ExtensionsOf>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  if (!current || !current() || !extensions) return;
  Display* display = system.info.x11.display;
  if (!HasExtension(extensions(display, DefaultScreen(display)), "GLX_MESA_copy_sub_buffer")) return;
  copyToFront_ = reinterpret_cast<CopyToFront>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  display_ = display;
  drawable_ = system.info.x11.window;
}

void GlSurface::ShowPart(const PixelRect& rect) const {
  copyToFront_(display_, drawable_, rect.x, rect.y, rect.width, rect.height);
}

}  // namespace kiru
