#include <string>

#include "engine/anim/armature.h"
#include "framework/data/rows.h"
#include "framework/events/game_event_dispatcher.h"
#include "framework/panels/gui_module.h"
#include "interact/toy_box_test.h"
#include "minigames/frame/game_ids.h"
#include "minigames/frame/mini_game_manager.h"

namespace kiru {
namespace {

constexpr int kCourt = 14;
constexpr const char* kToy = "court_toy";
// Longer than the toy's head start and its wait for attention together.
constexpr float kPastAttentionSeconds = 10;

class GameToyTest : public ToyBoxTest {
 protected:
  GameToyTest() { Enter(kCourt); }

  std::string Sign() const {
    const Ref<Armature> armature = Unit(kToy)->TrsKiru()->GetInChildren<Armature>(Include::Inactive);
    return std::string(armature->FindSlot("paizi").DisplayName());
  }
  static std::string SignOf(int game) { return MiniGameRow(game).gametoyPath; }
  int ToyId() const { return Unit(kToy)->KiruUnitCfg().id; }
  static void Tell(int toyId, int game) {
    Events().Dispatch<QTRGameEvent::CHANGE_GAMETOY_STATE>({toyId, game});
  }
};

TEST_F(GameToyTest, TheSignFollowsItsPlaygroundAndATapEntersTheGameOfThatMoment) {
  EXPECT_EQ(Sign(), SignOf(MiniGameId::kTennis));
  Tell(ToyId() + 1, MiniGameId::kBasketball);
  EXPECT_EQ(Sign(), SignOf(MiniGameId::kTennis)) << "another toy's change";
  Tell(ToyId(), MiniGameId::kBasketball);
  EXPECT_EQ(Sign(), SignOf(MiniGameId::kBasketball));
  Wait(kPastAttentionSeconds);
  EXPECT_EQ(Sign(), SignOf(MiniGameId::kBasketball)) << "calling for attention keeps the sign";

  TapUnit(kToy);
  Until("UIMiniGameLoading");
  // Once the road has begun, a change is for the sign and the next tap.
  Tell(ToyId(), MiniGameId::kVolleyball);
  EXPECT_EQ(Sign(), SignOf(MiniGameId::kVolleyball));
  Until("the game", [] { return MiniGameManager::Instance().CurGameCfg != nullptr; });
  EXPECT_EQ(MiniGameManager::Instance().CurGameCfg->id, MiniGameId::kBasketball);
}

TEST_F(GameToyTest, AToyToldOfNoGameKeepsItsSignAndIgnoresTaps) {
  Tell(ToyId(), 0);
  EXPECT_EQ(Sign(), SignOf(MiniGameId::kTennis));
  TapUnit(kToy);
  Wait(3);
  EXPECT_FALSE(FindActive("UIMiniGameLoading"));
  EXPECT_FALSE(MiniGameManager::Instance().CurGameCfg);

  Tell(ToyId(), MiniGameId::kTennis);
  TapUnit(kToy);
  Until("UIMiniGameLoading");
}

// Two fingers lift in the same frame, from the toy and from the HUD's back, so that one's interstitial is
// pending when the other is answered. Either may win, but never both: a game that starts after the child has
// gone back to the map returns to a venue with the map still over it.
TEST_F(GameToyTest, ATapOnTheToyAsTheVenueIsLeftLeadsOutOnlyOnce) {
  std::vector<std::string> roads;
  const Owned<Object> listener = Create<Object>();
  Events().AddEventListener<QTRGameEvent::KIRUSCENE_TO_BIGMAP>(listener.get(), [&](bool toMap) {
    if (toMap) roads.push_back("map");
  });
  Events().AddEventListener<QTRGameEvent::KIRUSCENE_TO_MINIGAME>(listener.get(),
                                                                 [&] { roads.push_back("game"); });
  for (const auto& [toyFinger, backFinger] : {std::pair{0, 1}, {1, 0}}) {
    Enter(kCourt);
    roads.clear();
    Down(toyFinger, Unit(kToy)->TrsKiru()->Require("collider"));
    Down(backFinger, "tl/btn_back");
    Up({0, 1});
    Wait(12);
    EXPECT_LE(roads.size(), 1u) << "with the toy under finger " << toyFinger << ": "
                                << testing::PrintToString(roads);
  }
}

}  // namespace
}  // namespace kiru
