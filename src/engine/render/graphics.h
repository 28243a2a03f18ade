#pragma once

#include <memory>
#include <vector>

#include "engine/render/bitmaps.h"
#include "engine/render/damage.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_order.h"
#include "engine/render/render_device.h"

namespace kiru {

// Makes pictures of the scenes, and only when asked: `Global<Graphics>()`. All but BuildFrame need a device,
// which the platform supplies, and throw without one.
class Graphics {
 public:
  void SetDevice(std::unique_ptr<RenderDevice> device) {
    device_ = std::move(device);
    damage_.ForgetAll();
  }

  // What the screen shows now. The list is good until the next call or the end of the frame.
  const DrawList& BuildFrame();

  // The screen, scaled into `area` of the window. The window's picture is kept, and drawn again only where it
  // has changed since the last call. False when nothing has and nothing was shown, so that the window still
  // shows the last picture.
  bool DrawToWindow(const PixelRect& area);
  // The window has lost what it showed, as when it was covered: the next DrawToWindow shows the picture
  // again.
  void ShowWindowAgain() { mustShow_ = true; }
  // The window's kept picture is lost, as when its size changes: the next DrawToWindow draws all of it.
  void RedrawWindow() {
    damage_.Forget();
    mustShow_ = true;
  }
  // Where the last DrawToWindow drew, in pixels of its area from the bottom left.
  std::span<const PixelRect> WindowDamage() const { return windowDamage_; }
  // The window's kept picture, as DrawToWindow last left it.
  Bitmap WindowPicture() { return Device().WindowPicture(); }
  // The screen at its logical size, drawn whole.
  Bitmap Screenshot();
  // The same, handed over a band of rows at a time, so that it is never held whole.
  void Screenshot(const PictureRows& rows);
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
  Damage damage_;
  std::span<const PixelRect> windowDamage_;
  PixelRect shownArea_;
  bool mustShow_ = true;
};

}  // namespace kiru
