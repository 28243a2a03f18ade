#pragma once

#include <cstdint>
#include <vector>

namespace kiru::bake {

// Premultiplied pixels, top row first. Each is 0xAARRGGBB, the way cairo draws them.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  Picture() = default;
  Picture(int w, int h)
      : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {}

  std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  bool HasInk(int x, int y) const { return At(x, y) != 0; }
};

}  // namespace kiru::bake
