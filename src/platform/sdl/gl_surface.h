#pragma once

#include <SDL.h>

#include <memory>

#include "engine/render/bitmaps.h"

namespace kiru {

// An SDL window with an OpenGL ES 3.0 context, which it makes current.
class GlSurface {
 public:
  // Throws, with one line for the user, when there is no display or no such context.
  GlSurface(const char* title, int width, int height, Uint32 windowFlags);

  SDL_Window* Handle() const { return window_.get(); }

  // Whether the driver can put parts of the back buffer on the screen and leave the back buffer as it is.
  bool CanShowParts() const { return copyToFront_ != nullptr; }
  // That part, in pixels of the window from its bottom left.
  void ShowPart(const PixelRect& rect) const;

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  Video video_;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
  // An X display and window, and the GLX call that copies from the back buffer to the front.
  void* display_ = nullptr;
  unsigned long drawable_ = 0;
  void (*copyToFront_)(void* display, unsigned long drawable, int x, int y, int width, int height) = nullptr;
};

}  // namespace kiru
