#pragma once

#include <functional>
#include <span>

#include "engine/render/bitmaps.h"

namespace kiru {

class Damage;
class DrawList;

// Whole rows of a picture, top first, as RGBA, good until the call returns.
using PictureRows = std::function<void(std::span<uint8_t> rgba)>;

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
  // The same picture, handed to `rows` a band of rows at a time from the top, so that it is never held whole
  // outside the device.
  virtual void DrawToRows(const DrawList& list, int width, int height, const PictureRows& rows) = 0;
};

}  // namespace kiru
