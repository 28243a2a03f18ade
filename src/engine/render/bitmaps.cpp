#include "engine/render/bitmaps.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <memory>

#include "engine/core/error.h"

namespace kiru {
namespace {

constexpr int kLongestDecodedSide = 4096;
constexpr int kAlpha = 3;

// The decoder knows many more formats, but pictures come from the network, so it is shown only these two.
bool IsPngOrJpeg(std::string_view file) {
  return file.starts_with("\x89PNG\r\n\x1A\n") || file.starts_with("\xFF\xD8\xFF");
}

// Replaces each colour channel by `convert(channel, alpha)`.
template <class Convert>
void ConvertColors(Bitmap& bitmap, Convert convert) {
  uint8_t* const end = bitmap.rgba.data() + bitmap.rgba.size();
  for (uint8_t* pixel = bitmap.rgba.data(); pixel != end; pixel += kBytesPerPixel) {
    const int alpha = pixel[kAlpha];
    if (alpha == 255) continue;
    for (int i = 0; i < kAlpha; ++i) pixel[i] = static_cast<uint8_t>(convert(pixel[i], alpha));
  }
}

}  // namespace

Bitmap TransparentBitmap(int width, int height) {
  Bitmap bitmap{std::max(width, 0), std::max(height, 0), {}};
  bitmap.rgba.resize(PixelOffset(bitmap, 0, bitmap.height));
  return bitmap;
}

Bitmap Crop(const Bitmap& bitmap, const PixelRect& rect) {
  Bitmap part = TransparentBitmap(rect.width, rect.height);
  const int top = bitmap.height - rect.y - rect.height;
  const int left = std::max(rect.x, 0);
  const int columns = std::min(rect.x + rect.width, bitmap.width) - left;
  if (columns <= 0) return part;
  for (int row = std::max(top, 0); row < std::min(top + rect.height, bitmap.height); ++row) {
    std::copy_n(&bitmap.rgba[PixelOffset(bitmap, left, row)], columns * kBytesPerPixel,
                &part.rgba[PixelOffset(part, left - rect.x, row - top)]);
  }
  return part;
}

std::optional<Bitmap> DecodeImage(std::string_view file) {
  if (!IsPngOrJpeg(file) || file.size() > INT_MAX) return std::nullopt;
  const auto* bytes = reinterpret_cast<const stbi_uc*>(file.data());
  const int size = static_cast<int>(file.size());
  int width = 0;
  int height = 0;
  if (!stbi_info_from_memory(bytes, size, &width, &height, nullptr)) return std::nullopt;
  if (std::max(width, height) > kLongestDecodedSide) return std::nullopt;

  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
      stbi_load_from_memory(bytes, size, &width, &height, nullptr, kBytesPerPixel), stbi_image_free);
  if (!decoded) return std::nullopt;
  Bitmap bitmap = TransparentBitmap(width, height);
  std::copy_n(decoded.get(), bitmap.rgba.size(), bitmap.rgba.begin());
  ConvertColors(bitmap, [](int channel, int alpha) { return (channel * alpha + 127) / 255; });
  return bitmap;
}

void WritePng(const Bitmap& bitmap, const std::filesystem::path& path) {
  if (bitmap.rgba.empty()) Fail("cannot write an empty picture to '{}'", path.string());
  Bitmap straight = bitmap;
  ConvertColors(straight, [](int channel, int alpha) {
    return alpha == 0 ? 0 : std::min((channel * 255 + alpha / 2) / alpha, 255);
  });

  std::ofstream file(path, std::ios::binary);
  const auto write = [](void* stream, void* data, int size) {
    static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(data), size);
  };
  const bool encoded = stbi_write_png_to_func(write, &file, bitmap.width, bitmap.height, kBytesPerPixel,
                                              straight.rgba.data(), 0);
  file.close();
  if (!encoded || !file) Fail("cannot write '{}'", path.string());
}

}  // namespace kiru
