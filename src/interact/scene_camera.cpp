/*
 * Pans the venue camera along x and dips it along y. Finger movement and edge scrolling only set a
 * target x; Follow eases the camera towards it on the hub's updates and takes the UI camera along.
 * Init must come first because it stores the camera, and Frame supplies the range that pans are
 * clamped to. The dip is a separate tween on y, which Follow leaves as it finds it.
 */
#include "interact/scene_camera.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "framework/app/game_config.h"
#include "framework/events/game_event_dispatcher.h"
#include "framework/panels/gui_module.h"
#include "framework/time/frame_hub.h"
#include "interact/model/kiru_scene.h"

namespace kiru {
namespace {

constexpr float CAM_MOVE_SMOOTH_TIME = 0.15f;
constexpr float CAM_MOVE_RATIO = 0.12f;            // World units a pixel.
constexpr float VIEWPORT_BORDER_THRESHOULD = 300;  // Pixels.
constexpr float CAM_INBORDER_MOVE_VELOCITY = 0.03f;
constexpr float CAM_INBORDER_ACCELERATE = 0.25f;
constexpr float kDrawerDip = 121;  // Canvas units.
constexpr float kDipSeconds = 0.2f;
constexpr int kLandscapeLeft = 3;
constexpr int kLandscapeRight = 4;

}  // namespace

SceneCamera& SceneCam() { return Global<SceneCamera>(); }

void SceneCamera::Init(Ref<Camera> camera) {
  camera_ = camera;
  OriginCamOffsetY = camera->GetNode().LocalPosition().y;
  Hub().OnUpdate.Add(this, &SceneCamera::Follow);
  Events().AddEventListener<EGameEvent::KIRUSCENE_MOVE_UP>(this, [this] { MoveKiruScene(true); });
  Events().AddEventListener<EGameEvent::KIRUSCENE_MOVE_DOWN>(this, [this] { MoveKiruScene(false); });
}

void SceneCamera::Frame(const AbsKiruScene& scene) {
  const SceneCameraSetUp setUp = scene.InitSceneCamera(*camera_);
  range_ = setUp.camRealMoveRange;
  JumpTo(setUp.position.x);
}

void SceneCamera::JumpTo(float x) {
  // Target and last position are set together and the velocity is dropped, so Follow has nothing
  // left to ease after the jump.
  targetX_ = lastFrameX_ = std::clamp(x, range_.x, range_.y);
  velocity_ = 0;
  Node& node = camera_->GetNode();
  node.SetLocalXY({targetX_, node.LocalPosition().y});
}

void SceneCamera::MoveCamera(Vec2 delta, float inset) {
  float left = range_.x + inset, right = range_.y - inset;
  // An inset of more than half the range would swap the limits, which std::clamp does not allow.
  // For a range of -1 to 1 and an inset of 1.2 they would be 0.2 and -0.2, so both become 0.
  if (left > right) left = right = (range_.x + range_.y) / 2;
  targetX_ = std::clamp(lastFrameX_ - delta.x * CAM_MOVE_RATIO, left, right);
}

SceneCamera::EdgeScroll SceneCamera::ScrollAtEdge(float fingerX) {
  EdgeScroll scroll{.ifLeft = fingerX < VIEWPORT_BORDER_THRESHOULD};
  const float depth = VIEWPORT_BORDER_THRESHOULD - (scroll.ifLeft ? fingerX : Screen().Size().x - fingerX);
  if (depth <= 0) return scroll;
  // At a depth of 150 pixels this is 0.5 * 0.25 + 0.03 = 0.155, and at the very edge of the screen
  // 0.28.
  const float step =
      depth / VIEWPORT_BORDER_THRESHOULD * CAM_INBORDER_ACCELERATE + CAM_INBORDER_MOVE_VELOCITY;
  scroll.outofBorderDelta = depth;
  scroll.simulateCamVec = Vec2((scroll.ifLeft ? step : -step) * DragMoveRatio(), 0);
  MoveCamera(*scroll.simulateCamVec, DRAG_OUTOFBORDER_RANGE);
  return scroll;
}

float SceneCamera::SceneMoveOffset() const { return Gui().CanvasTransform()->LocalScale().x * kDrawerDip; }

// The orthographic size is half the height of the view: 1080 pixels at size 5.4 give 100 pixels a
// unit.
float SceneCamera::DragMoveRatio() const { return Screen().Size().y / camera_->OrthographicSize() / 2; }

float SceneCamera::ScreenAdaptOffsetRatio() {
  const Vec2 standard = GameConfig::StandardScreenResolution;
  return std::abs(standard.x - standard.y * Screen().Aspect()) / 2 / kPixelsPerUnit;
}

void SceneCamera::ChangeScreenOrientationHandle(int orientation) {
  if (orientation == kLandscapeRight) camera_->SetViewport(Gui().LandScapeRightRect());
  if (orientation == kLandscapeLeft) camera_->SetViewport(Gui().LandScapeLeftRect());
}

void SceneCamera::Follow() {
  Node& node = camera_->GetNode();
  const Vec3 position = node.LocalPosition();
  // Kept from before this step, because MoveCamera counts its delta from here and not from the
  // target.
  lastFrameX_ = position.x;
  node.SetLocalXY(
      {SmoothDamp(position.x, targetX_, velocity_, CAM_MOVE_SMOOTH_TIME, Time().Delta()), position.y});
  Gui().UICamera()->GetNode().SetPosition(node.Position());
}

void SceneCamera::MoveKiruScene(bool up) {
  // Otherwise a drawer that is toggled halfway would leave two tweens pulling at the same y.
  SceneTweener.Kill();
  moveOffset_ = OriginCamOffsetY + (up ? SceneMoveOffset() : 0);
  Log("scene camera dips to {}", moveOffset_);
  SceneTweener = TweenLocalY(camera_->GetNode(), -moveOffset_, kDipSeconds).SetOwner(this);
}

}  // namespace kiru
