#include "app/components.h"

#include "engine/scene/component_registry.h"
#include "framework/framework_components.h"
#include "minigames/frame/frame_components.h"
#include "services/service_components.h"
#include "shell/map/map_components.h"

namespace kiru {

void RegisterGameComponents(ComponentRegistry& registry) {
  // Framework
  RegisterFrameworkComponents(registry);

  // The toy box

  // Title, HUD and town map
  RegisterMapComponents(registry);

  // Mini-games
  RegisterGameFrameComponents(registry);

  // Services
  RegisterServiceComponents(registry);
}

}  // namespace kiru
