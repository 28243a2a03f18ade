/*
 * Tests what surrounds the mini games: the medal store and its flying medals, the hub shelf, the
 * intro card, the way back to the venue and the result page. Most tests get their result without
 * playing, by dispatching a medal event or by handing the result page a score and rank, then check
 * what is on screen, what sounds and what a relaunch reads back. Each group has its own fixture on
 * top of GameTest, which supplies the waiting, rewarding and relaunching steps. Saves are damaged
 * by writing the data files directly, and that has to happen before the relaunch that reads them.
 */
#include <fmt/ranges.h>

#include <algorithm>
#include <fstream>
#include <limits>

#include "engine/anim/armature.h"
#include "engine/assets/sprite.h"
#include "engine/core/clock.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_module.h"
#include "framework/data/rows.h"
#include "framework/events/game_event_dispatcher.h"
#include "framework/panels/gui_module.h"
#include "framework/save/player_manager.h"
#include "minigames/frame/game_pictures.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/game_test.h"
#include "minigames/hub/start_mini_game.h"
#include "minigames/result/game_result_page.h"
#include "minigames/result/reward_hint.h"

namespace kiru {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr int kClubhouse = 11;

MiniGameManager& Games() { return MiniGameManager::Instance(); }

// Awards a medal by the event alone, with no game played. Ranks 1, 2 and 3 stand for gold, silver
// and copper.
void Win(int gameId, int rank) { Events().Dispatch<QTRGameEvent::GET_GAME_MEDAL>({gameId, rank}); }

// --- The medal store

using MedalStoreTest = GameTest;

TEST_F(MedalStoreTest, EveryGameHasAnEntryWhateverTheFileHolds) {
  const struct {
    const char* file;
    int goldInFirstGame;
    const char* says;
    // How many lines loading may write to stderr. The count is exact, so a repeated warning fails
    // as surely as a lost one.
    int lines;
  } cases[] = {
      {"not json", 0, "cannot be read", 1},
      {R"({"Datas":[]})", 0, "has medals for 0 of 12 games", 1},
      {R"({"Datas":[{}]})", 0, "has medals for 0 of 12 games", 1},
      {R"({"Datas":[{"Medals":[{"golden":4}]}]})", 4, "has medals for 1 of 12 games", 1},
      // Damaged and short: a line for each.
      {R"({"Datas":[{"Medals":[{"golden":4,"sliver":"x"}]}]})", 4, "can be read only in part", 2},
      // More than any child could win, or fewer than none.
      {R"({"Datas":[{"Medals":[{"golden":2147483647,"copper":-3}]}]})", GameData::kMostMedals,
       "can be read only in part", 2},
  };
  Relaunch();
  for (const auto& [file, gold, says, lines] : cases) {
    SCOPED_TRACE(file);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the relaunch reads it.
    std::ofstream(DataFolder() / "Minigame.dat") << file;
    // Capturing starts just before the relaunch, so that only what is said while loading gets
    // counted.
    testing::internal::CaptureStderr();
    Relaunch();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(said, '\n'), lines) << said;
    EXPECT_THAT(said, testing::HasSubstr(says));
    EXPECT_EQ(Medals(1).golden, gold);
    Win(MiniGameId::kFootball, 2);
    // There are 12 games and rank 4 is no medal, so this win and the next must change nothing and
    // must not break the store.
    Win(13, 1);
    Win(1, 4);
    // Reading the saves again proves that the football medal reached the disk and was not only
    // held in memory.
    Relaunch();
    EXPECT_EQ(Games().minigameData.Medals.size(), 12u);
    // Each case overwrites the file, so wins do not add up from one case to the next: the count is
    // 1 every time.
    EXPECT_EQ(Medals(MiniGameId::kFootball).sliver, 1);
    // The sum also covers the damaged fields: the silver of "x" and the copper of -3 must both
    // have been read as 0, or the total would differ from the gold.
    EXPECT_EQ(Medals(1).golden + Medals(1).sliver + Medals(1).copper, gold);
  }
}

TEST_F(MedalStoreTest, EachKindOfMedalFliesOnceUntilItsPanelIsClosedFromOutside) {
  Venue(kClubhouse);
  // Gold is won twice on purpose. Three kinds are then due to fly, not four medals.
  for (const int rank : {1, 1, 2, 3}) Win(MiniGameId::kBaseball, rank);
  Games().ShowMedals();
  // Looks the node up again on every call, so it reports the medal that is up at that moment.
  const auto shown = [&] { return Until("UIGetMedal/target/medal")->Require<SpriteRenderer>()->GetSprite(); };
  const miniGameItem& baseball = MiniGameRow(MiniGameId::kBaseball);
  EXPECT_EQ(shown(), MedalPicture(baseball, 0));

  Wait(2.95f);
  // By now the first medal has flown onto the hub's button.
  EXPECT_LT(Distance(Until("UIGetMedal/target")->Position(), Until("btn_game/target")->Position()), 0.1f);
  Wait(0.5f);
  // Silver follows at once: the second gold does not get a flight of its own.
  EXPECT_EQ(shown(), MedalPicture(baseball, 1));

  // Copper has not flown yet. Closing the panel here must drop it, and the second that follows
  // would show a panel that opened again for it.
  Gui().ClosePanel(UIPanelID::Medal, EUIpanelCloseType::Dispose);
  Wait(1);
  EXPECT_FALSE(Gui().GetExistedPanel(UIPanelID::Medal));
}

// --- The hub and the intro card

class HubTest : public GameTest {
 protected:
  void OpenHub() {
    Tap("tr/btn_game");
    Until("UIAllGames");
    Wait(2);
  }
  // The distance between the shelf and one of its pages, counted from 0. It is 0 when that page is
  // centred.
  float OffCentre(int page) {
    const Ref<Node> shelf = Until("UIAllGames/medals");
    return Distance(shelf->Position(), shelf->Require("Content")->Child(page)->Position());
  }
};

TEST_F(HubTest, TheShelfOpensAtTheLatestMedalAndSettlesOnAPage) {
  Venue(kClubhouse);
  Win(MiniGameId::kArchery, 1);
  OpenHub();
  EXPECT_NEAR(OffCentre(1), 0, 0.01f);
  EXPECT_THAT(Sounds(), Contains("sounds/11019"));
  const Ref<Node> archery = Until("medals/Content/item_1/item_1");
  const miniGameItem& row = MiniGameRow(MiniGameId::kArchery);
  EXPECT_EQ(archery->Child(0)->Require<Image>()->GetSprite(), MedalPicture(row, 0));
  // Only gold was won, so the silver place still shows the picture for a medal not won.
  EXPECT_EQ(archery->Child(1)->Require<Image>()->GetSprite(), MedalPicture(row, kNoMedalPicture));

  // A drag to the left brings on the next page, from 1 to 2, and the shelf must come to rest
  // exactly on it.
  Drag({1500, 900}, {500, 900});
  Wait(1);
  EXPECT_NEAR(OffCentre(2), 0, 0.01f);

  Tap("UIAllGames/btn_back");
  // Without this wait, OpenHub could find the old panel still closing and measure that one.
  Until("the hub to close", [] { return !Gui().GetExistedPanel(UIPanelID::AllGames); });
  OpenHub();
  // The archery medal has been shown once, so with no new win the shelf opens at its first page.
  EXPECT_NEAR(OffCentre(0), 0, 0.01f);
}

TEST_F(HubTest, EveryGameHasItsPicturesAndAPreviewThatMoves) {
  for (const char* locale : {"en_US", "zh_CN"}) {
    // The language is set before the launch, so each pass starts the app in its own locale.
    options.lang = locale;
    Launch();
    Venue(kClubhouse);
    for (int id = 1; id <= MiniGameId::kFootball; ++id) {
      SCOPED_TRACE(id);
      for (int medal = 0; medal <= kNoMedalPicture; ++medal) MedalPicture(MiniGameRow(id), medal);
      StartMiniGame(id);
      const Ref<Armature> preview = Until("UIGameIntro/main/anim")->GetInChildren<Armature>();
      Wait(1);
      // The venue's music must be silent while the card is up.
      EXPECT_FALSE(Audio().CurBgm());
      // Gymnastics is held only to having an armature; the named animations and the playing state
      // are checked for the other games.
      if (id != MiniGameId::kGymnastics) {
        for (const std::string& name : MiniGameRow(id).relatedStrVals)
          EXPECT_TRUE(preview->HasAnimation(name));
        EXPECT_TRUE(preview->IsPlaying());
      }
      // The card is closed before the next id, or the next Until would find this game's card
      // again.
      Gui().ClosePanel(UIPanelID::GameIntro, EUIpanelCloseType::Dispose);
    }
  }
}

// A preview shows its gesture between these times after the card opens: before, the transition lies over it.
TEST_F(HubTest, TheCardIsSeenWholeForLongEnoughToShowAGesture) {
  Venue(kClubhouse);
  StartMiniGame(MiniGameId::kRunning);
  Until("UIGameIntro");
  const float opened = Time().RealNow();
  Until("the transition to lift", [] { return !Gui().GetExistedPanel(UIPanelID::MiniGameLoading); });
  const float seen = Time().RealNow();
  // Two limits are checked: the transition may cover the card for less than 1 second, and the card
  // must then stay in view for more than 2.
  EXPECT_LT(seen - opened, 1.0f);
  Until("the card to close over the game",
        [] { return static_cast<bool>(FindActive("UIGameIntro/masked")); });
  EXPECT_GT(Time().RealNow() - seen, 2.0f);
}

// --- The way back

class ReturnTest : public GameTest {
 protected:
  void SetUp() override {
    Venue(kClubhouse);
    venueMusic = Audio().CurBgmId();
    // If the venue were silent, the later comparisons would pass for a game that leaves silence
    // behind, so the test stops here.
    ASSERT_NE(venueMusic, kNoSound);
  }
  // The game that is up, whether a scene's script or a panel.
  static Ref<IMiniGame> Played() {
    // Searches every root, because a game may be a script in a scene or a panel. The first one
    // found is returned, and null if no game is up.
    for (const Ref<Node>& root : Scenes().AllRoots()) {
      for (const Ref<IMiniGame>& game : root->GetAllInChildren<IMiniGame>()) return game;
    }
    return nullptr;
  }
  // Ends the game at once by showing the page with a score of 0 and no medal. A loss asks for no
  // reward, so the buttons can be pressed without one.
  void Lose() { GameResultPage::Instance()->ShowResult(Played(), 0, 0, GameResultPage::kNoMedalRank); }
  void AwaitVenue() {
    Until("the venue", [] {
      // All three are needed: the game may be gone while the venue's own panel is not yet up, or
      // while the loading cover still lies over it.
      return !Games().PlayedGame() && FindActive("UIKiruInteract") &&
             Gui().CurShowPanelID() != UIPanelID::Loading;
    });
  }

  SoundId venueMusic = kNoSound;
};

TEST_F(ReturnTest, TheVenuesMusicComesBackAfterEveryGameByEveryRoad) {
  using namespace MiniGameId;
  const struct {
    int id;
    const char* back;  // the game's own button, for the games that have one while they are played
  } games[] = {
      {kGymnastics, "UIGameTicao/btn_back"},
      {kPingPong, nullptr},
      {kBadminton, nullptr},
      {kHorseRace, "ui/back"},
      {kArchery, nullptr},
      {kSwimming, nullptr},
      {kBaseball, nullptr},
      {kRunning, nullptr},
      {kVolleyball, "UIVolleyball/back"},
      {kTennis, "UITennis/back"},
      {kBasketball, "ui/back"},
      {kFootball, nullptr},
  };
  for (const auto& [id, back] : games) {
    SCOPED_TRACE(id);
    Game(id);
    Wait(1);
    const SoundId gameMusic = Audio().CurBgmId();
    // Shows that the game has music of its own; otherwise the checks for the venue's music below
    // would prove nothing.
    EXPECT_NE(gameMusic, venueMusic);

    Lose();
    Restart();
    Wait(1);
    EXPECT_EQ(Audio().CurBgmId(), gameMusic) << "played again, a game keeps its own music";
    Lose();
    GoBack();
    AwaitVenue();
    EXPECT_EQ(Audio().CurBgmId(), venueMusic) << "from the result page";

    Intro(id);
    const Ref<Node> introBack = Until("UIGameIntro")->Require("main/btn_back");  // hidden: nobody sees it
    // The button is made active so that Tap can reach it, which tests this road back as well.
    introBack->SetActive(true);
    Tap(introBack);
    Until("the intro card to close", [] { return !Gui().GetExistedPanel(UIPanelID::GameIntro); });
    EXPECT_FALSE(Games().PlayedGame());
    EXPECT_EQ(Audio().CurBgmId(), venueMusic) << "by the intro card's back";

    if (!back) continue;
    Game(id);
    Wait(1);
    Tap(back);
    AwaitVenue();
    EXPECT_EQ(Audio().CurBgmId(), venueMusic) << "by the game's own back";
  }
}

TEST_F(ReturnTest, AToyThatWasPlayingWhenTheGameBeganPlaysOnAfterIt) {
  const auto radioPlays = [] {
    return std::ranges::any_of(Audio().LiveSounds(), [](const auto& live) {
      return live.first.AssetPath == "sounds/music_box_loop";
    });
  };
  Look(0);
  Tap("radio");
  // The radio must be heard first, or its silence during the game would mean nothing.
  ASSERT_TRUE(radioPlays());
  Game(MiniGameId::kArchery);
  EXPECT_FALSE(radioPlays());
  Lose();
  GoBack();
  AwaitVenue();
  EXPECT_TRUE(radioPlays());
}

// Wherever it was entered from, a game that is left takes its own music away with it.
TEST_F(GameTest, AGameLeftWhereNoVenueIsUpTakesItsMusicAwayWithIt) {
  // Entered from the map there is no venue music to bring back, so silence is expected at the end.
  Map();
  StartMiniGame(MiniGameId::kArchery);
  Until("the game", [] { return Games().PlayedGame() && !Gui().GetExistedPanel(UIPanelID::GameIntro); });
  ASSERT_NE(Audio().CurBgmId(), kNoSound);
  Games().ExitMiniGame();
  Until("the way back", [] {
    return !Games().PlayedGame() && !Games().IsChangingScene() &&
           Gui().CurShowPanelID() != UIPanelID::Loading;
  });
  EXPECT_EQ(Audio().CurBgmId(), kNoSound);
}

// --- The result page

class ResultPageTest : public GameTest {
 protected:
  // Stands in for a game and counts the page's calls. Its results are saved under the running
  // game's id.
  struct FakeGame : Object, IMiniGame {
    int GameId() const override { return MiniGameId::kRunning; }
    void DoBack() override { ++backs; }
    void DoRestart() override { ++restarts; }
    int backs = 0;
    int restarts = 0;
  };

  void SetUp() override {
    Relaunch();
    game = Create<FakeGame>();
    GameResultPage::Check();
  }
  void TearDown() override { game.reset(); }

  void ShowResult(int score, int rank, int skin = 0, const std::vector<int>& others = {}) {
    // The best is read before this result is counted, so the page is given the earlier record.
    GameResultPage::Instance()->ShowResult(game, score, Best(game->GameId()), rank, skin, others);
  }
  static Ref<Node> Part(const std::string& path) {
    return GameResultPage::Instance()->GetNode().Require(path);
  }
  // The cup, the medal and the flowers.
  static std::vector<int> Rewards(const std::string& role) {
    const Ref<Armature> figure = Part(role)->Require<Armature>();
    // A slot holds 0, 1 or 2 for first, second or third place, and -1 while it is empty.
    return {figure->FindSlot("jiangbei").DisplayIndex(), figure->FindSlot("jiangpai").DisplayIndex(),
            figure->FindSlot("hua").DisplayIndex()};
  }

  Owned<FakeGame> game;
};

TEST_F(ResultPageTest, SevenRewardsGoToThePodiumAndTheNextWinStartsAfresh) {
  // The player is skin 3 (bao) in second place; the others fill the remaining places in order, 2
  // (mao) first and 0 (zqm) third. Skin 1 (lu) is left out.
  ShowResult(30, 2, 3, {2, 0});
  const Result result = AwaitResult();
  EXPECT_THAT((std::array{result.rank, result.score, result.best}), ElementsAre(2, 30, 30));
  EXPECT_EQ(Medals(game->GameId()).sliver, 1);
  EXPECT_FALSE(Part("win/lingJiangTai/lu_gr")->IsActive());

  // Offers the reward to the wrong athlete. It must be refused with a sound, with the back button
  // still hidden and the hint still pointing at the winner.
  Drag("hand/reward", "bao_gr");
  Wait(0.2f);
  EXPECT_THAT(Sounds(), Contains("sounds/11025"));
  EXPECT_FALSE(Part("win/btnBack")->IsActive());
  EXPECT_EQ(Part("win/hint")->Require<RewardHint>()->Receiver(), Part("win/lingJiangTai/mao_gr"));

  // Seven are three for the first place (cup, medal and flowers) and two each for the second and
  // third, who get no flowers.
  for (int reward = 0; reward < 7; ++reward) RewardWinner();
  Until("chenggong0", 1);
  EXPECT_THAT(Rewards("win/lingJiangTai/mao_gr"), ElementsAre(0, 0, 0));
  EXPECT_THAT(Rewards("win/lingJiangTai/bao_gr"), ElementsAre(1, 1, -1));
  EXPECT_THAT(Rewards("win/lingJiangTai/zqm_gr"), ElementsAre(2, 2, -1));

  Restart();
  EXPECT_EQ(game->restarts, 1);
  ShowResult(10, 3);
  EXPECT_FALSE(Part("chenggong0")->IsActive());
  EXPECT_THAT(Rewards("win/lingJiangTai/mao_gr"), ElementsAre(-1, -1, -1));
  EXPECT_FALSE(Part("win/lingJiangTai/bao_gr")->IsActive());
  // 10 does not beat the 30 scored before.
  EXPECT_EQ(AwaitResult().best, 30);
}

TEST_F(ResultPageTest, ACountThatWasCutShortDoesNotReachTheNextResult) {
  ShowResult(900, 1);
  // A winner's count starts after about 2.1 seconds, so at 3 seconds the count to 900 has begun.
  Wait(3);
  Restart();
  ShowResult(0, 1);
  // Leaves time for anything left of the old count to write over the 0.
  Wait(4);
  EXPECT_EQ(AwaitResult().score, 0);
}

// A best that no game awards, from a tampered file, is counted from and shown as one that a game could.
TEST_F(ResultPageTest, ABestFromATamperedFileCountsAndShowsAsAPossibleOne) {
  for (const int tampered : {std::numeric_limits<int>::min(), -1, std::numeric_limits<int>::max()}) {
    SCOPED_TRACE(tampered);
    std::vector<int> best(12, 0);
    // The list is indexed by game id less one, like the medals.
    best[game->GameId() - 1] = tampered;
    // Doubled braces are fmt's escape for single ones; only the pair inside the square brackets
    // takes the joined scores.
    std::ofstream(DataFolder() / "Player.dat")
        << fmt::format(R"({{"Datas":[{{"enterGameTimes":3,"GameBest":[{}]}}]}})", fmt::join(best, ","));
    // The game is released before the relaunch and created again after it, in the same order as in
    // SetUp.
    game.reset();
    Relaunch();
    game = Create<FakeGame>();
    GameResultPage::Check();
    ShowResult(40, 1);
    const Result result = AwaitResult(20);
    EXPECT_EQ(result.score, 40);
    // The largest int is cut to kMostScore, which 40 does not beat. The two negative values count
    // as no record, so 40 becomes the best.
    EXPECT_EQ(result.best, tampered > 0 ? PlayerData::kMostScore : 40);
  }
}

TEST_F(ResultPageTest, ALossWinsNoMedalAndShowsItsOwnScore) {
  ShowResult(50, 4, 1, {3, 0, 2});
  const Result result = AwaitResult();
  // The page shows the record from before this result, 0, while the 50 is already saved as the new
  // best.
  EXPECT_THAT((std::array{result.rank, result.score, result.best}), ElementsAre(4, 50, 0));
  EXPECT_EQ(Best(game->GameId()), 50);
  EXPECT_TRUE(Games().TmpMedalData.empty());
  EXPECT_THAT(Rewards("fail/lu"), ElementsAre(-1, -1, -1));
  // The first of the others, skin 3, stands on the podium with all three first-place rewards
  // already in place.
  EXPECT_THAT(Rewards("fail/lingJiangTai/bao"), ElementsAre(0, 0, 0));
  GoBack();
  EXPECT_EQ(game->backs, 1);

  ShowResult(0, 4);
  EXPECT_EQ(AwaitResult().score, 0);
  // With no others given, the page still shows the default skin as the loser and fills the podium
  // itself.
  EXPECT_TRUE(Part("fail/zqm")->IsActive());
  EXPECT_TRUE(Part("fail/lingJiangTai/lu")->IsActive());
}

}  // namespace
}  // namespace kiru
