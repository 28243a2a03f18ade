/*
 * Packs pictures into pages with a skyline packer, one page at a time. PackAtlas turns each
 * picture into a padded box, and FillPage takes out of the waiting list whatever fits on the next
 * page, until the list is empty. The page is then allocated at the size its boxes reach, and Stamp
 * copies each picture in along with its border.
 */
#include "bake/atlas.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cmath>

namespace kiru::bake {
namespace {

constexpr int kPageSide = 2048;
constexpr int kPadding = 2;
constexpr double kSlack = 1.15;  // of a page's area over that of its pictures

// The spot is the picture's own corner, so the loops start at -kPadding to reach the border.
// Clamping repeats the nearest edge pixel: in a picture 10 wide, x = -2 and -1 read column 0, and
// x = 10 and 11 read column 9.
void Stamp(const Picture& picture, Atlas::Spot spot, Picture& page) {
  for (int y = -kPadding; y < picture.height + kPadding; ++y) {
    const int row = std::clamp(y, 0, picture.height - 1);
    for (int x = -kPadding; x < picture.width + kPadding; ++x) {
      page.At(spot.x + x, spot.y + y) = picture.At(std::clamp(x, 0, picture.width - 1), row);
    }
  }
}

// Takes the boxes that fit on one more page out of `waiting`. The page is about square, and outgrows
// kPageSide only for a box that does.
std::vector<stbrp_rect> FillPage(std::vector<stbrp_rect>& waiting) {
  double area = 0;
  int widest = 0;
  int tallest = 0;
  for (const stbrp_rect& box : waiting) {
    area += box.w * box.h;
    widest = std::max<int>(widest, box.w);
    tallest = std::max<int>(tallest, box.h);
  }
  // A hundred boxes of 64 by 64 have an area of 409600; with the slack that is 471040, whose root
  // gives a width of 686.
  const int width = std::max(widest, std::min(kPageSide, static_cast<int>(std::sqrt(area * kSlack))));

  // One node for each pixel of width lets the packer place boxes at exact positions. The context
  // points into this array, so it has to live until packing is done.
  std::vector<stbrp_node> skyline(static_cast<std::size_t>(width));
  stbrp_context packer;
  // The page is at least as wide as the widest box and as tall as the tallest, so at least one box
  // fits each time and the loop in PackAtlas ends.
  stbrp_init_target(&packer, width, std::max(tallest, kPageSide), skyline.data(), width);
  stbrp_pack_rects(&packer, waiting.data(), static_cast<int>(waiting.size()));

  // The boxes left over move to the front in their old order, and `packed` is the tail that holds
  // the placed ones.
  const auto packed =
      std::ranges::stable_partition(waiting, [](const stbrp_rect& box) { return !box.was_packed; });
  std::vector<stbrp_rect> onPage(packed.begin(), packed.end());
  waiting.erase(packed.begin(), packed.end());
  return onPage;
}

}  // namespace

Atlas PackAtlas(const std::vector<const Picture*>& pictures) {
  std::vector<stbrp_rect> waiting;
  for (const Picture* picture : pictures) {
    stbrp_rect box{};
    // The id is the picture's index. It leads back to the picture and its spot however the boxes
    // are reordered or spread over pages.
    box.id = static_cast<int>(waiting.size());
    box.w = picture->width + 2 * kPadding;
    box.h = picture->height + 2 * kPadding;
    waiting.push_back(box);
  }

  Atlas atlas;
  atlas.spots.resize(pictures.size());
  while (!waiting.empty()) {
    const std::vector<stbrp_rect> boxes = FillPage(waiting);
    int width = 0;
    int height = 0;
    for (const stbrp_rect& box : boxes) {
      width = std::max<int>(width, box.x + box.w);
      height = std::max<int>(height, box.y + box.h);
    }
    const int pageIndex = static_cast<int>(atlas.pages.size());
    Picture& page = atlas.pages.emplace_back(width, height);
    for (const stbrp_rect& box : boxes) {
      const auto index = static_cast<std::size_t>(box.id);
      atlas.spots[index] = {pageIndex, box.x + kPadding, box.y + kPadding};
      Stamp(*pictures[index], atlas.spots[index], page);
    }
  }
  return atlas;
}

}  // namespace kiru::bake
