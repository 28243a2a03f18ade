#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/assets/asset_library.h"

namespace kiru {

// Premultiplied RGBA, four bytes a pixel, the top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

// A page of an atlas, or a picture made while the game runs. It knows nothing of the graphics card: the
// renderer keeps its own copy for as long as it is drawn.
class Texture : public Asset {
 public:
  static constexpr PackKind kPackKind = PackKind::Texture;
  static Owned<Texture> Load(std::string_view path, std::string_view bytes);
  static std::string Encode(const Bitmap& bitmap);

  explicit Texture(Bitmap bitmap = {}) : bitmap_(std::move(bitmap)) {}

  // A picture is handed to the graphics card a band of this many rows at a time, the last band perhaps fewer,
  // and a baked page is packed band by band, so that no more of it is unpacked than a picture draws from.
  static constexpr int kBandRows = 32;

  int Width() const { return bitmap_.width; }
  int Height() const { return bitmap_.height; }
  int BandCount() const { return (Height() + kBandRows - 1) / kBandRows; }
  // A baked page is unpacked anew by each call and not kept.
  Bitmap Pixels() const;
  // The rows of one band: a baked page's are unpacked into `scratch`, which the caller keeps from band to
  // band and which only grows, and a picture made while the game runs is read where it lies. Valid until
  // either changes.
  std::span<const uint8_t> Band(int band, std::vector<uint8_t>& scratch) const;
  void SetPixels(Bitmap bitmap);
  // The pixels, to be changed in place at once.
  Bitmap& EditPixels();
  // Rises with each change.
  int Revision() const { return revision_; }

 private:
  bool IsPacked() const { return !bands_.empty(); }
  size_t BandBytes(int band) const;
  void Unpack(int band, std::span<uint8_t> into) const;
  // Gives back the memory that holds the packed bands in a mapped pack.
  void ForgetPacked() const;

  Bitmap bitmap_;
  // A baked page's bands, each packed on its own; empty once the pixels are the bitmap's.
  std::vector<std::string_view> bands_;
  int revision_ = 0;
};

}  // namespace kiru
