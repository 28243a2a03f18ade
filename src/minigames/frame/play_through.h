#pragma once

#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/routine.h"

namespace kiru {

// Starts the animator's state afresh and waits for its end. `state` must outlive the wait.
inline Routine PlayThrough(Ref<Animator> animator, std::string_view state) {
  animator->Play(state);
  while (!animator->HasFinished(state)) co_await NextFrame{};
}

}  // namespace kiru
