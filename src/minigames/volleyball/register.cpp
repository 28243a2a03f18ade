/*
 * Adds the volleyball panel class to the panel registry under its panel id.
 */
#include "framework/panels/panel_registry.h"
#include "minigames/games.h"
#include "minigames/volleyball/ui_volleyball.h"

namespace kiru {

void RegisterVolleyball(GameRegistries registries) {
  registries.panels.Add<UIVolleyball>(UIPanelID::Volleyball);
}

}  // namespace kiru
