#include "engine/assets/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/node.h"
#include "minigames/race_test.h"
#include "minigames/swimming/swim_player.h"

namespace kiru {
namespace {

class SwimmingTest : public RaceTest {
 protected:
  Ref<Node> Swimmer(int skin) { return Until(kSwimming.athletes.at(skin)); }
  Ref<Node> ResultRow(int lane) { return Until("results")->Require(std::to_string(4 - lane)); }
};

// The first lane dives less deep than the others, and every dive ends 2.2 further on.
TEST_F(SwimmingTest, EachLaneDivesToItsOwnDepth) {
  Game(MiniGameId::kSwimming);
  ASSERT_TRUE(TryPick(kSwimming.athletes.at(1), 1));
  Until("the dives", [this] { return State() == RaceGame::GState::START; });
  std::array<Vec3, 4> blocks;
  for (int skin = 0; skin < 4; ++skin) blocks.at(skin) = Swimmer(skin)->Position();
  Until("the swimmers to be in the water", [this] {
    for (int skin = 0; skin < 4; ++skin)
      if (!Swimmer(skin)->Require<SwimPlayer>()->isStarted) return false;
    return true;
  });
  for (int skin = 0; skin < 4; ++skin) {
    SCOPED_TRACE(skin);
    const Ref<SwimPlayer> swimmer = Swimmer(skin)->Require<SwimPlayer>();
    const float depth = swimmer->road == 0 ? SwimPlayer::kDiveDownFirstLane : SwimPlayer::kDiveDown;
    EXPECT_NEAR(Swimmer(skin)->Position().y, blocks.at(skin).y - depth, 1e-3f);
    if (swimmer->npc) continue;
    EXPECT_NEAR(Swimmer(skin)->Position().x, blocks.at(skin).x + SwimPlayer::kDiveForward, 1e-3f);
  }
}

// The clock is hidden when the race starts, and runs all the same: no time of the first race is nought.
TEST_F(SwimmingTest, TheFirstRaceIsTimedAndEachLaneHasItsRow) {
  Game(MiniGameId::kSwimming);
  RunRace(kSwimming.athletes.at(2), 0, {});
  AwaitResult();
  for (int lane = 0; lane < 4; ++lane) {
    SCOPED_TRACE(lane);
    const std::string time = ResultRow(lane)->Require<TextMesh>("res/time")->Text();
    EXPECT_NE(time, "0:00");
    EXPECT_NE(time.find(':'), std::string::npos);
  }
  EXPECT_EQ(ResultRow(0)->Require<SpriteRenderer>("res/head")->GetSprite(), Race().headPics.at(2));
}

}  // namespace
}  // namespace kiru
