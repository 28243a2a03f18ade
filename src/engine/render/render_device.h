#pragma once

#include <span>

#include "engine/render/bitmaps.h"

namespace kiru {

class Damage;
class DrawList;

// Turns draw lists into pixels.
class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  // Shows the window's picture in `area` of its back buffer, and blackens the rest. The picture is kept from
  // one call to the next, and is drawn again only inside the damage's rectangles, in pixels of the picture
  // from its bottom left, as its steps tell; wholly when its size changes.
  virtual void DrawToWindow(const DrawList& list, const PixelRect& area, const Damage& damage) = 0;
  // The window's picture as it is kept.
  virtual Bitmap WindowPicture() = 0;
  // Draws onto a transparent picture of the given size.
  virtual Bitmap DrawToBitmap(const DrawList& list, int width, int height) = 0;
};

}  // namespace kiru
