/*
 * Pairs panel ids with the classes that show them, so that code can ask for a panel by id without
 * including its header.
 */
#include "app/panels.h"

#include "framework/panels/panel_registry.h"
#include "minigames/frame/ui_get_medal.h"
#include "minigames/hub/ui_all_games.h"
#include "minigames/hub/ui_game_intro.h"
#include "minigames/hub/ui_mini_game_loading.h"
#include "shell/hud/ui_kiru_interact.h"
#include "shell/map/ui_bigmap.h"
#include "shell/menus/ui_select_scene.h"
#include "shell/menus/ui_select_test.h"
#include "shell/ui_init.h"
#include "shell/ui_loading.h"
#include "shell/ui_start_anim.h"

namespace kiru {

// A new panel needs its header above and one row here, under an id that no other row uses.
void RegisterPanels(PanelRegistry& registry) {
  // Title, HUD and town map
  registry.Add<UIInit>(UIPanelID::Init);
  registry.Add<UIStartAnim>(UIPanelID::StartAnim);
  registry.Add<UILoading>(UIPanelID::Loading);
  registry.Add<UIKiruInteract>(UIPanelID::KiruInteract);
  registry.Add<UISelectScene>(UIPanelID::SelectScene);
  registry.Add<UISelectTest>(UIPanelID::SelectTest);
  registry.Add<UIBigmap>(UIPanelID::Bigmap);

  // Mini-games
  registry.Add<UIAllGames>(UIPanelID::AllGames);
  registry.Add<UIMiniGameLoading>(UIPanelID::MiniGameLoading);
  registry.Add<UIGameIntro>(UIPanelID::GameIntro);
  // The id is Medal although the class is UIGetMedal; the other rows share one name.
  registry.Add<UIGetMedal>(UIPanelID::Medal);
}

}  // namespace kiru
