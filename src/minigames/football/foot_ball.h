#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/script.h"

namespace kiru {

class Body;
class Collider;

// The ball of the penalty game. It tells the game what it ran into, by the name of the collider.
class FootBall final : public Script {
 public:
  // Still and waiting on its spot, with its hint showing.
  void DoPrepare();
  void DoPush(Vec2 force);
  void ShowHint(bool show);
  Vec2 GetV() const;

  // True when the ball fell into the net, false when it fell on the ground.
  Signal<bool> HitAction;
  Signal<> HitKeeperAction;

 private:
  void SetUp() override;
  void OnCollided(Ref<Collider> other);
  void OnTriggerEntered(Ref<Collider> other);

  Ref<Body> rbody;
  Ref<Node> hintObj;
};

}  // namespace kiru
