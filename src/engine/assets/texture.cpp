#include "engine/assets/texture.h"

#include <lz4.h>
#include <lz4hc.h>

#include <cstdint>
#include <limits>

#include "engine/core/bytes.h"

namespace kiru {
namespace {

// Memory to unpack into grows in steps, so that pages of about one size have it made only once.
constexpr size_t kScratchStep = size_t{4} << 20;

}  // namespace

Owned<Texture> Texture::Load(std::string_view path, std::string_view bytes) {
  ByteReader in(bytes);
  const int width = in.Read<int>();
  const int height = in.Read<int>();
  // Its bytes are counted in an int when it is unpacked.
  if (width < 0 || height < 0 || int64_t{4} * width * height > std::numeric_limits<int>::max())
    Fail("the picture '{}' is damaged", path);
  Owned<Texture> texture = Create<Texture>(Bitmap{width, height, {}});
  texture->packed_ = in.Rest();
  return texture;
}

std::string Texture::Encode(const Bitmap& bitmap) {
  const int size = static_cast<int>(bitmap.rgba.size());
  std::string packed(LZ4_compressBound(size), '\0');
  packed.resize(LZ4_compress_HC(reinterpret_cast<const char*>(bitmap.rgba.data()), packed.data(), size,
                                static_cast<int>(packed.size()), LZ4HC_CLEVEL_MIN));
  ByteWriter out;
  out.Write(bitmap.width);
  out.Write(bitmap.height);
  return out.Take() + packed;
}

Bitmap Texture::Pixels() const {
  if (packed_.empty()) return bitmap_;
  Bitmap bitmap{Width(), Height(), std::vector<uint8_t>(size_t{4} * Width() * Height())};
  Unpack(bitmap.rgba);
  return bitmap;
}

std::span<const uint8_t> Texture::Pixels(std::vector<uint8_t>& scratch) const {
  if (packed_.empty()) return bitmap_.rgba;
  const size_t size = size_t{4} * Width() * Height();
  // Made anew, so that what it held is not copied over.
  if (scratch.size() < size)
    scratch = std::vector<uint8_t>((size + kScratchStep - 1) / kScratchStep * kScratchStep);
  const std::span<uint8_t> pixels(scratch.data(), size);
  Unpack(pixels);
  return pixels;
}

void Texture::Unpack(std::span<uint8_t> into) const {
  const int size = static_cast<int>(into.size());
  if (LZ4_decompress_safe(packed_.data(), reinterpret_cast<char*>(into.data()),
                          static_cast<int>(packed_.size()), size) != size) {
    Fail("the picture '{}' is damaged", Path());
  }
}

void Texture::SetPixels(Bitmap bitmap) {
  bitmap_ = std::move(bitmap);
  packed_ = {};
  ++revision_;
}

Bitmap& Texture::EditPixels() {
  if (!packed_.empty()) SetPixels(Pixels());
  ++revision_;
  return bitmap_;
}

}  // namespace kiru
