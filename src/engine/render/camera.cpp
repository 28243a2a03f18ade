/*
 * Maps between screen pixels, a view square from -1 to 1 and the world, and takes pictures of what
 * a camera sees. The conversions all start from PixelViewport and ViewToWorld, which are worked
 * out afresh on each call, so a moved node or resized screen shows at once. Cameras register
 * themselves in a global list, which Main searches.
 */
#include "engine/render/camera.h"

#include "engine/assets/fields.h"
#include "engine/assets/sprite.h"
#include "engine/core/screen.h"
#include "engine/render/affine.h"
#include "engine/render/graphics.h"
#include "engine/scene/node.h"

namespace kiru {
namespace {

constexpr std::string_view kMainTag = "MainCamera";

// Cameras join when they are set up, so that every creation callback of their scene can find them.
struct Cameras {
  std::vector<Ref<Camera>> all;
};

}  // namespace

Ref<Camera> Camera::Main() {
  // Searched from the back because SetUp appends, so the newest match wins.
  const auto found = std::find_if(All().rbegin(), All().rend(), [](const Ref<Camera>& camera) {
    return camera && camera->IsEnabled() && camera->GetNode().IsActiveInHierarchy() &&
           camera->GetNode().Tag() == kMainTag;
  });
  return found == All().rend() ? nullptr : *found;
}

const std::vector<Ref<Camera>>& Camera::All() { return Global<Cameras>().all; }

void Camera::SetUp() {
  auto& all = Global<Cameras>().all;
  // Handles of destroyed cameras are cleared out only here, so between set-ups the list may hold
  // empty ones.
  std::erase_if(all, [](const Ref<Camera>& camera) { return !camera; });
  all.emplace_back(this);
}

Rect Camera::PixelViewport() const {
  const Vec2 whole = TargetSize();
  return {viewport_.min * whole, viewport_.max * whole};
}

float Camera::Aspect() const {
  const Vec2 size = PixelViewport().Size();
  return size.y > 0 ? size.x / size.y : 1;
}

Affine Camera::ViewToWorld() const {
  // The scale is half the view's width and height: size 5.4 on a 1920 by 1080 viewport gives 9.6
  // by 5.4 units.
  return Affine::From(GetNode().Position(), GetNode().Rotation(), {size_ * Aspect(), size_});
}

Affine Camera::WorldToView() const { return ViewToWorld().Inverse(); }
Rect Camera::WorldView() const { return ViewToWorld().Bounds({{-1, -1}, {1, 1}}); }

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
  const Rect pixels = PixelViewport();
  // At 1920 pixels wide, the right edge is 960 from the centre and becomes 1. The floor of one
  // pixel avoids dividing by zero in an empty viewport.
  return ViewToWorld() * ((pixel - pixels.Center()) * 2.0f / glm::max(pixels.Size(), 1.0f));
}

Vec3 Camera::ScreenToWorld(Vec3 pixel) const {
  return {ScreenToWorld(Vec2(pixel)), GetNode().Position().z + pixel.z};
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
  const Rect pixels = PixelViewport();
  // The node's position is already subtracted, so only the axes apply. A view of size zero has no
  // inverse, and every point then lands on the viewport's centre.
  const Vec2 inView = WorldToView().Direction(world - Vec2(GetNode().Position()));
  return pixels.Center() + inView * pixels.Size() / 2.0f;
}

// A given size counts only while the camera is offscreen.
Vec2 Camera::TargetSize() const { return offscreen_ && targetSize_ ? *targetSize_ : Screen().Size(); }

Ref<Texture> Camera::Target() {
  // One clear pixel stands in until the first picture.
  if (!target_) target_ = Create<Texture>(TransparentBitmap(1, 1));
  return target_;
}

void Camera::Render() { Target()->SetPixels(Snapshot()); }
Bitmap Camera::Snapshot() const { return Global<Graphics>().Snapshot(*this); }
Ref<Sprite> Camera::Capture(const PixelRect& rect) const {
  // The result keeps the size of the rect even where it reaches past the snapshot, as Crop leaves
  // that part transparent.
  return Sprite::FromBitmap(Crop(Snapshot(), rect));
}

void Camera::Describe(Fields& fields) {
  fields("size", size_);
  fields("depth", depth_);
  fields("layers", layers_);
  fields("viewport", viewport_);
  fields("background", background_);
  fields("offscreen", offscreen_);
  fields("targetSize", targetSize_);
}

}  // namespace kiru
