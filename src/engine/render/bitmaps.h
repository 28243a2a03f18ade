#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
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

// Writes a picture to a PNG file a band of rows at a time, from the top, holding no more than a row or two of
// it, so that a picture need not be whole in memory to be written.
class PngWriter {
 public:
  // Replaces the file. Throws when it cannot be written, as each of the calls below does.
  PngWriter(const std::filesystem::path& path, int width, int height);
  PngWriter(const PngWriter&) = delete;
  PngWriter& operator=(const PngWriter&) = delete;
  ~PngWriter();

  // The next whole rows of the picture, in the colours of a bitmap.
  void Add(std::span<const uint8_t> rgba);
  // Once every row has been added.
  void Finish();

 private:
  struct Encoder;
  std::unique_ptr<Encoder> encoder_;
};

}  // namespace kiru
