#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/assets/texture.h"

namespace kiru {

inline constexpr int kBytesPerPixel = 4;

// Whole pixels, counted from the bottom left like the screen's.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect&) const = default;
};

Bitmap TransparentBitmap(int width, int height);

// Where a pixel's bytes begin in `bitmap.rgba`; `row` counts from the top.
inline size_t PixelOffset(const Bitmap& bitmap, int column, int row) {
  return (static_cast<size_t>(row) * bitmap.width + column) * kBytesPerPixel;
}

// What lies outside the bitmap comes out transparent.
Bitmap Crop(const Bitmap& bitmap, const PixelRect& rect);

// Reads the bytes of a PNG or JPEG file. Empty for anything else, and for a picture too large to be a
// texture.
std::optional<Bitmap> DecodeImage(std::string_view file);

// Replaces the file. Throws when it cannot be written.
void WritePng(const Bitmap& bitmap, const std::filesystem::path& path);

}  // namespace kiru
