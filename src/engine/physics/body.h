#pragma once

#include "engine/core/active_list.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace kiru {

// Lets physics move its node, by the colliders on that same node. It meets the solid colliders and triggers
// of its own scene only. Code may move the node as well: the body goes on from there, and solids push it back
// out. Contacts are reported by the colliders.
class Body final : public Component {
 public:
  // A body that is not simulated stays where it is and touches nothing; it keeps its velocity for later.
  bool IsSimulated() const { return IsEnabled(); }
  void SetSimulated(bool simulated) { SetEnabled(simulated); }

  // World units a second.
  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
  // Changes the velocity at once.
  void AddImpulse(Vec2 impulse) { velocity_ += impulse / mass_; }

  // Degrees a second; always 0 unless the body spins.
  float AngularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(float degrees) { angularVelocity_ = degrees; }

  // A multiple of the Earth's.
  float Gravity() const { return gravity_; }
  void SetGravity(float gravity) { gravity_ = gravity; }
  float Mass() const { return mass_; }
  float Bounce() const { return bounce_; }
  float Friction() const { return friction_; }
  bool Spins() const { return spins_; }

  void Describe(Fields& fields) override;

 private:
  void OnLoaded() override;
  void OnEnable() override;
  void OnDisable() override;

  float gravity_ = 1;
  float mass_ = 1;
  float bounce_ = 0;
  float friction_ = 0.4f;
  bool spins_ = false;
  Vec2 velocity_{0};
  float angularVelocity_ = 0;
  ListSlot slot_;
};

}  // namespace kiru
