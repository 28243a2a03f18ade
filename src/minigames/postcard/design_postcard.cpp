/*
 * Maps each pointer id to the sticker it drags. Stickers come in through the strips' signal or by
 * a press on one already laid down, and both ways lead to Hold. Each frame OnUpdate polls the
 * touches, moves the held stickers and, when a touch ends, hands its sticker to Release, which
 * keeps or destroys it by its position. All of this relies on the camera and the card area that
 * OnStart finds.
 */
#include "minigames/postcard/design_postcard.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/sprite.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/pointer_trigger.h"
#include "engine/ui/ui_rect.h"
#include "framework/audio/audio_module.h"
#include "framework/events/game_event_dispatcher.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/postcard/design_post_list.h"

namespace kiru {
namespace {

constexpr SoundId kStickerSound{21001};
constexpr const char* kCardCameraName = "postCardCam";
constexpr const char* kContentPath = "postCard/content";
constexpr const char* kBackgroundPath = "postCard/bg";
// Half the canvas's height in canvas units, for a camera whose view is that canvas.
constexpr float kHalfCanvasHeight = 540;

bool IsOver(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

// Looks at the scene's root nodes only, so the camera must not be nested under another node.
Ref<Camera> CameraNamed(const Scene& scene, std::string_view name) {
  for (const Ref<Node>& root : scene.Roots()) {
    if (root->Name() == name) return root->Require<Camera>();
  }
  Fail("the postcard scene has no {}", name);
}

// The screen pixels that a rectangle covers, as seen through the camera, cut to the camera's target.
PixelRect ScreenRectOf(const UiRect& rect, const Camera& camera) {
  const Rect local = rect.LocalRect();
  const Node& node = rect.GetNode();
  const auto screen = [&](Vec2 corner) { return camera.WorldToScreen(Vec2(node.ToWorld(Vec3(corner, 0)))); };
  // The node's position serves as the middle, which holds for a rectangle whose node sits at its
  // centre. The corners above give only the size.
  const Vec2 centre = camera.WorldToScreen(Vec2(node.Position()));
  const Vec2 size{screen({local.max.x, local.max.y}).x - screen(local.min).x,
                  screen({local.min.x, local.max.y}).y - screen(local.min).y};
  const Vec2 origin = centre - size / 2.0f;
  const Vec2 target = camera.TargetSize();
  const Vec2 low = glm::max(origin, Vec2(0));
  const Vec2 high = glm::min(origin + size, target);
  // A rectangle wholly off the target has high below low, and is cut to an empty size here. A span
  // from -50 to 750 on a target 600 wide keeps 0 to 600.
  const Vec2 kept = glm::max(high - low, Vec2(0));
  // Rounding down both corner and size keeps the result inside the target: 10.6 to 20.4 becomes 10
  // with a width of 9.
  const int width = static_cast<int>(std::floor(kept.x));
  const int height = static_cast<int>(std::floor(kept.y));
  return {static_cast<int>(low.x), static_cast<int>(low.y), width, height};
}

}  // namespace

void DesignPostcard::OnStart() {
  fingerOffset = {0, 1};
  DesignPostList::OnElementSelected().Add(this, &DesignPostcard::OnImagePicked);
  dragDict.Clear();
  ca = CameraNamed(*GetNode().GetScene(), kCardCameraName);
  content = GetNode().Require(kContentPath);
  GetNode().Require<Button>("btn_done")->onClick.Add(this, &DesignPostcard::OnDone);
  GetNode().Require<Button>("btn_back")->onClick.Add(this, &DesignPostcard::DoBack);

  // An orthographic size is half the view's height in world units. With a size of 5, a card 1080
  // canvas units high comes to 1080 / 540 * 5 = 10 world units.
  const Vec2 size = content->Require<UiRect>()->Size() / kHalfCanvasHeight * ca->OrthographicSize();
  // Measured once, so the card must keep its place and size while stickers are dropped on it.
  zone = Rect::FromCenter(Vec2(content->Position()), size);
  Log("postcard zone ({}, {}) to ({}, {})", zone.min.x, zone.min.y, zone.max.x, zone.max.y);
}

void DesignPostcard::OnImagePicked(Ref<Image> image, Vec2 position, int pointerID) {
  Audio().PlaySound(kStickerSound);
  const Ref<Node> sticker = Node::Make("ele", Ref<Node>(&GetNode()));
  // The same offset as in OnUpdate, so that the sticker does not jump when the finger first moves.
  sticker->SetPosition(Vec3(position + fingerOffset, 0));
  sticker->SetLocalScale(1);
  sticker->Add<Image>()->SetSpriteAtNativeSize(image->GetSprite());
  // Lets a sticker that lies on the card be picked up again.
  sticker->Add<PointerTrigger>()
      ->On(PointerAction::Down)
      .Add(this, [this, sticker](const PointerEvent& event) { OnElementPicked(sticker, event); });
  selectedItem = sticker;
  Hold(pointerID, sticker);
}

void DesignPostcard::OnElementPicked(Ref<Node> sticker, const PointerEvent& event) {
  // Taken out of the card's content while it is dragged; Release puts it back if it ends up there.
  sticker->SetParent(Ref<Node>(&GetNode()));
  Hold(DesignPointerId(event), sticker);
}

void DesignPostcard::Hold(int pointerID, Ref<Node> sticker) {
  // A sticker follows one finger only, so that a second finger on it leaves nothing behind.
  for (const int other : dragDict.Keys()) {
    if (other != pointerID && dragDict[other] == sticker) dragDict.Remove(other);
  }
  // The former sticker is dropped where it is, as if its finger had lifted. Pressing the same
  // sticker again must not drop it, hence the second test.
  if (const Ref<Node> held = dragDict.ValueOr(pointerID); held && held != sticker) Release(held);
  dragDict[pointerID] = sticker;
}

void DesignPostcard::Release(Ref<Node> sticker) {
  if (!sticker) return;
  // The sticker's own point decides, not the finger's. With an offset of 1 upwards, a finger half
  // a unit below the card's lower edge still leaves its sticker on the card.
  if (zone.Contains(Vec2(sticker->Position()))) {
    sticker->SetParent(content);
  } else {
    sticker->Destroy();
  }
}

void DesignPostcard::OnUpdate() {
  PollTouches();
  for (const VTouch& touch : VTouches) {
    if (touch.Phase == TouchPhase::Began) continue;
    const Ref<Node> sticker = dragDict.ValueOr(touch.TouchIndex);
    if (!sticker) continue;
    sticker->SetPosition(Vec3(ca->ScreenToWorld(Vec2(touch.Position)) + fingerOffset, 0));
    if (IsOver(touch.Phase)) {
      // Removed first, so that the map never refers to a sticker that Release has destroyed.
      dragDict.Remove(touch.TouchIndex);
      Release(sticker);
    }
  }
}

void DesignPostcard::PollTouches() {
  const Input& input = Global<Input>();
  const std::span<const Touch> fingers = input.Touches();
  // With no fingers, or more than the limit, the mouse decides what this frame's touches are.
  if (!fingers.empty() && fingers.size() <= CTouchManager::kMostTouches) {
    VTouches.assign(fingers.begin(), fingers.end());
    return;
  }
  using enum MouseButton;
  // Stays set after the press, so that later frames go on polling the mouse until no button is in
  // use.
  if (input.MouseWentDown(Left) || input.MouseWentDown(Right)) hasMouseTouch = true;
  VTouches.clear();
  if (!hasMouseTouch) return;
  // A control that was pressed keeps the mouse to itself.
  if (Pointers().Selected()) {
    hasMouseTouch = false;
    return;
  }
  VTouches = {leftMouse.Poll(), rightMouse.Poll()};
  const bool anyButton =
      input.MouseHeld(Left) || input.MouseHeld(Right) || input.MouseWentUp(Left) || input.MouseWentUp(Right);
  // The frame of a release still counts as use, so its touches reach OnUpdate and the sticker can
  // be let go. The list is emptied in the frame after it.
  if (!anyButton) {
    hasMouseTouch = false;
    VTouches.clear();
  }
}

void DesignPostcard::OnDone() {
  // Another press starts no second capture while the handle is set.
  if (!capture) capture = StartRoutine(*this, CaptureRoutine());
}

void DesignPostcard::DoBack() { MiniGameManager::Instance().ClosePostCardGame(); }

Routine DesignPostcard::CaptureRoutine() {
  co_await EndOfFrame{};
  ca->Render();
  const PixelRect rect = ScreenRectOf(*GetNode().Require<UiRect>(kBackgroundPath), *ca);
  // An empty area sends no picture, but the game closes all the same.
  if (rect.width > 0 && rect.height > 0) {
    Events().Dispatch<QTRGameEvent::GENERATE_NEW_POSTCARD>(ca->Capture(rect));
  }
  MiniGameManager::Instance().ClosePostCardGame();
}

}  // namespace kiru
