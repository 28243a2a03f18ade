#include "engine/ui/scroll_view.h"

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/row_layout.h"

namespace kiru {
namespace {

constexpr float kSpeedKeptPerSecond = 0.12f;
constexpr float kStopSpeed = 8;          // Canvas units a second.
constexpr float kSpeedSmoothing = 0.3f;  // The share of the latest frame in a fling's speed.
constexpr float kSpringSeconds = 0.1f;
constexpr float kSettled = 0.1f;
constexpr float kStretchOfView = 0.3f;  // How far past its end the content can be pulled.

// Follows the finger at half its pace at first, and never gets beyond `limit`.
float Stretched(float excess, float limit) { return excess * limit / (std::abs(excess) + 2 * limit); }

bool IsDown(int pointerId) {
  return std::ranges::any_of(Global<Input>().Pointers(),
                             [&](const Touch& touch) { return touch.id == pointerId && !touch.IsOver(); });
}

}  // namespace

Vec2 ScrollView::NormalizedPosition() const {
  const Range range = OffsetRange();
  Vec2 position{};
  if (range.high > range.low) position[axis_] = (range.high - Offset()) / (range.high - range.low);
  return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  if (const Ref<RowLayout> row = content_->Get<RowLayout>()) row->Arrange();
  const Range range = OffsetRange();
  SetOffset(Lerp(range.high, range.low, position[axis_]));
  if (grip_) grip_->lastOffset = Offset();
  StopMovement();
}

void ScrollView::OnPointer(PointerAction action, const PointerEvent& event) {
  if (!IsActiveAndEnabled() || !event.camera) return;
  if (action == PointerAction::BeginDrag) {
    grip_ = Grip{event.pointerId, PointerOffset(event), Offset(), Offset()};
    StopMovement();
  } else if (grip_ && grip_->pointerId == event.pointerId) {
    if (action == PointerAction::Drag) Pull(event);
    if (action == PointerAction::EndDrag) grip_.reset();
  }
}

void ScrollView::Describe(Fields& fields) {
  fields("content", content_);
  fields("axis", axis_);
  fields("inertia", inertia_);
}

void ScrollView::OnLoaded() {
  WithRect::OnLoaded();
  if (!content_) Fail("the scroll view '{}' names no content", GetNode().Path());
}

void ScrollView::OnLateUpdate() {
  // Whoever forwards a drag may keep its end to itself.
  if (grip_ && !IsDown(grip_->pointerId)) grip_.reset();
  if (!grip_) return Coast();
  const float moved = Offset() - std::exchange(grip_->lastOffset, Offset());
  if (inertia_) velocity_ = Lerp(velocity_, moved / Time().RealDelta(), kSpeedSmoothing);
}

void ScrollView::OnDisable() {
  grip_.reset();
  StopMovement();
}

float ScrollView::Offset() const { return content_->LocalPosition()[axis_]; }

void ScrollView::SetOffset(float offset) {
  Vec3 position = content_->LocalPosition();
  position[axis_] = offset;
  content_->SetLocalPosition(position);
}

ScrollView::Range ScrollView::OffsetRange() const {
  const Rect view = ViewRect(), content = Content().LocalRect();
  const float low = view.max[axis_] - content.max[axis_], high = view.min[axis_] - content.min[axis_];
  if (low <= high) return {low, high};
  // Content that is too short to scroll rests where its pivot says: to the left, in the middle, to the right.
  const float rest = Lerp(high, low, Content().Pivot()[axis_]);
  return {rest, rest};
}

// It goes by local positions, because a closed panel is scaled to nothing.
Rect ScrollView::ViewRect() const {
  Vec2 shift{};
  for (Ref<Node> node = content_->Parent(); node && node != &GetNode(); node = node->Parent()) {
    shift += Vec2(node->LocalPosition());
  }
  const Rect view = GetRect().LocalRect();
  return {view.min - shift, view.max - shift};
}

float ScrollView::PointerOffset(const PointerEvent& event) const {
  return GetNode().ToLocal(GetRect().ScreenToWorld(event.position, *event.camera))[axis_];
}

void ScrollView::Pull(const PointerEvent& event) {
  const float wanted = grip_->offsetStart + PointerOffset(event) - grip_->pointerStart;
  // A finger that catches the content beyond an end takes it from there, with no jump.
  Range range = OffsetRange();
  range = {std::min(range.low, grip_->offsetStart), std::max(range.high, grip_->offsetStart)};
  const float inside = range.Clamp(wanted);
  const float limit = std::max(kStretchOfView * GetRect().Size()[axis_], 1.0f);
  SetOffset(inside + Stretched(wanted - inside, limit));
}

void ScrollView::Coast() {
  const float seconds = Time().RealDelta(), offset = Offset(), inside = OffsetRange().Clamp(offset);
  if (std::abs(offset - inside) > kSettled) {
    SetOffset(SmoothDamp(offset, inside, velocity_, kSpringSeconds, seconds));
    return;
  }
  velocity_ *= std::pow(kSpeedKeptPerSecond, seconds);
  if (std::abs(velocity_) < kStopSpeed) StopMovement();
  SetOffset(inside + velocity_ * seconds);
}

}  // namespace kiru
