/*
 * Checks a pool venue: who gets wet and when, how the valves colour the water, how the springboard
 * and the jump block send units into the pool, and how the judge and the shower respond to taps.
 * Many tests interrupt something in the middle, by catching a unit, disposing of a valve or
 * leaving for the map, and then check the state it ends in. Short waits after a drop or tap are
 * therefore part of the test and decide which phase is seen.
 */
#include <algorithm>
#include <set>

#include "engine/anim/armature.h"
#include "engine/anim/particles.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "framework/app/qtr_game_config.h"
#include "framework/audio/audio_module.h"
#include "framework/events/game_event_dispatcher.h"
#include "interact/behaviour/kiru_custom_decorator_base.h"
#include "interact/toy_box_test.h"

namespace kiru {
namespace {

constexpr int kLido = 932;

class PoolTest : public ToyBoxTest {
 protected:
  void SetUp() override { Enter(kLido); }

  // Looks at the material in use at the moment of the call, so it is fetched anew for each check.
  const Material::Look& LookOf(std::string_view name) const {
    return Unit(name)->TrsKiru()->GetInChildren<SpriteRenderer>()->SharedMaterial()->GetLook();
  }
  // Wet means that the water level in the unit's own material is above the unit's position,
  // whoever carries it.
  bool IsWet(std::string_view name) const { return LookOf(name).waterLevel > PositionOf(name).y; }
  // The carrier alone is not enough: the unit must also be wet and lie within the bounds of the
  // water's collider.
  bool IsSwimming(std::string_view name) const {
    const Ref<Collider> water = Unit("swimming_pool")->TrsKiru()->Require<Collider>("collider");
    return CarrierOf(name) == "swimming_pool" && IsWet(name) &&
           water->WorldBounds().Contains(PositionOf(name));
  }
  Color WaterColor() const {
    return Unit("pool_water")->TrsKiru()->Require<SpriteRenderer>("colour")->GetColor();
  }
  // The reset goes out while the venue is still current, and the change to the map follows. The
  // caller has to come back by itself.
  void GoToTheMap() {
    Events().Dispatch<EGameEvent::RESET_CURRENT_SCENE_STATE>(Interact().CurScene());
    Events().Dispatch<QTRGameEvent::KIRUSCENE_TO_BIGMAP>(true);
  }
};

TEST_F(PoolTest, ASwimmerIsWetFromItsLandingUntilItIsLiftedOutAndAfterATripAway) {
  // After 0.1 s the rabbit is still falling, so it has to be dry.
  Carry("rabbit", {-3, 0}, 0.1f);
  EXPECT_FALSE(IsWet("rabbit"));
  Wait(kSettleSeconds);
  EXPECT_TRUE(IsSwimming("rabbit"));
  // Let go down in the water, the duck has no wait at all and must be swimming at once.
  Carry("duck", {2, -4}, 0);
  EXPECT_TRUE(IsSwimming("duck"));

  LeaveAndComeBack();
  EXPECT_TRUE(IsSwimming("rabbit"));
  EXPECT_TRUE(IsSwimming("duck"));

  Carry("rabbit", {-8.5f, 1.4f});
  EXPECT_FALSE(IsWet("rabbit"));
  EXPECT_NEAR(PositionOf("rabbit").y, 1.4f, 0.02f);
}

TEST_F(PoolTest, AThingCaughtInMidFallStaysInTheHandAndDry) {
  Carry("beach_ball", {4.8f, 3.5f}, 0.05f);
  PickUp(0, "beach_ball");
  const Vec2 held = PositionOf("beach_ball");
  // Time enough for a fall that was not stopped to carry on and move the ball, which must not
  // shift at all.
  Wait(2);
  EXPECT_EQ(PositionOf("beach_ball"), held);
  EXPECT_EQ(CarrierOf("beach_ball"), "");
  EXPECT_FALSE(IsWet("beach_ball"));
}

TEST_F(PoolTest, OneValvePoursAtATimeAndColoursTheWaterAndTheSwimmers) {
  Carry("duck", {-3, -4});
  TapUnit("purple_valve", "collider");
  Wait(1);
  // Tapped a second into the purple pour, the pink valve has to be ignored: the colour ends as
  // entry 1, not as pink's entry 3.
  TapUnit("pink_valve", "collider");
  Wait(8);
  EXPECT_EQ(WaterColor(), QTRGameConfig::PoolColorDict[1]);
  EXPECT_EQ(LookOf("duck").waterColor, QTRGameConfig::PoolColorDict[1]);

  TapUnit("green_valve", "collider");
  Wait(5);
  LeaveAndComeBack();
  EXPECT_EQ(WaterColor(), QTRGameConfig::PoolColorDict[2]);
}

TEST_F(PoolTest, AValveThatGoesEndsThePourInSilenceAndAnotherCanPourAgain) {
  const auto pouring = [] {
    return std::ranges::any_of(Audio().LiveSounds(),
                               [](const auto& live) { return live.first.AudioCfgID.value == 37003; });
  };
  TapUnit("purple_valve", "collider");
  ASSERT_TRUE(pouring());
  // The valve that goes is not the one that pours, yet the purple pour has to stop.
  Interact().DiposeUnit(*Unit("green_valve"));
  EXPECT_FALSE(pouring());
  Wait(6);
  // A pour ended in this way leaves the water as entry 0, even after six seconds.
  EXPECT_EQ(WaterColor(), QTRGameConfig::PoolColorDict[0]);
  TapUnit("pink_valve", "collider");
  Wait(8);
  EXPECT_EQ(WaterColor(), QTRGameConfig::PoolColorDict[3]);
}

TEST_F(PoolTest, APourThatGoesOutOfSightEndsAtOnceWithItsColour) {
  const auto pouring = [] {
    return std::ranges::any_of(Audio().LiveSounds(),
                               [](const auto& live) { return live.first.AudioCfgID.value == 37003; });
  };
  // The second case ends in another colour than the first, so a colour left over from the purple
  // pour cannot pass for pink's.
  const struct {
    const char* valve;
    int colour;
    bool game;  // else the map
  } cases[] = {{"purple_valve", 1, false}, {"pink_valve", 3, true}};
  for (const auto& [valve, colour, game] : cases) {
    SCOPED_TRACE(valve);
    TapUnit(valve, "collider");
    Wait(0.2f);
    ASSERT_TRUE(pouring());
    if (game) {
      Unit(valve)->SceneToMinigame();
    } else {
      GoToTheMap();
    }
    EXPECT_FALSE(pouring());
    LeaveAndComeBack();
    EXPECT_FALSE(pouring());
    EXPECT_EQ(Unit(valve)->TrsKiru()->GetInChildren<Armature>()->LastAnimationName(), "hd_zi") << "at rest";
    // Unlike a pour ended by a valve's disposal, one that goes out of sight still delivers its
    // colour.
    Wait(QTRGameConfig::POOL_COLOR_CHANGE_DUARAION);
    EXPECT_EQ(WaterColor(), QTRGameConfig::PoolColorDict[colour]);
  }
}

TEST_F(PoolTest, TheSpringboardThrowsOneJumperAtATimeIntoThePool) {
  const Vec2 board = PositionOf("springboard") + Vec2(-1, 2);
  Carry("rabbit", board, 0);
  // Let go with no wait after the rabbit, while the board is still taken.
  Carry("duck", board, 0);
  EXPECT_EQ(CarrierOf("rabbit"), "springboard");
  EXPECT_NE(CarrierOf("duck"), "springboard");
  Wait(2);
  EXPECT_TRUE(IsSwimming("rabbit"));

  // One that is taken off again is not thrown, and the board is then ready for the next.
  Carry("cat", board, 0);
  Carry("cat", {-6.5f, 1.4f}, 2);
  EXPECT_EQ(CarrierOf("cat"), "floor");
  // The cat is 0.2 s into its turn when the venue is left, and it must be in the pool at once,
  // without any further wait.
  Carry("cat", board, 0.2f);
  GoToTheMap();
  EXPECT_TRUE(IsSwimming("cat"));
}

TEST_F(PoolTest, AToyLeapsFromTheJumpBlockAndARoleStandsOnIt) {
  const Vec2 block = PositionOf("jump_block") + Vec2(0, 1.2f);
  Carry("duck", block);
  EXPECT_TRUE(IsSwimming("duck"));
  Carry("rabbit", block);
  EXPECT_EQ(CarrierOf("rabbit"), "jump_block");
  Carry("rabbit", PositionOf("start_block") + Vec2(0, 1.2f));
  EXPECT_EQ(CarrierOf("rabbit"), "start_block");

  // Caught in mid-leap, it stays in the hand and is not given to the pool.
  Carry("beach_ball", block, 0.4f);
  PickUp(1, "beach_ball");
  MoveTo(1, "beach_ball", {-3, 2});
  Wait(1.5f);
  EXPECT_EQ(CarrierOf("beach_ball"), "");
  EXPECT_THAT(Vec2(Unit("beach_ball")->TrsDropRoot()->Position()), IsNear2D(-3, 2));
  Up(1);

  // The same leap again, cut short by leaving and not by a finger: this time the ball does belong
  // to the pool.
  Carry("beach_ball", block, 0.2f);
  GoToTheMap();
  EXPECT_TRUE(IsSwimming("beach_ball"));
}

TEST_F(PoolTest, TheJudgeShowsANewMarkForEachTapThatFindsTheCardAtRest) {
  std::set<std::string> marks;
  for (int round = 0; round < 6; ++round) {
    TapUnit("judge", "score");
    // The card is still moving from the first tap, so this one must do nothing. Six rounds make
    // twelve taps but six sounds.
    TapUnit("judge", "score");
    Wait(1);
    marks.insert(Unit("judge")->TrsKiru()->Require<TextMesh>("score/num")->Text());
  }
  // Asks just for more than one mark, since the same mark may come up again in a later round.
  EXPECT_GT(marks.size(), 1u);
  EXPECT_EQ(std::ranges::count(Sounds(), "sounds/37005"), 6);

  // The mark shows on the card, and whoever sits in the high chair is in front of its desk.
  Carry("rabbit", PointOf("judge", "holdRoot/point"));
  ASSERT_EQ(CarrierOf("rabbit"), "judge");
  const auto orderOf = [&](std::string_view path) {
    return Unit("judge")->TrsKiru()->Require<Renderer>(path)->SortingOrder();
  };
  EXPECT_LT(orderOf("score"), orderOf("score/num"));
  EXPECT_LT(orderOf("cover"), Unit("rabbit")->RenderOrder().OrderMin);
}

TEST_F(PoolTest, TheShowerIsSilentOutOfSightEvenIfItWasLeftInMidTurn) {
  const Ref<Particles> rain = Unit("shower")->TrsKiru()->Require<Particles>("rain");
  // Counts instead of asking for any, so that a loop started twice on the return would show. The
  // sound's number comes from the shower's own configuration.
  const auto loops = [&] {
    return std::ranges::count_if(Audio().LiveSounds(), [&](const auto& live) {
      return live.first.AudioCfgID.value ==
             BehaviourOf<KiruCustomDecoratorBase>("shower")->CustomBehaviourCfg.relatedIntVal;
    });
  };
  TapUnit("shower", "valve");
  // Leaves straight after the tap, before the valve has finished its turn.
  GoToTheMap();
  Wait(1);
  EXPECT_EQ(loops(), 0);

  Enter(kLido);
  EXPECT_EQ(loops(), 1);
  EXPECT_TRUE(rain->IsPlaying());
  TapUnit("shower", "valve");
  Wait(2);
  EXPECT_EQ(loops(), 0);
  EXPECT_FALSE(rain->IsPlaying());
}

}  // namespace

}  // namespace kiru
