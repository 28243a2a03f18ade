#include <algorithm>

#include "engine/anim/armature.h"
#include "engine/scene/node.h"
#include "minigames/frame/game_ids.h"
#include "minigames/rally_player.h"
#include "minigames/volleyball/ui_volleyball.h"

// What tennis does differently from volleyball: the serve, and the swing as the ball comes near.
namespace kiru {
namespace {

constexpr int kClubhouse = 11;

class TennisTest : public RallyTest {
 protected:
  TennisTest() { gameId = MiniGameId::kTennis; }
};

TEST_F(TennisTest, TheFriendTossesTheBallUpBeforeServingAndTheRabbitSwingsAsItComes) {
  Venue(kClubhouse);
  Game(gameId);
  const Ref<Node> ball = Until("UITennis")->Require("ball");
  EXPECT_FALSE(ball->IsActive()) << "no ball until the serve";

  Until(
      "the serve", [&] { return ball->IsActive(); }, 10);
  // Up by a unit and down again.
  float lowest = ball->Position().y, highest = lowest;
  while (Panel()->process == UIVolleyball::kServe) {
    lowest = std::min(lowest, ball->Position().y);
    highest = std::max(highest, ball->Position().y);
    Step();
  }
  EXPECT_NEAR(highest - lowest, 1, 0.05f);

  // Standing where the ball comes down, the rabbit swings before it gets there, and sends it back.
  const Ref<Armature> rabbit = RequireActive("playerRole")->GetInChildren<Armature>();
  const Vec3 drop = Panel()->ballDropPos;
  Drag("playerRole", PixelOf(Vec2(drop) - Vec2(0, 0.8f), *ball), 0.2f);
  Until(
      "the swing", [&] { return rabbit->LastAnimationName() == "da"; }, 5);
  EXPECT_EQ(Panel()->process, UIVolleyball::kToPlayer);
  Until(
      "the return", [&] { return Panel()->process == UIVolleyball::kToComputer; }, 5);
}

}  // namespace
}  // namespace kiru
