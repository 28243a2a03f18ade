// Preloaded into a program that shows its pictures through SDL, this ends the program as soon as the first
// one has been handed to the display, so that the program's run time is its time to the first picture:
//   LD_PRELOAD=build/release/bench/kiru-first-picture.so /usr/bin/time -v build/release/kiru
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

extern "C" void SDL_GL_SwapWindow(void* window) {
  using Swap = void (*)(void*);
  const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  if (!swap) {
    std::fputs("kiru-first-picture: the program does not show its pictures through SDL\n", stderr);
    std::_Exit(EXIT_FAILURE);
  }
  swap(window);
  _exit(EXIT_SUCCESS);
}
