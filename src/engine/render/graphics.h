#pragma once

#include <memory>
#include <vector>

#include "engine/render/bitmaps.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_order.h"
#include "engine/render/render_device.h"

namespace kiru {

// Makes pictures of the scenes, and only when asked: `Global<Graphics>()`. All but BuildFrame need a device,
// which the platform supplies, and throw without one.
class Graphics {
 public:
  void SetDevice(std::unique_ptr<RenderDevice> device) { device_ = std::move(device); }

  // What the screen shows now. The list is good until the next call or the end of the frame.
  const DrawList& BuildFrame();

  // The screen, scaled into `area` of the window.
  void DrawToWindow(const PixelRect& area);
  // The screen at its logical size.
  Bitmap Screenshot();
  // One camera alone, at the size of its target.
  Bitmap Snapshot(const Camera& camera);

 private:
  RenderDevice& Device();
  void ChooseCameras();
  const DrawList& BuildFrameAndTargets();

  std::unique_ptr<RenderDevice> device_;
  DrawOrder order_;
  std::vector<const Camera*> cameras_;
  DrawList frame_;
  DrawList snapshot_;
};

}  // namespace kiru
