/*
 * Holds the single result page and switches between its winning and losing halves. Check creates
 * it and Init wires both halves' buttons to the same two handlers. ShowResult reports the score
 * through events, then activates the page and passes the numbers to the handler of one half. It
 * also keeps the game, so that a later click can tell it to go back or restart before Hide lets go
 * of it.
 */
#include "minigames/result/game_result_page.h"

#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "framework/audio/audio_module.h"
#include "framework/data/rows.h"
#include "framework/events/game_event_dispatcher.h"
#include "framework/panels/gui_module.h"
#include "framework/save/player_manager.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/result/game_lost_handler.h"
#include "minigames/result/game_win_handler.h"

namespace kiru {
namespace {

constexpr std::string_view kTemplate = "minigames/ResultPage";
// "chenggong" is success.
constexpr std::array kCelebrations{"chenggong0", "chenggong1", "chenggong2"};
constexpr SoundId kBack{22007};
constexpr SoundId kAgain{22008};

// Gives Global a type of its own under which to keep the reference.
struct ThePage {
  Ref<GameResultPage> page;
};

}  // namespace

// Defined here because the header only declares the two handler types, and the Owned members need
// them complete.
GameResultPage::GameResultPage() = default;
GameResultPage::~GameResultPage() = default;

Ref<GameResultPage> GameResultPage::Instance() { return Global<ThePage>().page; }

void GameResultPage::Check() {
  if (!Instance()) Instantiate(kTemplate)->Require<GameResultPage>()->Init();
}

void GameResultPage::Init() {
  // From here on Instance finds this page, so another Check creates nothing.
  Global<ThePage>().page = this;
  Node& root = GetNode();
  root.SetActive(false);
  root.Require<Canvas>()->SetCamera(Gui().ResPageCamera());
  win = root.Require("win");
  fail = root.Require("fail");
  // Each effect is stored and switched off in one step; the win handler receives the list below.
  for (const char* name : kCelebrations) psEff.emplace_back(root.Require(name))->SetActive(false);
  for (const Ref<Node>& half : {win, fail}) {
    half->Require<Button>("btnBack")->onClick.Add(this, &GameResultPage::HandleClickBack);
    half->Require<Button>("btnRestart")->onClick.Add(this, &GameResultPage::HandleClickRestart);
  }
  winHandler = Create<GameWinHandler>(win, psEff);
  lostHandler = Create<GameLostHandler>(fail);
}

void GameResultPage::ShowResult(Ref<IMiniGame> game, int score, int best, int rank, int skin,
                                const std::vector<int>& others) {
  // The panels have room for the points a game can award, and count them up in seconds.
  score = std::clamp(score, 0, PlayerData::kMostScore);
  best = std::clamp(best, 0, PlayerData::kMostScore);
  const miniGameItem* row = MiniGameManager::Instance().CurGameCfg;
  // With no current row the game's own id is used. `best` is a copy, so a new record stored by
  // this event does not alter the old best shown on the page.
  Events().Dispatch<QTRGameEvent::TRY_UPDATE_GAME_BEST>({row ? row->id : game->GameId(), score});
  Gui().ResPageCamera()->GetNode().SetActive(true);
  gameInstance = game;
  GetNode().SetActive(true);
  GetNode().Require<Canvas>()->Fit();

  // Ranks 1 to 3 win a medal; rank 4 sends no medal event and opens the losing half.
  const bool won = rank < kNoMedalRank;
  if (won) Events().Dispatch<QTRGameEvent::GET_GAME_MEDAL>({game->GameId(), rank});
  win->SetActive(won);
  fail->SetActive(!won);
  if (won) return winHandler->Show(score, best, rank, skin, others);

  lostHandler->Show(score, best, skin, others);
  // An earlier win may have left these on.
  for (const Ref<Node>& effect : psEff) effect->SetActive(false);
}

void GameResultPage::HandleClickBack() {
  // The game must be told first, since Hide clears the reference to it.
  if (gameInstance) gameInstance->DoBack();
  Hide();
  Audio().PlaySound(kBack);
}

void GameResultPage::HandleClickRestart() {
  if (gameInstance) gameInstance->DoRestart();
  Hide();
  Audio().PlaySound(kAgain);
}

void GameResultPage::Hide() {
  // Ends the win page's routine, looping sound and tweens, which hiding the page would not stop.
  winHandler->Dispose();
  gameInstance = nullptr;
  GetNode().SetActive(false);
}

}  // namespace kiru
