#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/bitmaps.h"
#include "engine/render/draw_list.h"

namespace kiru {

// Where a picture drawn from one draw list differs from the picture of the list before it, so that a picture
// that is kept from frame to frame need be drawn again only there.
//
// Each pixel is the clear colour with the polygons that touch it painted over it in order. A polygon is known
// by all that decides its pixels (its corners, texture and the texture's revision, masks, blending and its
// pass's viewport), and the two lists are matched, keeping the longest run of polygons that both draw in the
// same order. A pixel that none of the others touch is painted by the same polygons in the same order in
// both, so it cannot have changed; what the others touch, in the old list or the new, is damaged.
class Damage {
 public:
  // Rectangles of the picture, in whole pixels from its bottom left, whose pixels may differ from those of
  // the list given last; none when no pixel can, and the whole picture at the first list, after `Forget`,
  // when the size changes, or when so much has changed that drawing all is as cheap.
  std::span<const PixelRect> Update(const DrawList& list, int width, int height);
  // The kept picture is lost: the next update damages all of it.
  void Forget() { width_ = 0; }

  // The pixels of a pass's viewport, as the graphics card places it in a picture of that size.
  static PixelRect ViewportPixels(const Rect& share, int width, int height);

 private:
  // Cells of the grid that damage is gathered on; a rectangle handed out is made of whole cells.
  static constexpr int kCell = 16;

  struct Item {
    uint64_t key;
    PixelRect box;
  };

  void Describe(const DrawList& list, std::vector<Item>& items) const;
  void MarkChanged();
  void GatherRectangles(int cell);

  int width_ = 0;
  int height_ = 0;
  std::vector<Item> previous_;
  std::vector<Item> current_;
  // Scratch, kept to spare allocations.
  std::vector<std::pair<uint64_t, uint32_t>> byKey_;
  std::vector<std::pair<uint64_t, uint32_t>> newByKey_;
  std::vector<int32_t> matched_;
  std::vector<uint8_t> keptPrevious_;
  std::vector<uint8_t> keptCurrent_;
  std::vector<int32_t> runEnds_;
  std::vector<int32_t> runBack_;
  std::vector<uint8_t> cells_;
  std::vector<PixelRect> damaged_;
  std::vector<PixelRect> boxes_;
};

}  // namespace kiru
