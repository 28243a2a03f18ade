/*
 * While switched on, moves a marker along an arc by changing an angle each frame, and turns it
 * back at either end. The marker's tilt is the value read, and a touch stops the swing and tells
 * the listener.
 */
#include "minigames/widgets/power_bar.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/scene/node.h"

namespace kiru {
namespace {

constexpr float kTopAngle = 90;
constexpr float kLeftAngle = 180;
constexpr float kRightZoneFrom = 22;
constexpr float kRightZoneTo = 58;

}  // namespace

void PowerBar::Describe(Fields& fields) {
  fields("Bar", Bar);
  fields("Speed", Speed);
}

void PowerBar::OnStart() {
  _on = false;
  const Vec3 marker = Bar->LocalPosition();
  // The marker's place in the scene sets the circle: at (-140, 0) the radius is 140 and the angle
  // 180.
  radius = Length(marker);
  currentAngle = Degrees(std::atan2(marker.y, marker.x));
}

void PowerBar::OnUpdate() {
  if (!_on) return;
  currentAngle += Speed * static_cast<float>(dir) * Time().Delta();
  // At an angle of 135 the tilt is 45, which lies in the right zone of 22 to 58.
  Bar->SetRotation(currentAngle - kTopAngle);
  Bar->SetLocalXY(Rotated({radius, 0}, currentAngle));
  // Sets the direction instead of flipping it, so a marker still past the end on the next frame
  // keeps heading back.
  if (currentAngle < kTopAngle) dir = Move_Direction::ANTI_CLOCKWISE;
  if (currentAngle > kLeftAngle) dir = Move_Direction::CLOCKWISE;
}

float PowerBar::GetValue() const { return Bar->Rotation(); }

bool PowerBar::isRight() const { return GetValue() >= kRightZoneFrom && GetValue() <= kRightZoneTo; }

void PowerBar::OnTouched() {
  // Switched off before the callback, so a second touch does nothing, and the callback may switch
  // the marker on again.
  if (std::exchange(_on, false) && onStopped) onStopped();
}

}  // namespace kiru
