/*
 * Animates how far a control is pressed and turns clicks into signals. OnPointer counts the
 * pointers held down, OnUpdate springs the depth towards 1 or 0 accordingly, and Squash turns that
 * depth into a scale for the canvas walk.
 */
#include "engine/ui/button.h"

#include "engine/assets/fields.h"
#include "engine/core/clock.h"

namespace kiru {
namespace {

constexpr Vec2 kPressedScale{0.95f, 0.88f};
constexpr float kStiffness = 900;
constexpr float kDamping = 22;
constexpr float kAtRest = 0.01f;

}  // namespace

Vec2 Control::Squash() const { return squashes_ ? Lerp(Vec2(1), kPressedScale, depth_) : Vec2(1); }

void Control::OnPointer(PointerAction action, const PointerEvent&) {
  if (action == PointerAction::Down) ++fingers_;
  if (action == PointerAction::Up) fingers_ = std::max(fingers_ - 1, 0);
  if (action == PointerAction::Click) OnClicked();
}

// A spring on the real clock, so that buttons answer while the game stands still.
void Control::OnUpdate() {
  const float goal = fingers_ > 0 ? 1 : 0, seconds = Time().RealDelta();
  speed_ += (kStiffness * (goal - depth_) - kDamping * speed_) * seconds;
  depth_ += speed_ * seconds;
  // Both tests are needed, since a spring that swings past its goal is near it but still moving.
  if (std::abs(goal - depth_) < kAtRest && std::abs(speed_ * seconds) < kAtRest) {
    depth_ = goal;
    speed_ = 0;
  }
}

void Control::OnDisable() {
  // A disabled control is sent no Up, so a held finger would otherwise count for ever.
  fingers_ = 0;
  depth_ = speed_ = 0;
}

void Button::Describe(Fields& fields) { fields("squash", squashes_); }

void Toggle::SetOn(bool on) {
  // Setting the same value again raises no signal.
  if (std::exchange(on_, on) == on) return;
  ShowMark();
  onValueChanged.Raise(on);
}

void Toggle::Describe(Fields& fields) {
  fields("mark", mark_);
  fields("on", on_);
  fields("squash", squashes_);
}

void Toggle::SetUp() {
  Control::SetUp();
  ShowMark();
}

void Toggle::ShowMark() {
  if (mark_) mark_->SetActive(on_);
}

}  // namespace kiru
