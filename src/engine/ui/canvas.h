#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/with_rect.h"

namespace kiru {

class Camera;
struct UiHit;

// Draws the graphics on and below its node as one item of the drawing order, parents first and siblings in
// order. Renderers among them (sprites, armatures, particles, inner canvases) are drawn in their turn as
// well, unless they have a sorting layer or order of their own.
//
// With a camera it covers that camera's view and goes where it goes; other cameras do not show it, except
// offscreen ones. With none it stays where its node is, like any other thing in the world.
class Canvas final : public WithRect<Renderer> {
 public:
  // Its own, or that of the canvas it lies in.
  Ref<Camera> GetCamera() const;
  void SetCamera(Ref<Camera> camera);
  // Takes the camera's place and size. It happens by itself before each drawing.
  void Fit();

  bool ShowsTo(const Camera& camera) const override;
  void ClaimGuests() override;
  void Draw(Painter& painter) override;
  void Describe(Fields& fields) override;

  // For the engine.
  static void FitAll();
  static std::vector<UiHit> RayCastAll(Vec2 screenPoint);

 private:
  void SetUp() override;
  void OnEnable() override;
  void OnDisable() override;
  Ref<Canvas> Outer() const;
  Ref<Camera> PointerCamera() const;

  Ref<Camera> camera_;
  ListSlot canvasSlot_;
};

// Beside a canvas with a camera: makes the canvas as wide, or as high, as a reference size. Without a scaler
// a canvas unit is a pixel of the logical screen.
class CanvasScaler final : public Component {
 public:
  Vec2 ReferenceSize() const { return reference_; }
  // 0 matches the width, 1 the height.
  float Match() const { return match_; }
  void SetMatch(float match);
  float PixelsPerCanvasUnit(Vec2 viewPixels) const;

  void Describe(Fields& fields) override;

 private:
  Vec2 reference_{1920, 1080};
  float match_ = 0;
};

}  // namespace kiru
