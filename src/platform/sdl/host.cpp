#include "platform/host.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <fstream>
#include <memory>
#include <stdexcept>

#include "engine/core/log.h"
#include "platform/leak_checker.h"

#ifdef KIRU_LEAK_CHECKER

// The checker learns the bounds of each thread's dynamic TLS blocks by watching __tls_get_addr, and guesses
// them where the address does not tell: a block that starts 16 bytes into a page it takes to follow a header
// of the C library's giving the block's true start and size. This C library writes no such header, and the
// block it mallocs for the GL driver's compiler lands there now and then; the checker then reads the
// allocator's own header before the block as those bounds and scans from a few kilobytes into the address
// space, which fails its check with a crash in the thread-stopping tracer. Without the watch, it finds those
// blocks all the same, as heap blocks that the thread's table of TLS blocks points to, and all that they
// point to.
extern "C" const char* __lsan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace kiru::host {
namespace {

constexpr float kVibrationStrength = 0.75f;

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

std::filesystem::path TakePath(char* path, const std::string& what) {
  const SdlOwned<char> owned(path, SDL_free);
  if (!owned) throw std::runtime_error("cannot find " + what + ": " + SDL_GetError());
  return owned.get();
}

}  // namespace

std::string Locale() {
  const SdlOwned<SDL_Locale> first(SDL_GetPreferredLocales(), SDL_free);
  if (!first || !first->language) return {};
  return first->country ? std::string(first->language) + "_" + first->country : first->language;
}

std::filesystem::path DataFolder() { return TakePath(SDL_GetPrefPath("", "kiru"), "a folder for saves"); }

std::filesystem::path ProgramFolder() { return TakePath(SDL_GetBasePath(), "the program's folder"); }

std::string Model() {
  std::string name;
  std::ifstream product("/sys/devices/virtual/dmi/id/product_name");
  return std::getline(product, name) && !name.empty() ? name : SDL_GetPlatform();
}

void OpenInBrowser(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) Warn("cannot open {}: {}", address, SDL_GetError());
}

void GiveBackLargeBlocks() {
#if defined(__GLIBC__)
  // Atlas pages and whole pictures take megabytes; what a frame asks for is far smaller and stays in the
  // heap.
  constexpr int kLargeBytes = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBytes);
#endif
}

void CheckForLeaksNow() {
#ifdef KIRU_LEAK_CHECKER
  __lsan_do_leak_check();
#endif
}

void EnableVibration() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return;
  if (SDL_Haptic* motor = SDL_HapticOpen(0)) SDL_HapticRumbleInit(motor);
}

void Vibrate(float seconds) {
  if (!SDL_WasInit(SDL_INIT_HAPTIC) || !SDL_HapticOpened(0)) return;
  // Opening and closing are counted, so the motor stays open and keeps buzzing after this returns.
  SDL_Haptic* motor = SDL_HapticOpen(0);
  SDL_HapticRumblePlay(motor, kVibrationStrength, static_cast<Uint32>(seconds * 1000));
  SDL_HapticClose(motor);
}

}  // namespace kiru::host
