/*
 * Registers the gymnastics panel's class under its id; the game adds no components.
 */
#include "framework/panels/panel_registry.h"
#include "minigames/games.h"
#include "minigames/gymnastics/ui_game_ticao.h"

namespace kiru {

void RegisterGymnastics(GameRegistries registries) { registries.panels.Add<UIGameTicao>(UIPanelID::Ticao); }

}  // namespace kiru
