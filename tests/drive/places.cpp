#include "drive/places.h"

#include <fmt/ranges.h>

#include "drive/driver.h"
#include "drive/monkey.h"
#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_events.h"
#include "framework/data/data_manager.h"
#include "framework/events/game_event_dispatcher.h"
#include "framework/panels/gui_module.h"
#include "interact/kiru_interact_manager.h"
#include "interact/scene_camera.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/hub/start_mini_game.h"
#include "minigames/result/game_result_page.h"
#include "minigames/result/reward_hint.h"
#include "minigames/widgets/race_game.h"
#include "shell/hud/ui_kiru_interact.h"
#include "shell/map/bigmap_manager.h"
#include "shell/map/map_house_point.h"
#include "shell/ui_loading.h"

namespace kiru {
namespace {

constexpr float kStorySeconds = 40;
constexpr int kFirstVenue = 11;

// The buttons that lead back towards the map, in the order in which they are tried: a prompt's "later", a
// result page's back, the back of a game, the hub, the designer or a venue, and the title's start.
constexpr std::string_view kWaysBack[] = {"postpone", "btnBack", "btn_back", "back", "btn_start"};
// How long the walk back may take, and how long it looks for a way before it plays on for a while instead:
// some games are left only from their result page.
constexpr float kLongestWayBackSeconds = 600;
constexpr float kLookSeconds = 2;
constexpr int kPlayOnFrames = 240;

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

// A button, and where a finger clicks it: the topmost thing there, or what it lies on, is the button.
struct InReach {
  Ref<Node> button;
  Pixel pixel;
};

std::optional<InReach> Reach(Node& button) {
  const std::optional<Pixel> pixel =
      AimAt(button, [&](Vec2 point) { return Pointers().TakerAt(PointerAction::Click, point) == &button; });
  if (!pixel) return std::nullopt;
  return InReach{button, *pixel};
}

std::vector<InReach> ButtonsInReach(std::string_view name = {}) {
  std::vector<InReach> found;
  ForEachActiveNode([&](Node& node) {
    const Ref<Button> button = node.Get<Button>();
    if (!button || !button->IsActiveAndEnabled() || (!name.empty() && node.Name() != name)) return;
    if (const std::optional<InReach> reach = Reach(node)) found.push_back(*reach);
  });
  return found;
}

// The first way back that a finger can reach now.
std::optional<InReach> WayBack() {
  for (const std::string_view name : kWaysBack) {
    if (const std::vector<InReach> found = ButtonsInReach(name); !found.empty()) return found.front();
  }
  return std::nullopt;
}

// The win page shows its back button once the child has handed out the first reward, as the hint shows.
bool HandOnAReward(Driver& driver) {
  const Ref<GameResultPage> page = GameResultPage::Instance();
  const Ref<Node> shown = page && page->GetNode().IsActive() ? FindActive("win/hint") : nullptr;
  const Ref<RewardHint> hint = shown ? shown->Get<RewardHint>() : nullptr;
  if (!hint || !hint->Reward() || !hint->Receiver()) return false;
  const Ref<Node> reward = hint->Reward();
  const Ref<Node> receiver = hint->Receiver();
  const std::optional<Pixel> from =
      AimAt(*reward, [&](Vec2 point) { return Pointers().TakerAt(PointerAction::Drag, point) == reward; });
  const std::optional<Pixel> to = AimAt(*receiver, [&](Vec2 point) {
    const std::vector<UiHit> hits = Pointers().RayCast(point);
    return !hits.empty() && hits.front().node == receiver;
  });
  if (!from || !to) return false;
  driver.Drag(*from, *to);
  return true;
}

// A race is left from its result page, and starts only once the child has dragged an athlete onto a lane.
bool PickARacer(Driver& driver) {
  const Ref<Node> game = FindActive("game");
  const Ref<RaceGame> race = game ? game->Get<RaceGame>() : nullptr;
  const Ref<Node> spots = FindActive("spots");
  if (!race || race->State() != RaceGame::GState::WAIT_PICK || !spots || !Camera::Main()) return false;
  // The spots are only places, with nothing to see.
  const Pixel lane =
      Pixel::FromScreen(Camera::Main()->WorldToScreen(Vec2(spots->Require("spot0")->Position())));
  Ref<Node> athlete;
  ForEachActiveNode([&](Node& node) {
    if (!athlete && node.Name().starts_with("player") && node.Get<Collider>() && AimAt(node)) athlete = node;
  });
  if (!athlete) return false;
  driver.Drag(athlete, lane);
  return true;
}

bool IsOnTheMap() {
  if (CurrentPanel() != UIPanelID::Bigmap || HudIsShown()) return false;
  const MiniGameManager& games = MiniGameManager::Instance();
  return !games.PlayedGame() && games.LoadedScene().empty() && !IsOnTheWayIntoAGame() &&
         !FindActive("buttons/postpone");
}

}  // namespace

void Driver::WalkToMap() {
  App& app = Running();
  app.SetFocus(true);
  const int lastFrame = Time().FrameCount() + FramesIn(kLongestWayBackSeconds);
  int lookedSince = Time().FrameCount();
  while (!IsOnTheMap()) {
    if (Time().FrameCount() > lastFrame) {
      const Whereabouts place = CurrentWhereabouts();
      std::vector<std::string> buttons;
      for (const InReach& reach : ButtonsInReach()) buttons.push_back(reach.button->Path());
      Fail(
          "found no way back to the map by touch in {} s: stuck on panel {}, venue {}, game {}, with the "
          "buttons in reach [{}]",
          kLongestWayBackSeconds, place.panel.value_or("none"), place.venue.value_or(0),
          place.game.value_or(0), fmt::join(buttons, ", "));
    }
    if (const std::optional<InReach> way = WayBack()) {
      Tap(way->pixel);
      Wait(1);
      lookedSince = Time().FrameCount();
    } else if (HandOnAReward(*this) || PickARacer(*this)) {
      lookedSince = Time().FrameCount();
    } else if (Time().FrameCount() - lookedSince > FramesIn(kLookSeconds)) {
      // It stops as soon as a way back shows: left to play, it might take the result page's other button.
      PlayLikeAMonkey(app, kPlayOnFrames, options.seed + Time().FrameCount(),
                      [] { return WayBack().has_value(); });
      lookedSince = Time().FrameCount();
    } else {
      Step();
    }
  }
}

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
  Intro(gameId);
  Until("the intro to end", [] { return !IsOnTheWayIntoAGame(); });
  if (MiniGameManager::Instance().PlayedGame() != &MiniGameRow(gameId)) Fail("game {} did not start", gameId);
}

void Driver::Intro(int gameId) {
  if (!booted_) Launch();
  ReachTownOrVenue(*this);
  MiniGameRow(gameId);
  if (!HudIsShown()) Venue(kFirstVenue);
  StartMiniGame(gameId);
  if (!IsOnTheWayIntoAGame()) Fail("game {} did not start", gameId);
  Until("the intro card", [] { return static_cast<bool>(Gui().GetExistedPanel(UIPanelID::GameIntro)); });
  Until("the transition to lift", [] { return !Gui().GetExistedPanel(UIPanelID::MiniGameLoading); });
}

Whereabouts CurrentWhereabouts() {
  Whereabouts place;
  if (CurrentPanel() != UIPanelID::Invalid) place.panel = InfoOf(CurrentPanel()).Name();
  if (HudIsShown() && Interact().CurScene()) place.venue = CurScene().SceneId();
  if (const miniGameItem* game = MiniGameManager::Instance().PlayedGame()) place.game = game->id;
  return place;
}

}  // namespace kiru
