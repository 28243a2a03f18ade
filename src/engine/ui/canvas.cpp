/*
 * Fits canvases to their cameras and finds what lies under a screen point. Fit sizes the rectangle
 * in canvas units, then scales and moves the node to fill the view, with CanvasScaler choosing the
 * unit. Painting, claiming and hit testing go to the canvas walk, while the list of active
 * canvases serves FitAll and RayCastAll.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/pointer_events.h"

namespace kiru {
namespace {

using ActiveCanvases = ActiveList<Canvas>;

}  // namespace

Ref<Camera> Canvas::GetCamera() const {
  if (camera_) return camera_;
  const Ref<Canvas> outer = Outer();
  return outer ? outer->GetCamera() : nullptr;
}

void Canvas::SetCamera(Ref<Camera> camera) {
  camera_ = camera;
  Fit();
}

void Canvas::Fit() {
  // Only a camera of its own counts here; an inner canvas that borrows one keeps its place in the
  // outer canvas.
  if (!camera_) return;
  const Vec2 pixels = camera_->PixelViewport().Size();
  if (pixels.x <= 0 || pixels.y <= 0) return;
  Node& node = GetNode();
  const Ref<CanvasScaler> scaler = node.Get<CanvasScaler>();
  const Vec2 size = scaler && scaler->IsEnabled() ? pixels / scaler->PixelsPerCanvasUnit(pixels) : pixels;
  const float parentScale = node.Parent() ? node.Parent()->WorldScale().y : 1;
  GetRect().SetSize(size);
  // The view is twice the orthographic size high. With size 5 and 1080 canvas units, a unit is 10
  // / 1080 of the world, divided by the parent's scale because the local scale multiplies it.
  if (parentScale != 0) node.SetLocalScale(2 * camera_->OrthographicSize() / size.y / parentScale);
  node.SetXY(camera_->GetNode().Position());
}

bool Canvas::ShowsTo(const Camera& camera) const {
  const Ref<Camera> own = GetCamera();
  return own && !camera.IsOffscreen() ? own == &camera : Renderer::ShowsTo(camera);
}

void Canvas::ClaimGuests() { ClaimCanvasGuests(*this); }

void Canvas::Draw(Painter& painter) { PaintCanvas(*this, painter); }

void Canvas::Describe(Fields& fields) {
  fields("camera", camera_);
  Renderer::Describe(fields);
}

void Canvas::FitAll() { Global<ActiveCanvases>().ForEach(std::mem_fn(&Canvas::Fit)); }

std::vector<UiHit> Canvas::RayCastAll(Vec2 screenPoint) {
  struct Seen {
    Canvas* canvas;
    Ref<Camera> camera;
  };
  std::vector<Seen> seen;
  Global<ActiveCanvases>().ForEach([&](Canvas& canvas) {
    canvas.Fit();
    // A canvas drawn in turn is reached by the walk of the outer one, and would otherwise be hit
    // twice.
    const Ref<Camera> camera = IsDrawnInTurn(canvas) ? nullptr : canvas.PointerCamera();
    if (camera && camera->PixelViewport().Contains(screenPoint)) seen.push_back({&canvas, camera});
  });
  std::ranges::sort(seen, {},
                    [](const Seen& s) { return std::pair(s.camera->Depth(), s.canvas->GetSortKey()); });

  std::vector<UiHit> hits;
  for (const auto& [canvas, camera] : seen) {
    for (const Ref<Node>& target : CanvasTargetsAt(*canvas, camera->ScreenToWorld(screenPoint))) {
      hits.push_back({target, camera});
    }
  }
  // Canvases were sorted back to front and each lists its targets in that order, so one reversal
  // puts the frontmost hit first.
  std::ranges::reverse(hits);
  return hits;
}

void Canvas::SetUp() {
  WithRect::SetUp();
  Fit();
}

void Canvas::OnEnable() {
  Renderer::OnEnable();
  Global<ActiveCanvases>().Add(*this, canvasSlot_);
  Fit();
}

void Canvas::OnDisable() {
  Global<ActiveCanvases>().Remove(canvasSlot_);
  Renderer::OnDisable();
}

Ref<Canvas> Canvas::Outer() const {
  const Ref<Node> parent = GetNode().Parent();
  return parent ? parent->GetInParents<Canvas>() : nullptr;
}

// The last camera to draw it on the screen.
Ref<Camera> Canvas::PointerCamera() const {
  Ref<Camera> top;
  for (const Ref<Camera>& camera : Camera::All()) {
    if (!camera || !camera->IsActiveAndEnabled() || camera->IsOffscreen() || !ShowsTo(*camera)) continue;
    // At equal depths the later camera in the list wins.
    if (!top || camera->Depth() >= top->Depth()) top = camera;
  }
  return top;
}

void CanvasScaler::SetMatch(float match) {
  match_ = match;
  if (const Ref<Canvas> canvas = GetNode().Get<Canvas>()) canvas->Fit();
}

float CanvasScaler::PixelsPerCanvasUnit(Vec2 viewPixels) const {
  const Vec2 ratio = viewPixels / reference_;
  // A weighted geometric mean of the two ratios. A 1920 by 540 view against 1920 by 1080 has
  // ratios 1 and 0.5: match 0 gives 1, match 1 gives 0.5 and so a canvas 1080 high, and match 0.5
  // gives about 0.71.
  return std::pow(ratio.x, 1 - match_) * std::pow(ratio.y, match_);
}

void CanvasScaler::Describe(Fields& fields) {
  fields("size", reference_);
  fields("match", match_);
}

}  // namespace kiru
