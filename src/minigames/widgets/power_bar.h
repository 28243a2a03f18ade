#pragma once

#include "engine/scene/script.h"

namespace kiru {

// A marker that swings along the upper left quarter of a circle until it is tapped. No game uses it yet.
class PowerBar final : public Script {
 public:
  // The marker's tilt: 0 at the top, 90 at the left.
  float GetValue() const;
  bool isRight() const;
  void PowerOn() { _on = true; }
  void PowerOff() { _on = false; }
  // The marker goes on from where it stopped.
  void ResetPower() {}
  // For a pointer signal. While the marker swings, stops it and runs `onStopped`.
  void OnTouched();

  void Describe(Fields& fields) override;

  Action onStopped;

 private:
  enum class Move_Direction { ANTI_CLOCKWISE = 1, CLOCKWISE = -1 };

  void OnStart() override;
  void OnUpdate() override;

  Ref<Node> Bar;
  float Speed = 0;  // Degrees a second.
  float radius = 140;
  float currentAngle = 0;
  Move_Direction dir = Move_Direction::ANTI_CLOCKWISE;
  bool _on = false;
};

}  // namespace kiru
