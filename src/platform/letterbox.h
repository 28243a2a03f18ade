#pragma once

#include "engine/core/math.h"
#include "engine/render/bitmaps.h"

namespace kiru {

// The logical screen, scaled to fit a window and centred in it.
class Letterbox {
 public:
  Letterbox(Vec2 screenSize, Vec2 windowPixels);

  const PixelRect& Area() const { return area_; }
  // `share` runs from (0, 0) at the window's top left to (1, 1). A point on a bar goes to the nearest edge.
  Vec2 ToScreen(Vec2 share) const;

 private:
  Vec2 screenSize_;
  Vec2 windowPixels_;
  PixelRect area_;
};

}  // namespace kiru
