#include "app/panels.h"

#include "framework/panels/panel_registry.h"
#include "minigames/frame/ui_get_medal.h"

namespace kiru {

void RegisterPanels(PanelRegistry& registry) {
  // Title, HUD and town map

  // Mini-games
  registry.Add<UIGetMedal>(UIPanelID::Medal);
}

}  // namespace kiru
