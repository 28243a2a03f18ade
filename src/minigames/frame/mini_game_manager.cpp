/*
 * Takes the player into a mini-game and back to the venue, and keeps the medals won. Entering
 * notes the game's row and the current music, then opens a panel or runs ChangeScene. Leaving goes
 * through adRoutine to CloseCurScene, which unloads the scenes other than the main one, while the
 * fake load's callback brings back the music and shows the medals. Medals arrive by event, are
 * counted and saved at once, and wait in TmpMedalData for that return. Load the saved counts
 * before medals come in: one whose game has no entry yet isn't counted.
 */
#include "minigames/frame/mini_game_manager.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "framework/audio/audio_module.h"
#include "framework/data/data_manager.h"
#include "framework/events/game_event_dispatcher.h"
#include "framework/panels/gui_module.h"
#include "minigames/frame/ui_get_medal.h"
#include "services/analytics/analytics_module.h"
#include "shell/hud/ui_kiru_interact.h"
#include "shell/menus/ui_select_scene.h"
#include "shell/ui_loading.h"

namespace kiru {
namespace {

constexpr std::string_view MAIN_SCENE_NAME = "Main";
constexpr std::string_view TICAO_SPECIAL_NAME = "ticao";
constexpr std::string_view VOLLEYBALL_SPECIAL_NAME = "paiqiu";
constexpr std::string_view TENNIS_SPECIAL_NAME = "wangqiu";
constexpr const char* kPostcardScene = "designpostcard";
constexpr const char* kPostcardAnalyticsName = "体操";

// Invalid for a game that has a scene of its own.
UIPanelID PanelOf(const miniGameItem& game) {
  if (game.sceneName == TICAO_SPECIAL_NAME) return UIPanelID::Ticao;
  if (game.sceneName == VOLLEYBALL_SPECIAL_NAME) return UIPanelID::Volleyball;
  if (game.sceneName == TENNIS_SPECIAL_NAME) return UIPanelID::Tennis;
  return UIPanelID::Invalid;
}

void ShowVenue(bool shown) {
  Events().Dispatch<EGameEvent::UPDATE_BASECAMERA_STATE>(shown);
  Events().Dispatch<EGameEvent::UPDATE_KIRUROOT_STATE>(shown);
  Events().Dispatch<EGameEvent::UPDATE_MAIN_PANEL_STATE>(shown);
  Events().Dispatch<EGameEvent::UPDATE_SELECTSCNE_PANEL_STATE>(shown);
}

Routine WaitFor(std::shared_ptr<SceneOperation> operation) {
  while (!operation->isDone) co_await NextFrame{};
}

// A rank outside 1 to 3 leaves count null and adds nothing. A count at kMostMedals stays there,
// within the range that Persist gives.
void CountMedal(GameData& game, int rank) {
  int* count = rank == 1 ? &game.golden : rank == 2 ? &game.sliver : rank == 3 ? &game.copper : nullptr;
  if (count && *count < GameData::kMostMedals) ++*count;
}

std::vector<DMedal> Distinct(const std::vector<DMedal>& medals) {
  std::vector<DMedal> distinct;
  for (const DMedal& medal : medals) {
    if (std::ranges::count(distinct, medal) == 0) distinct.push_back(medal);
  }
  return distinct;
}

// The button that opens the hub. Empty when no panel has one.
Ref<Node> MedalTarget() {
  if (const auto menu = Gui().GetExistedPanel<UISelectScene>(UIPanelID::SelectScene))
    return menu->btn_gametarget;
  const Ref<UIKiruInteract> hud = UIKiruInteract::Find();
  return hud ? hud->btn_gametarget : nullptr;
}

}  // namespace

const miniGameItem& MiniGameRow(int id) {
  const miniGameItem* row = Tables().GetMiniGameItemByID(id);
  if (!row) Fail("there is no mini-game {}", id);
  return *row;
}

void MiniGameManager::SetUp() { AddEvent(); }

void MiniGameManager::Dispose() { RemoveEvent(); }

void MiniGameManager::AddEvent() {
  Events().AddEventListener<QTRGameEvent::GET_GAME_MEDAL>(this, &MiniGameManager::GetGameMedalHandle);
}

void MiniGameManager::RemoveEvent() {
  Events().RemoveEventListener<QTRGameEvent::GET_GAME_MEDAL>(this, &MiniGameManager::GetGameMedalHandle);
}

// --- Medals

void MiniGameManager::LoadMinigameData() {
  const auto& file = MinigameSaveDataHandlerImpl::Instance();
  const std::optional<MinigameLocalData> saved = file.LoadDataFromFile();
  minigameData = {};
  if (saved && !saved->Datas.empty()) minigameData.Medals = saved->Datas.front().Medals;

  const size_t games = Tables().p_miniGame.Dict.size();
  // A file with 10 entries for a table of 12 games gets two empty ones and is written again. A
  // longer list is kept whole.
  if (minigameData.Medals.size() >= games) return;
  if (saved) {
    Warn("{} has medals for {} of {} games; the others start with none", file.SAVEDATA_FILEPATH,
         minigameData.Medals.size(), games);
  }
  minigameData.Medals.resize(games);
  Save2Local();
}

void MiniGameManager::Save2Local() const {
  // An empty list isn't written, so a medal that comes before loading can't replace the saved
  // counts with nothing.
  if (minigameData.Medals.empty()) return;
  MinigameSaveDataHandlerImpl::Instance().SaveToFile(
      MinigameLocalData{{MinigameSaveData{minigameData.Medals}}});
}

void MiniGameManager::GetGameMedalHandle(const DKValue<int, int>& result) {
  const auto& [gameId, rank] = result;
  // Rank counts from 1 and medalInd from 0, so rank 1 becomes 0, gold. The medal is queued for
  // showing even when its game has no entry in the list below.
  UnshownMedal = TmpMedalData.emplace_back(DMedal{gameId, rank - 1});
  if (gameId >= 1 && gameId <= std::ssize(minigameData.Medals))
    CountMedal(minigameData.Medals[gameId - 1], rank);
  Save2Local();
}

void MiniGameManager::ShowMedals() { StartRoutine(*this, ShowMedalRoutine()); }

Routine MiniGameManager::ShowMedalRoutine() {
  // Equal medals are shown once; the saved counts were raised as each came in and don't change
  // here.
  TmpMedalData = Distinct(TmpMedalData);
  const Ref<Node> target = MedalTarget();
  if (!target) co_return;

  // The venue is live meanwhile: entering a game empties the queue and closes the medal's panel.
  const std::vector<DMedal> medals = TmpMedalData;
  for (const DMedal medal : medals) {
    // Shared with the panel's callback, which may outlive this routine; a plain local would be
    // gone by then.
    const auto shown = std::make_shared<bool>(false);
    const Ref<UIBase> panel =
        Gui().ShowPanel(DMedalData{medal.gameid, medal.medalInd, target, [shown] { *shown = true; }});
    while (panel && !*shown) co_await NextFrame{};
    // The panel went away without calling back, so the medals after this one aren't shown either.
    if (!*shown) co_return;
  }
}

// --- In and out

void MiniGameManager::LoadMiniGame(int id) {
  TmpMedalData.clear();
  EnterBgmId = Audio().CurBgmId();
  CurGameCfg = &MiniGameRow(id);
  Analytics().MinigameEnterTimes(CurGameCfg->name);

  // A game with a panel goes round ChangeScene and leaves loadedScene alone, which is why
  // PlayedGame looks for the panel as well.
  if (const UIPanelID panel = PanelOf(*CurGameCfg); panel != UIPanelID::Invalid) {
    Gui().ShowPanel(panel);
    Events().Dispatch<EGameEvent::UPDATE_SELECTSCNE_PANEL_STATE>(false);
  } else if (!changeRoutine) {
    changeRoutine = StartRoutine(*this, ChangeScene(CurGameCfg->sceneName));
  }
}

const miniGameItem* MiniGameManager::PlayedGame() const {
  const bool isUp =
      CurGameCfg && (loadedScene == CurGameCfg->sceneName || Gui().GetExistedPanel(PanelOf(*CurGameCfg)));
  return isUp ? CurGameCfg : nullptr;
}

bool MiniGameManager::IsBusy() const {
  // PlayedGame alone would miss the postcard scene, which sets no row, and a change that is still
  // under way.
  return PlayedGame() || changeRoutine || adRoutine.IsPending() || !loadedScene.empty() ||
         Gui().GetExistedPanel(UIPanelID::MiniGameLoading) || Gui().GetExistedPanel(UIPanelID::GameIntro);
}

void MiniGameManager::OpenPostCardGame() {
  if (changeRoutine) return;
  TmpMedalData.clear();
  Analytics().MinigameEnterTimes(kPostcardAnalyticsName);
  changeRoutine = StartRoutine(*this, ChangeScene(kPostcardScene));
}

// The name is taken by value because the routine runs on after its caller has returned, when a
// reference could dangle.
Routine MiniGameManager::ChangeScene(std::string name) {
  if (!loadedScene.empty()) {
    Routine unloading = WaitFor(Scenes().Unload(loadedScene));
    co_await unloading;
  }
  co_await NextFrame{};
  Routine loading = WaitFor(Scenes().Load(name, LoadMode::Additive));
  co_await loading;
  // Set once the load is done, so PlayedGame doesn't report a game whose scene is still loading.
  // The venue stays on view until a frame after that.
  loadedScene = name;
  co_await NextFrame{};
  ShowVenue(false);
}

void MiniGameManager::ExitMiniGame() { Leave(true); }

void MiniGameManager::ClosePostCardGame() { Leave(false); }

void MiniGameManager::ShowResetHandle(Action handle) { adRoutine.Start(*this, std::move(handle)); }

void MiniGameManager::Leave(bool ifFakeload) {
  adRoutine.Start(*this, [this, ifFakeload] {
    // Asked when the callback runs, not when leaving is requested, so a second request doesn't
    // restart a closing that is under way.
    if (ifClosing) return;
    // Leaving can come during a load. Left running, ChangeScene would go on to hide the venue that
    // the closing brings back.
    changeRoutine.Stop();
    changeRoutine = StartRoutine(*this, CloseCurScene(ifFakeload));
    Gui().ResPageCamera()->GetNode().SetActive(false);
  });
}

Routine MiniGameManager::CloseCurScene(bool ifFakeload) {
  ifClosing = true;
  const Finally closed([this] { ifClosing = false; });
  // The postcard designer passes false and skips BackInVenue: its opening notes no music to go
  // back to.
  if (ifFakeload) UILoading::FakeLoad([this] { BackInVenue(); });

  // A copy of the list, since the unloading below changes which scenes are loaded while the loop
  // waits.
  const std::vector<Ref<Scene>> scenes = Scenes().Loaded();
  for (const Ref<Scene>& scene : scenes) {
    if (!scene || scene->Name() == MAIN_SCENE_NAME) continue;
    Routine unloading = WaitFor(Scenes().Unload(scene->Name()));
    co_await unloading;
  }
  ShowVenue(true);
  CurGameCfg = nullptr;
  loadedScene.clear();
}

void MiniGameManager::BackInVenue() {
  // Whatever played when the game was entered, or else nothing: the game's own music ends here.
  Audio().PlayBgm(std::exchange(EnterBgmId, kNoSound));
  // The venue's units and music take up again where the intro card left them, by whichever road the child
  // came back.
  Events().Dispatch<QTRGameEvent::MINIGAME_BACK_KIRUSCENE>();
  ShowMedals();
}

}  // namespace kiru
