/*
 * Turns the ball's physics contacts into the two signals that the game listens to. SetUp
 * subscribes to the colliders on the ball's own node; a contact is then sorted by the name of the
 * other collider's node, and a name outside the three constants raises nothing. DoPrepare takes
 * the body out of the simulation, and DoPush puts it back before the impulse.
 */
#include "minigames/football/foot_ball.h"

#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace kiru {
namespace {

// The keeper, the ground behind the goal, and the net.
constexpr std::string_view kKeeperName = "bodyCollider";
constexpr std::string_view kGroundName = "ground";
constexpr std::string_view kNetName = "inside";
constexpr float kNetDamping = 0.5f;

}  // namespace

void FootBall::SetUp() {
  rbody = GetNode().Require<Body>();
  hintObj = GetNode().Child(0);
  for (const Ref<Collider>& collider : GetNode().GetAll<Collider>()) {
    collider->collided.Add(this, &FootBall::OnCollided);
    collider->triggerEntered.Add(this, &FootBall::OnTriggerEntered);
  }
}

void FootBall::DoPrepare() {
  rbody->SetSimulated(false);
  rbody->SetVelocity(Vec2(0));
  ShowHint(true);
}

void FootBall::DoPush(Vec2 force) {
  rbody->SetSimulated(true);
  rbody->AddImpulse(force);
  ShowHint(false);
}

void FootBall::ShowHint(bool show) { hintObj->SetActive(show); }

Vec2 FootBall::GetV() const { return rbody->Velocity(); }

void FootBall::OnCollided(Ref<Collider> other) {
  const std::string& name = other->GetNode().Name();
  Log("the ball ran into {}", name);
  if (name == kKeeperName) {
    HitKeeperAction.Raise();
  } else if (name == kGroundName) {
    HitAction.Raise(false);
  } else if (name == kNetName) {
    // Slowed before the signal goes out, so a listener that reads the velocity gets the halved
    // one.
    rbody->SetVelocity(rbody->Velocity() * kNetDamping);
    HitAction.Raise(true);
  }
}

// The name isn't looked at: whichever trigger the ball enters counts as the keeper.
void FootBall::OnTriggerEntered(Ref<Collider>) { HitKeeperAction.Raise(); }

}  // namespace kiru
