/*
 * Fits the logical screen into the window and maps window points back through the same area.
 */
#include "platform/letterbox.h"

#include <algorithm>

namespace kiru {

Letterbox::Letterbox(Vec2 screenSize, Vec2 windowPixels)
    : screenSize_(screenSize), windowPixels_(windowPixels) {
  // The smaller ratio fits both ways: 100 x 200 in 300 x 400 scales by 2, leaving bars 50 wide at
  // the sides.
  const float scale = std::min(windowPixels.x / screenSize.x, windowPixels.y / screenSize.y);
  // At least one pixel each way, as ToScreen divides by this size.
  const Vec2 size = glm::max(glm::round(screenSize * scale), Vec2{1, 1});
  const Vec2 corner = glm::floor((windowPixels - size) / 2.f);
  area_ = {static_cast<int>(corner.x), static_cast<int>(corner.y), static_cast<int>(size.x),
           static_cast<int>(size.y)};
}

Vec2 Letterbox::ToScreen(Vec2 share) const {
  // Flipped, since `share` runs down from the top and the result runs up from the bottom.
  const Vec2 pixel = Vec2{share.x, 1 - share.y} * windowPixels_;
  const Vec2 inArea = (pixel - Vec2(area_.x, area_.y)) / Vec2(area_.width, area_.height);
  return glm::clamp(inArea, 0.f, 1.f) * screenSize_;
}

}  // namespace kiru
