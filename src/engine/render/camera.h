#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmaps.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace kiru {

class Sprite;
struct Affine;

// An orthographic view centred on its node. It follows the node's position and rotation, not its scale, and
// sees every z. Conversions and rendering on demand work while it is inactive too.
class Camera final : public Component {
 public:
  // The newest enabled camera on an active node tagged "MainCamera"; empty when there is none.
  static Ref<Camera> Main();
  // Active or not, oldest first. Some handles may be empty.
  static const std::vector<Ref<Camera>>& All();

  // Half the height of the view, in world units.
  float OrthographicSize() const { return size_; }
  void SetOrthographicSize(float size) { size_ = size; }
  // Cameras draw in rising depth.
  float Depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  LayerMask Layers() const { return layers_; }
  void SetLayers(LayerMask layers) { layers_ = layers; }
  // In fractions of the screen or the target, from the bottom left.
  const Rect& Viewport() const { return viewport_; }
  void SetViewport(const Rect& viewport) { viewport_ = viewport; }
  // What the viewport is cleared to. With none, the camera draws over the cameras before it.
  std::optional<Color> Background() const { return background_; }
  void SetBackground(std::optional<Color> color) { background_ = color; }

  // The viewport in pixels of the screen or the target.
  Rect PixelViewport() const;
  float Aspect() const;
  // The upright box round what it sees.
  Rect WorldView() const;
  // Takes what it sees to the square from (-1, -1) to (1, 1).
  Affine WorldToView() const;

  Vec2 ScreenToWorld(Vec2 pixel) const;
  // z is the distance in front of the camera.
  Vec3 ScreenToWorld(Vec3 pixel) const;
  Vec2 WorldToScreen(Vec2 world) const;

  // --- Pictures

  // An offscreen camera draws into its target instead of onto the screen: when asked to, and in each frame
  // that shows the target while the camera is active.
  bool IsOffscreen() const { return offscreen_; }
  void SetOffscreen(bool offscreen) { offscreen_ = offscreen; }
  // In pixels. The target is as large as the screen unless it is given a size.
  Vec2 TargetSize() const;
  void SetTargetSize(std::optional<Vec2> pixels) { targetSize_ = pixels; }
  // Ends with the camera.
  Ref<Texture> Target();
  // Draws into the target now.
  void Render();
  // What the camera sees now, canvases included, at the size of its target.
  Bitmap Snapshot() const;
  // A piece of a snapshot, at 100 pixels a unit with its pivot in the middle. It lasts until its Destroy.
  Ref<Sprite> Capture(const PixelRect& rect) const;

  void Describe(Fields& fields) override;

 private:
  void SetUp() override;
  void OnRemove() override { target_.reset(); }
  Affine ViewToWorld() const;

  float size_ = 5.4f;
  float depth_ = 0;
  LayerMask layers_;
  Rect viewport_{{0, 0}, {1, 1}};
  std::optional<Color> background_;
  bool offscreen_ = false;
  std::optional<Vec2> targetSize_;
  Owned<Texture> target_;
};

}  // namespace kiru
