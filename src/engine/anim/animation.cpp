/*
 * Connects the animation components to the engine: one function registers them by name, the other
 * moves tweens on first and then each component type in a fixed order.
 */
#include "engine/anim/animation.h"

#include "engine/anim/animator.h"
#include "engine/anim/armature.h"
#include "engine/anim/particles.h"
#include "engine/anim/trail.h"
#include "engine/anim/tween.h"
#include "engine/scene/component_registry.h"

namespace kiru {

void RegisterAnimationComponents(ComponentRegistry& registry) {
  registry.Add<Animator>("Animator");
  registry.Add<Armature>("Armature");
  registry.Add<Particles>("Particles");
  registry.Add<Trail>("Trail");
}

void StepAnimation() {
  UpdateTweens();
  Animator::UpdateAll();
  Armature::UpdateAll();
  Particles::UpdateAll();
  Trail::UpdateAll();
}

}  // namespace kiru
