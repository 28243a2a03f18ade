#include "engine/assets/texture.h"

#include <lz4.h>
#include <lz4hc.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/assets/pack.h"
#include "engine/core/bytes.h"

namespace kiru {

// A page is its width and height, then each band's packed size and bytes in turn, from the top.
Owned<Texture> Texture::Load(std::string_view path, std::string_view bytes) {
  const auto damaged = [path] { Fail("the picture '{}' is damaged", path); };
  std::vector<std::string_view> bands;
  Bitmap measures;
  try {
    ByteReader in(bytes);
    measures.width = in.Read<int>();
    measures.height = in.Read<int>();
    // Its bytes are counted in an int when it is unpacked.
    if (measures.width < 0 || measures.height < 0 ||
        int64_t{4} * measures.width * measures.height > std::numeric_limits<int>::max()) {
      damaged();
    }
    const int count = (measures.height + kBandRows - 1) / kBandRows;
    bands.reserve(static_cast<size_t>(count));
    for (int band = 0; band < count; ++band) bands.push_back(in.ReadText());
    if (!in.Rest().empty()) damaged();
  } catch (const Error&) {
    damaged();
  }
  Owned<Texture> texture = Create<Texture>(std::move(measures));
  texture->bands_ = std::move(bands);
  // Reading the sizes touched every band, and the system mapped in the bytes round each.
  texture->ForgetPacked();
  return texture;
}

std::string Texture::Encode(const Bitmap& bitmap) {
  ByteWriter out;
  out.Write(bitmap.width);
  out.Write(bitmap.height);
  const size_t rowBytes = size_t{4} * bitmap.width;
  std::string packed;
  for (int top = 0; top < bitmap.height; top += kBandRows) {
    const int size = static_cast<int>(rowBytes * std::min(kBandRows, bitmap.height - top));
    packed.resize(static_cast<size_t>(LZ4_compressBound(size)));
    packed.resize(static_cast<size_t>(
        LZ4_compress_HC(reinterpret_cast<const char*>(bitmap.rgba.data() + rowBytes * top), packed.data(),
                        size, static_cast<int>(packed.size()), LZ4HC_CLEVEL_MIN)));
    out.WriteText(packed);
  }
  return out.Take();
}

Bitmap Texture::Pixels() const {
  if (!IsPacked()) return bitmap_;
  Bitmap bitmap{Width(), Height(), std::vector<uint8_t>(size_t{4} * Width() * Height())};
  size_t offset = 0;
  for (int band = 0; band < BandCount(); ++band) {
    const size_t size = BandBytes(band);
    Unpack(band, std::span(bitmap.rgba).subspan(offset, size));
    offset += size;
  }
  return bitmap;
}

std::span<const uint8_t> Texture::Band(int band, std::vector<uint8_t>& scratch) const {
  const size_t size = BandBytes(band);
  if (!IsPacked()) return std::span(bitmap_.rgba).subspan(size_t{4} * Width() * band * kBandRows, size);
  // Made anew, so that what it held is not copied over.
  if (scratch.size() < size) scratch = std::vector<uint8_t>(size);
  const std::span<uint8_t> pixels(scratch.data(), size);
  Unpack(band, pixels);
  return pixels;
}

size_t Texture::BandBytes(int band) const {
  if (band < 0 || band >= BandCount()) Fail("the picture '{}' has no band {}", Path(), band);
  return size_t{4} * Width() * std::min(kBandRows, Height() - band * kBandRows);
}

void Texture::Unpack(int band, std::span<uint8_t> into) const {
  const std::string_view packed = bands_[static_cast<size_t>(band)];
  const int size = static_cast<int>(into.size());
  if (LZ4_decompress_safe(packed.data(), reinterpret_cast<char*>(into.data()),
                          static_cast<int>(packed.size()), size) != size) {
    Fail("the picture '{}' is damaged", Path());
  }
  // The card keeps the band for as long as it is drawn, and the file still has it, as it has the bands that
  // the system mapped in round it.
  ForgetPacked();
}

void Texture::ForgetPacked() const {
  if (!IsPacked()) return;
  const char* const end = bands_.back().data() + bands_.back().size();
  ForgetPackBytes({bands_.front().data(), static_cast<size_t>(end - bands_.front().data())});
}

void Texture::SetPixels(Bitmap bitmap) {
  bitmap_ = std::move(bitmap);
  bands_ = {};
  ++revision_;
}

Bitmap& Texture::EditPixels() {
  if (IsPacked()) SetPixels(Pixels());
  ++revision_;
  return bitmap_;
}

}  // namespace kiru
