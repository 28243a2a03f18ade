/*
 * Gathers what the cameras see into a draw list and has the device draw it to the window, a bitmap
 * or rows. The window and the screenshots share one path, which picks the cameras, paints them in
 * order of depth and then renders the offscreen targets that the list uses. A snapshot paints a
 * single camera into a list of its own, so the frame's list is left alone.
 */
#include "engine/render/graphics.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/render/camera.h"

namespace kiru {
namespace {

bool ClearsWholeScreen(const Camera* camera) {
  return camera->Background() && camera->Viewport() == Rect{{0, 0}, {1, 1}};
}

}  // namespace

const DrawList& Graphics::BuildFrame() {
  ChooseCameras();
  order_.Update();
  frame_.Reset();
  for (const Camera* camera : cameras_) order_.Paint(*camera, frame_);
  frame_.Finish();
  return frame_;
}

bool Graphics::DrawToWindow(const PixelRect& area) {
  RenderDevice& device = Device();
  const DrawList& list = BuildFrameAndTargets();
  const std::span<const PixelRect> damage = windowDamage_ = damage_.Update(list, area.width, area.height);
  // Without damage, a picture is still drawn if one is owed or the area has changed.
  if (damage.empty() && !mustShow_ && area == shownArea_) return false;
  device.DrawToWindow(list, area, damage_);
  mustShow_ = false;
  shownArea_ = area;
  return true;
}

namespace {

// As in the window, what nothing covers is black.
void MakeOpaque(std::span<uint8_t> rgba) {
  // Alpha is the last byte of each RGBA pixel, so the first is at index 3.
  for (size_t alpha = 3; alpha < rgba.size(); alpha += kBytesPerPixel) rgba[alpha] = 255;
}

}  // namespace

Bitmap Graphics::Screenshot() {
  Bitmap picture = Device().DrawToBitmap(BuildFrameAndTargets(), Screen().width, Screen().height);
  MakeOpaque(picture.rgba);
  return picture;
}

void Graphics::Screenshot(const PictureRows& rows) {
  Device().DrawToRows(BuildFrameAndTargets(), Screen().width, Screen().height, [&](std::span<uint8_t> rgba) {
    MakeOpaque(rgba);
    rows(rgba);
  });
}

Bitmap Graphics::Snapshot(const Camera& camera) {
  order_.Update();
  snapshot_.Reset();
  order_.Paint(camera, snapshot_);
  snapshot_.Finish();
  const Vec2 size = camera.TargetSize();
  return Device().DrawToBitmap(snapshot_, static_cast<int>(size.x), static_cast<int>(size.y));
}

RenderDevice& Graphics::Device() {
  if (!device_) Fail("there is no graphics device to draw with");
  return *device_;
}

void Graphics::ChooseCameras() {
  cameras_.clear();
  for (const Ref<Camera>& camera : Camera::All()) {
    if (!camera || !camera->IsActiveAndEnabled() || camera->IsOffscreen()) continue;
    // Inserting at the upper bound keeps cameras of equal depth in the order of `All`.
    cameras_.insert(std::ranges::upper_bound(cameras_, camera->Depth(), {}, &Camera::Depth), camera.Get());
  }
  // What a later camera wipes out need not be drawn.
  const auto lastToClear = std::find_if(cameras_.rbegin(), cameras_.rend(), ClearsWholeScreen);
  // `base()` points one past the camera found, so `prev` keeps that camera itself: of A, B and C,
  // where only B clears, A goes.
  if (lastToClear != cameras_.rend()) cameras_.erase(cameras_.begin(), std::prev(lastToClear.base()));
}

const DrawList& Graphics::BuildFrameAndTargets() {
  BuildFrame();
  for (const Ref<Camera>& camera : Camera::All()) {
    const bool live = camera && camera->IsActiveAndEnabled() && camera->IsOffscreen();
    // Which targets are needed is known only once the frame's list is built.
    if (live && frame_.Uses(*camera->Target())) camera->Render();
  }
  return frame_;
}

}  // namespace kiru
