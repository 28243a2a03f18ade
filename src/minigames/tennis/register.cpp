/*
 * Registers the tennis panel under its panel id.
 */
#include "framework/panels/panel_registry.h"
#include "minigames/games.h"
#include "minigames/tennis/ui_tennis.h"

namespace kiru {

void RegisterTennis(GameRegistries registries) { registries.panels.Add<UITennis>(UIPanelID::Tennis); }

}  // namespace kiru
