#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/bitmaps.h"
#include "engine/render/draw_list.h"

namespace kiru {

// Where a picture drawn from one draw list differs from the picture of the list before it, so that a picture
// that is kept from frame to frame need be drawn again only there, and how to draw it there for little.
//
// Each pixel is the clear colour with the items that touch it painted over it in order. An item, a polygon or
// a pass's clear, is known by all that decides its pixels (its corners, texture and the texture's revision,
// masks, blending and its pass's viewport), and the two lists are matched, keeping the longest run of items
// that both paint in the same order. A pixel that none of the others touch is painted by the same items in
// the same order in both, so it cannot have changed; what the others touch, in the old list or the new, is
// damaged.
//
// Where something moves, what lies under it mostly stays, and painting it again each frame costs more than
// what moves. So an underlay is kept beside the picture: in each cell of the grid, what the first items that
// reach into the cell painted there, as long as they had stayed the same for a while. Where the items that
// reach into a cell still begin with those, the cell is painted again from the underlay, with the rest of its
// items only.
class Damage {
 public:
  // What the list paints, in order: each pass's clear, then its polygons, with the box of pixels each can
  // reach, in pixels of the picture from its bottom left.
  struct Item {
    static constexpr uint32_t kClear = UINT32_MAX;

    uint64_t key;
    PixelRect box;
    uint32_t pass;
    uint32_t batch;  // Among all the list's batches, or kClear for the pass's clear.
    uint32_t firstIndex;
    uint32_t indexCount;
  };

  // How one rectangle of the damage is painted again. It starts from black, or from the underlay: a picture
  // kept beside the window's of what lay there under the first item that may have changed. Then the items
  // from `from` on that reach into it are painted in order, and before the item `keep`, if there is one, the
  // rectangle as painted so far becomes the underlay's.
  struct Step {
    static constexpr uint32_t kNone = UINT32_MAX;

    PixelRect rect;
    bool fromUnderlay = false;
    uint32_t from = 0;
    uint32_t keep = kNone;
  };

  // Rectangles of the picture, in whole pixels from its bottom left, whose pixels may differ from those of
  // the list given last; none when no pixel can, and the whole picture at the first list, after `Forget`,
  // when the size changes, or when so much has changed that drawing all is as cheap.
  std::span<const PixelRect> Update(const DrawList& list, int width, int height);
  // The kept picture is lost: the next update damages all of it. The underlay is not.
  void Forget() { lost_ = true; }
  // The underlay is lost too, as with a new graphics device.
  void ForgetAll() {
    Forget();
    width_ = 0;
  }

  // The rectangles of the last update.
  std::span<const PixelRect> Rectangles() const { return damaged_; }
  // Whether the underlay holds anything. It is given up once nothing has been painted from it or kept in it
  // for a few seconds, as while everything moves, so that its memory is not held for nothing.
  bool HoldsUnderlay() const { return updatesWithoutUnderlay_ <= kUnderlayKept; }
  // The items of the list given last.
  std::span<const Item> Items() const { return current_; }
  // How to paint the damage of the last update again: rectangles that do not overlap and cover every pixel
  // that may have changed, which lie within the damage; none when it is the whole picture, which is painted
  // from black.
  std::span<const Step> Steps() const { return steps_; }

  // The pixels of a pass's viewport, as the graphics card places it in a picture of that size.
  static PixelRect ViewportPixels(const Rect& share, int width, int height);

 private:
  // Cells of the grid that damage is gathered on; a rectangle handed out is made of whole cells.
  static constexpr int kCell = 16;
  // The updates without a use after which the underlay is given up: two seconds at 60 a second.
  static constexpr int kUnderlayKept = 120;

  void Describe(const DrawList& list, std::vector<Item>& items) const;
  void Match();
  void MarkChanged();
  void GatherRectangles(int cell);
  void PlanSteps();

  int width_ = 0;
  int height_ = 0;
  bool lost_ = true;
  std::vector<Item> previous_;
  std::vector<Item> current_;
  // For how many lists in a row each item has been painted the same, up to kSettled.
  std::vector<uint8_t> previousAges_;
  std::vector<uint8_t> ages_;
  // Scratch, kept to spare allocations.
  std::vector<std::pair<uint64_t, uint32_t>> byKey_;
  std::vector<std::pair<uint64_t, uint32_t>> newByKey_;
  std::vector<int32_t> matched_;
  std::vector<uint8_t> keptPrevious_;
  std::vector<uint8_t> keptCurrent_;
  std::vector<int32_t> runEnds_;
  std::vector<int32_t> runBack_;
  std::vector<int32_t> cells_;
  std::vector<PixelRect> damaged_;
  std::vector<PixelRect> boxes_;

  // What the underlay holds in each cell of kCell: the number of items that reach into it, from the first,
  // that it was painted with, or -1 when it holds nothing, and their keys mixed in order.
  std::vector<int32_t> underlayCount_;
  std::vector<uint64_t> underlayHash_;
  int updatesWithoutUnderlay_ = kUnderlayKept + 1;
  // Each cell that is painted again, while the steps are planned: what reaches into it, item by item.
  struct CellPlan {
    static constexpr uint64_t kNoItems = 0x5EED;  // The mix of no keys.

    // The next item that reaches into the cell, or the end of the list, with no key.
    void Reach(uint32_t item, uint64_t key, bool settled, int32_t underlayCount, uint64_t underlayHash);

    uint64_t hash = kNoItems;  // Of the keys of the items so far.
    int32_t count = 0;
    uint32_t lastItem = Step::kNone;
    // Whether the underlay holds the first items, and the first item that it does not hold.
    bool underlayHolds = false;
    uint32_t underlayEnd = Step::kNone;
    // The first item that has not stayed the same long enough to be kept, and the items before it.
    bool settling = true;
    uint32_t settledEnd = Step::kNone;
    int32_t settledCount = 0;
    uint64_t settledHash = kNoItems;
  };
  std::vector<CellPlan> plans_;
  std::vector<int32_t> planOfCell_;
  std::vector<Step> stepKinds_;
  std::vector<int32_t> kindOfCell_;
  std::vector<std::pair<PixelRect, int32_t>> runs_;
  std::vector<Step> steps_;
};

}  // namespace kiru
