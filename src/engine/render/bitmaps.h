#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/assets/texture.h"

namespace kiru {

inline constexpr int kBytesPerPixel = 4;
// The largest picture file the game reads from outside its pack.
inline constexpr size_t kMostPictureFileBytes = 16 << 20;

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

// The longest side of a picture that can be a texture.
inline constexpr int kLongestDecodedSide = 4096;

// Reads the bytes of a PNG or JPEG file. Empty for anything else, for a picture whose header gives a side
// longer than `mostSide`, and for a file that would make the decoder ask for more memory than its measures
// need: a PNG chunk that claims more bytes than the file holds, or image data that unpacks to more than the
// picture can hold.
std::optional<Bitmap> DecodeImage(std::string_view file, int mostSide = kLongestDecodedSide);

// The same picture, made smaller by averaging so that neither side is longer than `longestSide`. A picture
// that fits already is returned as it is.
Bitmap ShrinkToFit(Bitmap bitmap, int longestSide);

// Replaces the file. Throws when it cannot be written.
void WritePng(const Bitmap& bitmap, const std::filesystem::path& path);

}  // namespace kiru
