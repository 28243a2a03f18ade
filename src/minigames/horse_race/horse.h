#pragma once

#include "engine/core/signal.h"
#include "engine/scene/script.h"

namespace kiru {

class BoxCollider;
class Collider;

// The race horse's contacts. Its box sits on the road while it gallops, and is lifted above the obstacles
// while it jumps or is stunned, so that then it touches only their clearance areas.
class Horse final : public Script {
 public:
  // True for an obstacle's hit area; false for anything else it met, which is a clearance passed in the air.
  Signal<bool> OnHit;
  Signal<> OnFinish;

  void EnableCollider(bool b);

 private:
  void SetUp() override;
  void OnTriggerEntered(Ref<Collider> other);

  Ref<BoxCollider> boxCollider;
  // An obstacle's clearance counts once, even when the horse lands on it and jumps again.
  Ref<Collider> lastClearance_;
};

}  // namespace kiru
