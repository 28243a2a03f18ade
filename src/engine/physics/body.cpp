/*
 * Reads a body's settings from content, fails on a mass of 0 or below, by which impulses would be
 * divided, and lists the body for physics while it is enabled.
 */
#include "engine/physics/body.h"

#include "engine/assets/fields.h"
#include "engine/physics/in_play.h"

namespace kiru {

void Body::Describe(Fields& fields) {
  fields("gravity", gravity_);
  fields("mass", mass_);
  fields("bounce", bounce_);
  fields("friction", friction_);
  fields("spins", spins_);
}

void Body::OnLoaded() {
  if (mass_ <= 0) Fail("a body's mass must be above 0");
}

void Body::OnEnable() { Global<InPlay>().bodies.Add(*this, slot_); }

void Body::OnDisable() { Global<InPlay>().bodies.Remove(slot_); }

}  // namespace kiru
