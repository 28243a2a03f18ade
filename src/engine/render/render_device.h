#pragma once

#include "engine/render/bitmaps.h"

namespace kiru {

class DrawList;

// Turns draw lists into pixels.
class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  // Draws into `area` of the window's back buffer, and blackens the rest.
  virtual void DrawToWindow(const DrawList& list, const PixelRect& area) = 0;
  // Draws onto a transparent picture of the given size.
  virtual Bitmap DrawToBitmap(const DrawList& list, int width, int height) = 0;
};

}  // namespace kiru
