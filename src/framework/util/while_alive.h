#pragma once

#include <utility>

#include "engine/core/object.h"

namespace kiru {

// An action that does nothing once `owner` is gone. Wrap any lambda that captures `this` and is handed to
// something that may outlive it.
inline Action WhileAlive(const Object& owner, Action action) {
  return [owner = owner.Id(), action = std::move(action)] {
    if (owner.IsAlive() && action) action();
  };
}

}  // namespace kiru
