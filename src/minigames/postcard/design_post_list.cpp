/*
 * Offers stickers to pick, in one of two ways that OnStart chooses. Without a ClipMask, a press on
 * a child raises the selection at once. With one, the children form an endless strip:
 * OnContainerDown records each press, and OnUpdate matches the records with the fingers still
 * down, then picks a sticker or scrolls. Once no record is left, the strip coasts on at its last
 * speed.
 */
#include "minigames/postcard/design_post_list.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/pointer_trigger.h"
#include "engine/ui/ui_rect.h"

namespace kiru {
namespace {

// Beyond the strip's ends, so that a sticker leaves the mask before it wraps round.
constexpr float kWrapMargin = 120;
constexpr float kPullUp = 100;      // local units upwards that take a sticker off the strip
constexpr float kScrollAway = 100;  // local units sideways after which the finger scrolls instead
constexpr float kHoldSeconds = 2;
constexpr float kCoastKept = 0.9f;
constexpr float kCoastStop = 10;  // local units a frame

// One signal shared by all the lists, kept in a type of its own so that Global can find it.
struct Selections {
  DesignPostList::Selection signal;
};

}  // namespace

// For the mouse, the left button is 0 and otherwise 1. CurrentTouches uses the same numbers, and
// OnUpdate finds a press again only if they agree.
int DesignPointerId(const PointerEvent& event) {
  const Input& input = Global<Input>();
  if (!input.Touches().empty()) return event.pointerId;
  return input.MouseHeld(MouseButton::Left) ? 0 : 1;
}

DesignPostList::Selection& DesignPostList::OnElementSelected() { return Global<Selections>().signal; }

void DesignPostList::Describe(Fields& fields) { fields("camera", ca); }

void DesignPostList::OnStart() {
  slideEnabled = false;
  speed = 0;
  if (!ca) ca = Camera::Main();

  if (!GetNode().Get<ClipMask>()) {
    for (const Ref<Node>& child : GetNode().Children()) {
      const Ref<Image> image = child->Require<Image>();
      child->GetOrAdd<PointerTrigger>()
          ->On(PointerAction::Down)
          .Add(this, [image](const PointerEvent& event) {
            OnElementSelected().Raise(image, Vec2(image->GetNode().Position()), DesignPointerId(event));
          });
    }
    // slideEnabled is still false, so OnUpdate does nothing for such a list.
    return;
  }

  slideEnabled = true;
  childs = GetNode().Children();
  // MoveStrip takes the front as the leftmost child and the back as the rightmost, so the order
  // must be right from the start.
  std::ranges::stable_sort(childs, {}, [](const Ref<Node>& child) { return child->LocalPosition().x; });
  GetNode().GetOrAdd<PointerTrigger>()->On(PointerAction::Down).Add(this, &DesignPostList::OnContainerDown);
  left = -GetNode().Require<UiRect>()->Size().x / 2 - kWrapMargin;
  right = kWrapMargin - left;
}

void DesignPostList::OnContainerDown(const PointerEvent& event) {
  // A new press stops a coasting strip.
  speed = 0;
  TouchData record{.TouchPointerId = DesignPointerId(event),
                   .lastPosition = ToLocal(event.position),
                   .stamp = Time().Now()};
  // The sticker under the finger, if it came down on one rather than between two.
  for (const UiHit& hit : Pointers().RayCast(event.position)) {
    if (std::ranges::count(childs, hit.node)) {
      record.relativeObj = hit.node;
      break;
    }
  }
  touchList.push_back(record);
}

void DesignPostList::OnUpdate() {
  if (!slideEnabled) return;
  const float frame = Time().Delta();

  if (touchList.empty()) {
    if (speed == 0) return;
    MoveStrip(speed * frame);
    // Nine tenths of the speed are kept each frame. At 60 frames a second, 1000 units a second
    // comes to 15 a frame after the first cut and 9.84 after the fifth, where the strip stops.
    speed = std::lerp(speed, 0.f, 1 - kCoastKept);
    MoveStrip(speed * frame);
    if (std::abs(speed) * frame < kCoastStop) speed = 0;
    return;
  }

  // Only records whose finger is still down are carried over, which is how a lifted finger is
  // noticed.
  std::vector<TouchData> tracked;
  for (const CurrentTouch& touch : CurrentTouches()) {
    const auto found = std::ranges::find(touchList, touch.id, &TouchData::TouchPointerId);
    if (found == touchList.end()) continue;
    TouchData record = *found;
    touchList.erase(found);
    if (record.relativeObj) {
      // A picked sticker's record is dropped, so that finger no longer moves the strip.
      if (PickIfPulled(record, touch.localPosition)) continue;
    } else {
      record.delta = touch.localPosition.x - record.lastPosition.x;
      record.lastPosition = touch.localPosition;
    }
    tracked.push_back(record);
  }
  touchList = std::move(tracked);

  // The finger that moved furthest leads, and movements are not added up: -12 and 5 move the strip
  // by -12.
  float dx = 0;
  for (const TouchData& record : touchList) {
    if (std::abs(record.delta) > std::abs(dx)) dx = record.delta;
  }
  if (dx != 0) MoveStrip(dx);
}

// For a record with a sticker, lastPosition is still the point of the press, so `moved` is the
// whole way since then. Pulling up is tested first: 120 up and 150 sideways picks the sticker
// instead of scrolling.
bool DesignPostList::PickIfPulled(TouchData& record, Vec2 at) {
  const Vec2 moved = at - record.lastPosition;
  const bool pulledUp = moved.y > kPullUp;
  const bool heldStill = std::abs(moved.x) < kScrollAway && Time().Now() - record.stamp > kHoldSeconds;
  if (pulledUp || heldStill) {
    if (const Ref<Image> image = record.relativeObj->Get<Image>()) {
      OnElementSelected().Raise(image, ToWorld(at), record.TouchPointerId);
    }
    // The press is over even when the node has no Image and nothing was raised.
    return true;
  }
  // Without a sticker the record scrolls from the next frame on, and its first step covers the
  // whole way since the press.
  if (std::abs(moved.x) > kScrollAway) record.relativeObj = {};
  return false;
}

void DesignPostList::MoveStrip(float dx) {
  // Stored in units a second, so that coasting can go on from the last movement.
  speed = dx / Time().Delta();
  for (const Ref<Node>& child : childs) {
    if (child) child->SetLocalPosition(child->LocalPosition() + Vec3(dx, 0, 0));
  }
  if (childs.size() < 2) return;
  // The child that has passed the end in the direction of travel moves to the other end, and the
  // rotation keeps `childs` in order from left to right. At most one child wraps in a call.
  if (dx > 0) {
    const Ref<Node> last = childs.back();
    if (last->LocalPosition().x <= right) return;
    const Vec3 at = last->LocalPosition();
    last->SetLocalPosition({childs.front()->LocalPosition().x - HGAP, at.y, at.z});
    std::ranges::rotate(childs, childs.end() - 1);
  } else {
    const Ref<Node> first = childs.front();
    if (first->LocalPosition().x >= left) return;
    const Vec3 at = first->LocalPosition();
    first->SetLocalPosition({childs.back()->LocalPosition().x + HGAP, at.y, at.z});
    std::ranges::rotate(childs, childs.begin() + 1);
  }
}

std::vector<DesignPostList::CurrentTouch> DesignPostList::CurrentTouches() const {
  const Input& input = Global<Input>();
  std::vector<CurrentTouch> touches;
  for (const Touch& touch : input.Touches()) touches.push_back({touch.id, ToLocal(touch.position)});
  // The mouse counts only while there is no touch.
  if (!touches.empty()) return touches;
  const Vec2 mouse = ToLocal(input.MousePosition());
  if (input.MouseHeld(MouseButton::Left)) touches.push_back({0, mouse});
  if (input.MouseHeld(MouseButton::Right)) touches.push_back({1, mouse});
  return touches;
}

Vec2 DesignPostList::ToLocal(Vec2 screenPoint) const {
  return Vec2(GetNode().ToLocal(Vec3(ca->ScreenToWorld(screenPoint), 0)));
}

Vec2 DesignPostList::ToWorld(Vec2 localPoint) const { return Vec2(GetNode().ToWorld(Vec3(localPoint, 0))); }

}  // namespace kiru
