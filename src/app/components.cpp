#include "app/components.h"

#include "engine/scene/component_registry.h"

namespace kiru {

void RegisterGameComponents([[maybe_unused]] ComponentRegistry& registry) {
  // Framework

  // The toy box

  // Title, HUD and town map

  // Mini-games

  // Services
}

}  // namespace kiru
