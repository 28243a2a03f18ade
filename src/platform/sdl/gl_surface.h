#pragma once

#include <SDL.h>

#include <memory>

namespace kiru {

// An SDL window with an OpenGL ES 3.0 context, which it makes current.
class GlSurface {
 public:
  // Throws, with one line for the user, when there is no display or no such context.
  GlSurface(const char* title, int width, int height, Uint32 windowFlags);

  SDL_Window* Handle() const { return window_.get(); }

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
};

}  // namespace kiru
