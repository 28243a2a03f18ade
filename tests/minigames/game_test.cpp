/*
 * Reads and works the result page for the game tests, and relaunches the app on its saves. What is
 * read comes from the half of the page that is shown, win or fail, so the page must be up first;
 * the public steps wait for that themselves. A win keeps its buttons back until a reward is given,
 * which the button presses take care of.
 */
#include "minigames/game_test.h"

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "framework/panels/gui_module.h"
#include "framework/save/player_manager.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/result/game_result_page.h"
#include "minigames/result/reward_hint.h"

namespace kiru {
namespace {

// Seconds from a win's page appearing until its numbers begin to move.
constexpr float kWinCountStartsAfter = 2.1f;
constexpr float kLongestCount = 120;

// The half that is shown.
Ref<Node> Half() {
  // Anything but an active win half is taken as a loss, so this means something only while the
  // page is shown.
  const Node& page = GameResultPage::Instance()->GetNode();
  return page.Require(page.Require("win")->IsActive() ? "win" : "fail");
}

bool IsWin() { return Half()->Name() == "win"; }

int ShownNumber(const std::string& text) {
  return std::stoi(Half()->Require<Text>("scorebg/" + text)->GetText());
}

int ShownRank() {
  // Child 0 is passed over: the child at index 1, 2 or 3 is the title for that place. A loss skips
  // the loop.
  for (int place = 1; IsWin() && place < GameResultPage::kNoMedalRank; ++place) {
    if (Half()->Require("titleBg")->Child(place)->IsActive()) return place;
  }
  return GameResultPage::kNoMedalRank;
}

}  // namespace

bool GameTest::IsResultShown() const {
  return GameResultPage::Instance() && GameResultPage::Instance()->GetNode().IsActive();
}

GameTest::Result GameTest::AwaitResult(float seconds) {
  Until(
      "the result page", [this] { return IsResultShown(); }, seconds);
  if (IsWin()) {
    // Before the count starts the numbers stand still too, and would be taken for the final ones.
    Wait(kWinCountStartsAfter);
  } else {
    Until("fail/btnBack", kLongestCount);
  }
  const auto numbers = [] { return std::pair(ShownNumber("score_txt"), ShownNumber("best_txt")); };
  // Reads the numbers once a second until two readings agree: for 10, 30, 30 it stops at the
  // third. The -1 pair forces at least one wait.
  for (std::pair before(-1, -1); std::exchange(before, numbers()) != numbers();) Wait(1);
  return {ShownRank(), numbers().first, numbers().second};
}

void GameTest::RewardWinner() {
  const Ref<RewardHint> hint = Half()->Require<RewardHint>("hint");
  Until("a reward in the hand", [&] { return hint->Receiver() && Half()->Require("lights")->IsActive(); });
  Drag(Half()->Require("hand/reward"), hint->Receiver());
  // The receiver is cleared when the reward is accepted, so a refused drag fails here within a
  // second.
  Until(
      "the reward to be taken", [&] { return !hint->Receiver(); }, 1);
}

void GameTest::PressOnResultPage(const std::string& button) {
  Until("the result page", [this] { return IsResultShown(); });
  if (IsWin() && !Half()->Require(button)->IsActive()) RewardWinner();
  Tap(Until(Half()->Name() + "/" + button, kLongestCount));
  // The page hides before the interstitial has answered, so both are awaited.
  Until("the interstitial to answer",
        [this] { return !IsResultShown() && !MiniGameManager::Instance().IsAskingForAd(); });
}

void GameTest::Restart() { PressOnResultPage("btnRestart"); }

void GameTest::GoBack() {
  PressOnResultPage("btnBack");
  Until("the way back", [] {
    return !MiniGameManager::Instance().PlayedGame() && Gui().CurShowPanelID() != UIPanelID::Loading;
  });
}

void GameTest::Relaunch() {
  Launch();
  // The list is empty until the saves are read and has an entry for each game afterwards, even
  // from a damaged file.
  Until("the saves to be read", [] { return !MiniGameManager::Instance().minigameData.Medals.empty(); });
}

GameData GameTest::Medals(int gameId) {
  // Ids start at 1. An id outside the list throws instead of reading past its end.
  return MiniGameManager::Instance().minigameData.Medals.at(gameId - 1);
}

int GameTest::Best(int gameId) { return Player().BestOf(gameId); }

}  // namespace kiru
