#include "engine/anim/waits.h"

#include "engine/anim/animator.h"
#include "engine/anim/armature.h"

namespace kiru {

Routine PlayThrough(Ref<Armature> armature, std::string animation) {
  armature->Play(animation, 1);
  while (armature && armature->IsPlaying() && armature->LastAnimationName() == animation)
    co_await NextFrame{};
}

Routine TriggerThrough(Ref<Animator> animator, std::string state) {
  animator->SetTrigger(state);
  // The trigger is taken at the animator's next update: until then an earlier play of the state still shows.
  do co_await NextFrame{};
  while (animator && !animator->HasFinished(state));
}

}  // namespace kiru
