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

  int Width() const { return bitmap_.width; }
  int Height() const { return bitmap_.height; }
  // A baked page is unpacked anew by each call and not kept.
  Bitmap Pixels() const;
  // The same pixels, in no new memory: a baked page is unpacked into `scratch`, which the caller keeps from
  // page to page and which only grows, and a picture made while the game runs is read where it lies. Valid
  // until either changes.
  std::span<const uint8_t> Pixels(std::vector<uint8_t>& scratch) const;
  void SetPixels(Bitmap bitmap);
  // The pixels, to be changed in place at once.
  Bitmap& EditPixels();
  // Rises with each change.
  int Revision() const { return revision_; }

 private:
  void Unpack(std::span<uint8_t> into) const;

  Bitmap bitmap_;
  std::string_view packed_;
  int revision_ = 0;
};

}  // namespace kiru
