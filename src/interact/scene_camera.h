#pragma once

#include <optional>

#include "engine/anim/tween.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace kiru {

class AbsKiruScene;
class Camera;

// The camera that looks at the venues, `SceneCam()`: it pans after the finger, and dips when the drawer
// opens. The UI camera goes wherever it goes.
class SceneCamera : public Object {
 public:
  // How far inside its range the camera settles after a swipe, and stays while a drag scrolls it.
  static constexpr float DRAG_OUTOFBORDER_RANGE = 1.2f;

  void Init(Ref<Camera> camera);
  Ref<Camera> KiruCam() const { return camera_; }
  // Jumps to the venue's starting view and takes over its range.
  void Frame(const AbsKiruScene& scene);

  // Aims `delta` pixels of finger movement away from where the camera is now, `inset` units inside its range.
  // A finger that moves right moves the camera left.
  void MoveCamera(Vec2 delta, float inset);
  // What one move of a dragging finger did to the camera.
  struct EdgeScroll {
    bool ifLeft = false;  // The finger is left of the bands' inside.
    // Pixels into the band, and the step handed to MoveCamera; unset when the finger is outside both bands.
    std::optional<float> outofBorderDelta;
    std::optional<Vec2> simulateCamVec;
  };
  // Pans while a dragging finger is near either side of the screen, the faster the nearer.
  EdgeScroll ScrollAtEdge(float fingerX);
  // Goes there at once, as far as the range allows.
  void JumpTo(float x);
  float TargetCamPosX() const { return targetX_; }
  Vec2 CameraAdaptRealRange() const { return range_; }

  // How far the camera has dipped, or is about to.
  float MoveOffset() const { return moveOffset_; }
  // The dip under the open drawer.
  float SceneMoveOffset() const;
  // Screen pixels a world unit.
  float DragMoveRatio() const;
  // How much wider or narrower than 16:9 the view is on each side, in world units.
  static float ScreenAdaptOffsetRatio();
  static Vec2 ScreenAdaptRangeOffset() { return Vec2(-1, 1) * ScreenAdaptOffsetRatio(); }

  void ChangeScreenOrientationHandle(int orientation);

 private:
  void Follow();
  void MoveKiruScene(bool up);

  Ref<Camera> camera_;
  Vec2 range_{0};
  float targetX_ = 0;
  float lastFrameX_ = 0;
  float velocity_ = 0.1f;
  float OriginCamOffsetY = 0;
  float moveOffset_ = 0;
  Tween SceneTweener;
};

SceneCamera& SceneCam();

}  // namespace kiru
