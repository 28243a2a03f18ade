#include "drive/places.h"

#include "drive/driver.h"
#include "engine/ui/pointer_events.h"
#include "framework/data/data_manager.h"
#include "framework/events/game_event_dispatcher.h"
#include "framework/panels/gui_module.h"
#include "interact/kiru_interact_manager.h"
#include "interact/scene_camera.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/hub/start_mini_game.h"
#include "minigames/result/game_result_page.h"
#include "shell/hud/ui_kiru_interact.h"
#include "shell/map/bigmap_manager.h"
#include "shell/map/map_house_point.h"
#include "shell/ui_loading.h"

namespace kiru {
namespace {

constexpr float kStorySeconds = 40;
constexpr int kFirstVenue = 11;

// Asking for the module before "Main" has made it would leave it without its canvas.
UIPanelID CurrentPanel() { return GlobalExists<GUIModule>() ? Gui().CurShowPanelID() : UIPanelID::Invalid; }

bool HudIsShown() {
  const Ref<UIKiruInteract> hud = GlobalExists<GUIModule>() ? UIKiruInteract::Find() : nullptr;
  return hud && hud->GetNode().IsActive();
}

// And puts off the rating prompt, which may be waiting on the other side.
void WaitOutCover(Driver& driver) {
  driver.Until("the cover to go", [] { return CurrentPanel() != UIPanelID::Loading; });
  while (const Ref<Node> later = FindActive("buttons/postpone")) {
    PointerEvents::Deliver(later, PointerAction::Click, {});
  }
}

// By way of the story, if this is the first launch.
void LeaveTitle(Driver& driver) {
  driver.Until("the title", [] { return CurrentPanel() != UIPanelID::Invalid; });
  if (CurrentPanel() == UIPanelID::Init) {
    // Not by a finger, which an alert could be in the way of.
    PointerEvents::Deliver(RequireActive("btn_start/btn_start/btn_start"), PointerAction::Click, {});
  }
  driver.Until(
      "the town", [] { return static_cast<bool>(UIKiruInteract::Find()); }, kStorySeconds);
}

bool IsOnTheWayIntoAGame() {
  return Gui().GetExistedPanel(UIPanelID::MiniGameLoading) || Gui().GetExistedPanel(UIPanelID::GameIntro) ||
         MiniGameManager::Instance().IsChangingScene();
}

// Also the hub and the postcard designer.
void LeaveGames(Driver& driver) {
  MiniGameManager& games = MiniGameManager::Instance();
  const auto settle = [&] {
    driver.Until("the games to settle", [&] {
      return !IsOnTheWayIntoAGame() && !games.IsAskingForAd() && CurrentPanel() != UIPanelID::Loading;
    });
  };
  settle();
  if (const Ref<GameResultPage> page = GameResultPage::Instance(); page && page->GetNode().IsActive()) {
    page->HandleClickBack();
    driver.Until("the game to be left", [&] { return !games.PlayedGame(); });
    settle();
  }
  if (!games.LoadedScene().empty()) {
    games.ExitMiniGame();
    settle();
  }
  for (const UIPanelID panel :
       {UIPanelID::Medal, UIPanelID::AllGames, UIPanelID::Ticao, UIPanelID::Volleyball, UIPanelID::Tennis}) {
    Gui().ClosePanel(panel, EUIpanelCloseType::Dispose);
  }
}

// Ends on the map or in a venue, with nothing over it.
void ReachTownOrVenue(Driver& driver) {
  driver.Step();
  LeaveTitle(driver);
  WaitOutCover(driver);
  // The second launch asks for a rating.
  if (const Ref<Node> later = FindActive("alert/canvas/card/buttons/postpone")) {
    PointerEvents::Deliver(later, PointerAction::Click, {});
  }
  LeaveGames(driver);
}

Ref<MapHousePoint> DoorTo(int sceneId) {
  for (const auto& [index, door] : BigmapManager::Instance().MapHousePoints) {
    if (door->GetHouse().sceneId == sceneId) return door;
  }
  return nullptr;
}

// What a door does, but for moving the avatar.
void EnterWithoutDoor(int sceneId) {
  UILoading::FakeLoad([sceneId] { Interact().ChangeToScene(sceneId); });
  Events().Dispatch<BXGGameEvent::SUSPEND_BIGMAP>();
  Events().Dispatch<QTRGameEvent::KIRUSCENE_TO_BIGMAP>(false);
  Events().Dispatch<BXGGameEvent::CLEAR_ALL_NPC>();
  Events().Dispatch<BXGGameEvent::STOP_PLAYER_INPUT>();
}

}  // namespace

void Driver::Map() {
  if (!booted_) Launch();
  ReachTownOrVenue(*this);
  if (!HudIsShown()) return;
  PointerEvents::Deliver(RequireActive("UIKiruInteract/tl/btn_back"), PointerAction::Click, {});
  Until("the way back", [] { return !HudIsShown(); });
  WaitOutCover(*this);
}

void Driver::Venue(int sceneId) {
  Map();
  if (!Tables().GetKiruSceneItemByID(sceneId)) Fail("there is no venue {}", sceneId);
  if (const Ref<MapHousePoint> door = DoorTo(sceneId)) {
    Until("the door to open", [&] {
      door->EnterSceneHandle();
      return HudIsShown();
    });
  } else {
    EnterWithoutDoor(sceneId);
  }
  WaitOutCover(*this);
}

void Driver::Look(float fraction) {
  if (!HudIsShown()) Fail("look works only in a venue");
  if (fraction > 1) Fail("look takes a fraction from 0 to 1");
  const Vec2 range = SceneCam().CameraAdaptRealRange();
  SceneCam().JumpTo(range.x + fraction * (range.y - range.x));
  Step();
}

// From the venue in which the child is, or else from the first.
void Driver::Game(int gameId) {
  if (!booted_) Launch();
  ReachTownOrVenue(*this);
  const miniGameItem& game = MiniGameRow(gameId);
  if (!HudIsShown()) Venue(kFirstVenue);
  StartMiniGame(gameId);
  Until("the intro to end", [] { return !IsOnTheWayIntoAGame(); });
  if (MiniGameManager::Instance().PlayedGame() != &game) Fail("game {} did not start", gameId);
}

Whereabouts CurrentWhereabouts() {
  Whereabouts place;
  if (CurrentPanel() != UIPanelID::Invalid) place.panel = InfoOf(CurrentPanel()).Name();
  if (HudIsShown() && Interact().CurScene()) place.venue = CurScene().SceneId();
  if (const miniGameItem* game = MiniGameManager::Instance().PlayedGame()) place.game = game->id;
  return place;
}

}  // namespace kiru
