/*
 * Puts one template on a stage of its own, plays an animation on it if asked, runs a frame and
 * then makes a camera that fits it. The stage stays inactive while the template is built and its
 * scripts are removed, and is switched on only after that. Measuring comes last, since the bounds
 * are those of the parts as they stand after the frame.
 */
#include "drive/show.h"

#include "drive/target.h"
#include "engine/anim/animator.h"
#include "engine/anim/armature.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/script.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"

namespace kiru {
namespace {

// Darker than paper, so that white parts show.
constexpr Color kGround = Color::Hex(0xDDE3E8);
constexpr float kMargin = 1.15f;
// Bounds are measured after a single frame, and an animation may move parts beyond them later.
constexpr float kMarginForAnimation = 1.5f;
// A crumb is not blown up into a blur.
constexpr float kSmallestCameraSize = 1.8f;

// A canvas that is already scaled into the world stands by itself.
bool NeedsCanvas(const Node& root) {
  return root.Get<UiRect>() && (!root.Get<Canvas>() || root.LocalScale().x == 1);
}

// Sizes the stage in screen pixels and scales it down, so that kPixelsPerUnit pixels take up one
// world unit.
void MakeScreenCanvas(Node& stage) {
  stage.SetLocalScale(1 / kPixelsPerUnit);
  stage.GetOrAdd<UiRect>()->SetSize(Screen().Size());
  stage.Add<Canvas>();
}

// A camera that is disabled or draws offscreen does not count, as it would leave the screen
// without a view of the template.
bool HasOwnCamera(const Node& root) {
  return std::ranges::any_of(root.GetAllInChildren<Camera>(), [](const Ref<Camera>& camera) {
    return camera->IsEnabled() && !camera->IsOffscreen();
  });
}

// PictureBounds covers renderers only, so the rectangles of UI graphics are added here.
Rect VisibleBounds(Node& root) {
  Rect bounds = PictureBounds(root);
  for (const Ref<Graphic>& graphic : root.GetAllInChildren<Graphic>()) {
    bounds = bounds.Union(graphic->GetNode().Require<UiRect>()->WorldRect());
  }
  return bounds;
}

void Frame(const Rect& bounds, float margin) {
  const Ref<Node> node = Node::Make("camera");
  node->SetXY(bounds.Center());
  const Ref<Camera> camera = node->Add<Camera>();
  camera->SetBackground(kGround);
  const Vec2 half = bounds.Size() / 2.0f * margin;
  // The size is half the height in view, so half the width is divided by the aspect to compare
  // with it. Bounds of 8 by 4 with margin 1.15 have halves of 4.6 and 2.3; at an aspect of 1.6 the
  // width needs 2.875, and that wins.
  camera->SetOrthographicSize(std::max({half.y, half.x / camera->Aspect(), kSmallestCameraSize}));
}

// Plays the name on everything that can animate, and is content if one of them has it. An animator
// is asked for its state after Play, to see whether the name was taken up.
void Animate(Node& root, const std::string& animation) {
  bool found = false;
  for (const Ref<Armature>& armature : root.GetAllInChildren<Armature>()) {
    armature->Play(animation, Armature::kEndless);
    found |= armature->HasAnimation(animation);
  }
  for (const Ref<Animator>& animator : root.GetAllInChildren<Animator>()) {
    animator->Play(animation);
    found |= animator->StateName() == animation;
  }
  if (!found) Fail("nothing in '{}' has the animation '{}'", root.Name(), animation);
}

}  // namespace

Ref<Node> ShowTemplate(const std::string& path, const std::string& animation, const Action& step) {
  const Ref<Template> source = Assets().Require<Template>(path);
  const Ref<Node> stage = Node::Make("stage");
  stage->SetActive(false);
  if (NeedsCanvas(source->Root())) MakeScreenCanvas(*stage);

  // The game's scripts expect the rest of it around them, so they go before they wake.
  const Ref<Node> shown = source->Instantiate(stage);
  for (const Ref<Script>& script : shown->GetAllInChildren<Script>(Include::Inactive)) {
    // Controls and scroll views are kept, as they belong to the engine's UI and not to the game.
    if (!script.As<Control>() && !script.As<ScrollView>()) script->Destroy();
  }
  // The template's root may itself be inactive. Nothing wakes until the stage is switched on too.
  shown->SetActive(true);
  stage->SetActive(true);
  if (!animation.empty()) Animate(*shown, animation);
  step();

  if (HasOwnCamera(*shown)) return shown;
  const Ref<UiRect> screen = stage->Get<UiRect>();
  // The stage has a UiRect only if it was made a canvas, and then the template has one as well. A
  // template that fills the screen both ways is shown exactly as the screen would, without a
  // margin.
  if (screen && glm::all(glm::greaterThanEqual(shown->Get<UiRect>()->Size(), screen->Size()))) {
    Frame(screen->WorldRect(), 1);
  } else {
    Frame(VisibleBounds(*shown), animation.empty() ? kMargin : kMarginForAnimation);
  }
  return shown;
}

}  // namespace kiru
