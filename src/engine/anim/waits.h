#pragma once

#include <string>

#include "engine/core/routine.h"

namespace kiru {

class Animator;
class Armature;

// Steps for a routine that must see an animation through:
//
//   Routine bow = PlayThrough(figure, "bow");
//   co_await bow;
//
// On an inactive node the animation stands still, and so they go on waiting.

// Plays it once. Ends early when it is stopped or another takes its place, and at once when there is none.
Routine PlayThrough(Ref<Armature> armature, std::string animation);
// Fires the trigger, and waits until the state of the same name has played to its end.
Routine TriggerThrough(Ref<Animator> animator, std::string state);

}  // namespace kiru
