#include "app/panels.h"

#include "framework/panels/panel_registry.h"

namespace kiru {

void RegisterPanels([[maybe_unused]] PanelRegistry& registry) {
  // Title, HUD and town map

  // Mini-games
}

}  // namespace kiru
