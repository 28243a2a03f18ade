/*
 * Tests the juice bar by playing it with simulated fingers: fruit is held over a blender, a jug
 * standing there takes the blender's fruit, and jug or teapot is tipped over a glass. The fixture
 * registers the kinds, enters the venue and records the fruit numbers announced by event. The
 * tests then compare the state of the behaviours with the sprites shown and the sounds heard.
 * Several of them dispose a unit in mid-action and play on, with the finger still down.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/audio/audio_module.h"
#include "interact/draggers/kiru_dragger_decorator.h"
#include "interact/kind_registry.h"
#include "interact/toy_box_test.h"
#include "unregistered/lawn/juice_bar.h"
#include "unregistered/lawn/juice_pourers.h"

namespace kiru {
namespace {

// The town's blender row is taken by another thing in the test pack, so the fixture's blender has a row of
// its own, which this piece looks for instead.
class FixtureFruit final : public KiruDraggerFruitMixerIngredient {
 public:
  static constexpr int kFixtureBlender = 14213;
  using KiruDraggerFruitMixerIngredient::KiruDraggerFruitMixerIngredient;

 private:
  // The base class asks for the blender's row through this virtual, so the override redirects the
  // fruit even though it is private here.
  int COMMON_FIREPLACE_ID() const override { return kFixtureBlender; }
};

// Each test calls EnterJuiceBar first, because the other helpers look up units by name in the
// venue it enters.
class LawnJuiceBarTest : public ToyBoxTest {
 protected:
  static constexpr int kJuiceBar = 1424;

  void EnterJuiceBar() {
    Launch();
    Kinds().Add<KiruHolderFruitMixer>(static_cast<EHolderType>(94));
    Kinds().Add<FixtureFruit>(static_cast<EDraggerType>(94));
    Kinds().Add<KiruDraggerMixerCup>(static_cast<EDraggerType>(95));
    Kinds().Add<KiruDraggerTeapot>(static_cast<EDraggerType>(96));
    Kinds().Add<KiruDraggerJuiceCup>(static_cast<EDraggerType>(97));
    Enter(kJuiceBar);
    // Added after Enter, so told holds the fruits announced during play and nothing from the
    // building of the venue.
    Events().AddEventListener<TLXGameEvent::CHANGE_JUICEBOTTLE_FRUIT>(
        ear.get(), [this](int fruit) { told.push_back(fruit); });
  }
  Ref<KiruHolderFruitMixer> Blender() const { return BehaviourOf<KiruHolderFruitMixer>("lawn_blender"); }
  std::string Juice() const {
    // The blender must have a juice sprite, as it is dereferenced unchecked. The glass can lack
    // one, so its tests check GetSprite before they ask for a path.
    return Unit("lawn_blender")->TrsKiru()->Require<SpriteRenderer>("juice")->GetSprite()->Path();
  }
  // Holds the fruit over the blender for a while, and lets go.
  void HoverOverBlender(std::string_view fruit) {
    PickUp(1, fruit);
    MoveTo(1, fruit, PointOf("lawn_blender", "collider"));
    // The target swings between 0 and 0.01 to the side, which keeps the finger moving while
    // staying over the blender. The hover test comes every tenth frame, so the hold has to last
    // longer than that gap.
    for (int i = 0; i < 12; ++i)
      MoveTo(1, fruit, PointOf("lawn_blender", "collider") + Vec2(0.01f * (i % 2), 0));
    Up(1);
    Wait(kSettleSeconds);
  }

  // Tips the pourer over the thing, its spout that far to the left and below the pourer, for long enough.
  void PourInto(std::string_view thing, std::string_view pourer, Vec2 spout) {
    // The offset is added to the target's collider: a spout of {0.75, 0.9} holds the pourer 0.75
    // to the right of the glass and 0.9 above it, which brings the spout over the glass.
    PickUp(1, pourer);
    const Vec2 at = PointOf(thing, "collider");
    for (int i = 0; i < 24; ++i) MoveTo(1, pourer, at + spout + Vec2(0.01f * (i % 2), 0));
    Up(1);
    Wait(kSettleSeconds);
  }
  // Gives a count and not just a yes or no, so that a test can notice the same loop playing twice.
  static long PouringLoops() {
    return std::ranges::count_if(Audio().LiveSounds(),
                                 [](const auto& live) { return live.first.AssetPath == "sounds/boing"; });
  }
  static bool IsPouring() { return PouringLoops() > 0; }

  Owned<Object> ear = Create<Object>();
  std::vector<int> told;
};

TEST_F(LawnJuiceBarTest, AFruitHeldOverTheBlenderTurnsItsJuiceAndFliesHome) {
  EnterJuiceBar();
  EXPECT_EQ(Blender()->CurFruitIngredient(), KiruHolderFruitMixer::kFirstFruit);
  EXPECT_EQ(Juice(), "images/kiruscene/lawn/cao_shiwu_57");
  const Vec2 home = PositionOf("pear");
  HoverOverBlender("pear");
  EXPECT_EQ(Blender()->CurFruitIngredient(), 12060);
  EXPECT_EQ(Juice(), "images/kiruscene/lawn/cao_shiwu_56") << "the same juice as the other pear";
  // The fruit stays over the blender for many frames, yet the sound comes once: a hold blends one
  // time, not at each hover test.
  EXPECT_EQ(TimesHeard("11029"), 1);
  EXPECT_TRUE(told.empty()) << "nothing stands on the blender";
  EXPECT_NEAR(PositionOf("pear").x, home.x, 0.05f);
  EXPECT_NEAR(PositionOf("pear").y, home.y, 0.05f);
}

TEST_F(LawnJuiceBarTest, AFruitThatReachesTheBlenderWhileStillBeingLiftedFliesHomeAtItsOwnSize) {
  EnterJuiceBar();
  const Vec3 size = Unit("pear")->TrsKiru()->LocalScale();
  const auto dragger = BehaviourOf<KiruDraggerDecorator>("pear");
  const Pixel grip = Target(Ref<Node>(dragger->DragCollider()->GetNode())).Aim();
  // The drag offset is taken off the finger's position, so that the fruit, and not the finger,
  // comes to be over the blender.
  const Pixel over = At(PointOf("lawn_blender", "collider") - Vec2(dragger->DragOffset()));
  // The lift takes a few frames, and the hover test comes every tenth: let the two meet.
  Until("the frame before a lift that a hover test overtakes",
        [] { return Time().FrameCount() % KiruDraggerFruitMixerIngredient::Validate_Rate == 6; });
  // From a remainder of 6, the next tenth frame is four frames away, so it falls within the press
  // and the five moves while the lift is still under way.
  Down(1, grip);
  for (int i = 0; i < 5; ++i) Move(1, Pixel{over.x + i % 2, over.y});
  // Without a blend during the lift, the size check at the end would pass without having tested
  // anything.
  ASSERT_EQ(Blender()->Process(), 1) << "blended";
  ASSERT_EQ(Blender()->CurFruitIngredient(), 12060);
  Up(1);
  Wait(kSettleSeconds);
  EXPECT_NEAR(Unit("pear")->TrsKiru()->LocalScale().x, size.x, 1e-4f) << "not left enlarged";
}

TEST_F(LawnJuiceBarTest, WhileSomethingStandsOnTheBlenderANewFruitIsToldToTheJugs) {
  EnterJuiceBar();
  Carry("cup", PointOf("lawn_blender", "collider"));
  ASSERT_EQ(CarrierOf("cup"), "lawn_blender");
  HoverOverBlender("grape");
  EXPECT_EQ(Juice(), "images/kiruscene/lawn/cao_shiwu_59");
  // ElementsAre also fixes the count: one announcement for the whole hold.
  EXPECT_THAT(told, testing::ElementsAre(12063));
}

TEST_F(LawnJuiceBarTest, AFruitThatNeverHoveredOverTheBlenderIsSetDownAsUsual) {
  EnterJuiceBar();
  Carry("pear", {-7, -4.6f});
  EXPECT_EQ(CarrierOf("pear"), "floor");
  EXPECT_NEAR(PositionOf("pear").x, -7, 0.1f);
  EXPECT_EQ(Blender()->CurFruitIngredient(), KiruHolderFruitMixer::kFirstFruit);
}

TEST_F(LawnJuiceBarTest, TheBlenderDisposedWhileBlendingLeavesNothingRunning) {
  EnterJuiceBar();
  PickUp(1, "pear");
  MoveTo(1, "pear", PointOf("lawn_blender", "collider"));
  // The finger still holds the pear here. The moves below carry it on with the blender gone,
  // through frames in which a leftover task would still run.
  Interact().DiposeUnit(*Unit("lawn_blender"));
  for (int i = 0; i < 12; ++i) MoveTo(1, "pear", {0.01f * (i % 2), -1.5f});
  Up(1);
  Wait(kSettleSeconds);
}

TEST_F(LawnJuiceBarTest, TheJugTakesTheBlendersFruitAndPoursItIntoTheGlass) {
  EnterJuiceBar();
  Ref<KiruDraggerMixerCup> jug = BehaviourOf<KiruDraggerMixerCup>("jug");
  Ref<KiruDraggerJuiceCup> glass = BehaviourOf<KiruDraggerJuiceCup>("glass");
  EXPECT_EQ(jug->CurFruitId(), KiruDraggerMixerCup::kFirstFruit);
  EXPECT_EQ(glass->WaterState(), KiruDraggerWaterContainer::EWaterState::Empty);
  Carry("jug", PointOf("lawn_blender", "collider"));
  ASSERT_EQ(CarrierOf("jug"), "lawn_blender");
  // The jug already stands on the blender when the fruit changes, which is how it comes to take
  // 12063.
  HoverOverBlender("grape");
  EXPECT_EQ(jug->CurFruitId(), 12063);

  PickUp(1, "jug");
  const Vec2 glassAt = PointOf("glass", "collider");
  for (int i = 0; i < 24; ++i) MoveTo(1, "jug", glassAt + Vec2(0.75f + 0.01f * (i % 2), 0.9f));
  Up(1);
  Wait(kSettleSeconds);
  EXPECT_EQ(glass->WaterState(), KiruDraggerWaterContainer::EWaterState::Full);
  EXPECT_EQ(glass->CurJuiceId(), 12063);
  ASSERT_TRUE(Unit("glass")->TrsKiru()->Require<SpriteRenderer>("juice")->GetSprite());
  EXPECT_EQ(Unit("glass")->TrsKiru()->Require<SpriteRenderer>("juice")->GetSprite()->Path(),
            "images/kiruscene/lawn/cao_shiwu_51");
}

TEST_F(LawnJuiceBarTest, TheTeapotFillsTheGlassWithWaterThatShowsNoJuice) {
  EnterJuiceBar();
  Ref<KiruDraggerJuiceCup> glass = BehaviourOf<KiruDraggerJuiceCup>("glass");
  PickUp(1, "teapot");
  const Vec2 glassAt = PointOf("glass", "collider");
  for (int i = 0; i < 24; ++i) MoveTo(1, "teapot", glassAt + Vec2(1.5f + 0.01f * (i % 2), 1.8f));
  Up(1);
  Wait(kSettleSeconds);
  EXPECT_EQ(glass->WaterState(), KiruDraggerWaterContainer::EWaterState::Full);
  // Water counts as juice number 0: the glass is full, but its juice renderer has no sprite.
  EXPECT_EQ(glass->CurJuiceId(), 0);
  EXPECT_FALSE(Unit("glass")->TrsKiru()->Require<SpriteRenderer>("juice")->GetSprite());
  EXPECT_EQ(TimesHeard("11018"), 1) << "pouring on into a full glass changes nothing";

  Events().Dispatch<EGameEvent::TRIGGER_UNIT_BEEN_EATEN>({Unit("glass")->UnitIndex(), {}});
  EXPECT_EQ(glass->WaterState(), KiruDraggerWaterContainer::EWaterState::Empty);
  EXPECT_FALSE(glass->CurJuiceId());
}

TEST_F(LawnJuiceBarTest, AFullGlassShowsANewJuiceAtOnceWithoutTheFillSound) {
  EnterJuiceBar();
  Ref<KiruDraggerJuiceCup> glass = BehaviourOf<KiruDraggerJuiceCup>("glass");
  const Ref<SpriteRenderer> juice = Unit("glass")->TrsKiru()->Require<SpriteRenderer>("juice");
  PourInto("glass", "teapot", {1.5f, 1.8f});
  ASSERT_EQ(glass->CurJuiceId(), 0);
  ASSERT_FALSE(juice->GetSprite());

  PourInto("glass", "jug", {0.75f, 0.9f});
  EXPECT_EQ(glass->WaterState(), KiruDraggerWaterContainer::EWaterState::Full);
  EXPECT_EQ(glass->CurJuiceId(), KiruDraggerMixerCup::kFirstFruit);
  ASSERT_TRUE(juice->GetSprite()) << "the orange juice shows in the glass of water";
  EXPECT_EQ(juice->GetSprite()->Path(), "images/kiruscene/lawn/cao_shiwu_49");
  EXPECT_EQ(TimesHeard("11018"), 1) << "only the first filling sounds";
}

TEST_F(LawnJuiceBarTest, EachShowingOfAVenueTurnsTheJugBackToItsFirstFruit) {
  EnterJuiceBar();
  Ref<KiruDraggerMixerCup> jug = BehaviourOf<KiruDraggerMixerCup>("jug");
  const Ref<SpriteRenderer> picture = Unit("jug")->TrsKiru()->Require<SpriteRenderer>("img");
  // Gives the jug a fruit other than its first one; otherwise the reset below could not be seen.
  Carry("jug", PointOf("lawn_blender", "collider"));
  HoverOverBlender("grape");
  ASSERT_EQ(jug->CurFruitId(), 12063);
  ASSERT_EQ(picture->GetSprite()->Path(), "images/kiruscene/lawn/cao_shiwu_62");

  LeaveAndComeBack();
  EXPECT_EQ(jug->CurFruitId(), KiruDraggerMixerCup::kFirstFruit);
  EXPECT_EQ(picture->GetSprite()->Path(), "images/kiruscene/lawn/cao_shiwu_47");
  EXPECT_EQ(Blender()->CurFruitIngredient(), 12063) << "the blender keeps its fruit";
}

TEST_F(LawnJuiceBarTest, AJugDisposedInMidPourLeavesNothingRunning) {
  EnterJuiceBar();
  PickUp(1, "jug");
  const Vec2 glassAt = PointOf("glass", "collider");
  MoveTo(1, "jug", glassAt + Vec2(0.75f, 0.9f));
  ASSERT_TRUE(IsPouring());
  EXPECT_EQ(PouringLoops(), 1) << "the pour is heard once, not again as the drag's own sound";
  // Read before the disposal, because the jug cannot be looked up by name afterwards.
  const Vec2 held = PositionOf("jug");
  Interact().DiposeUnit(*Unit("jug"));
  Step();
  EXPECT_FALSE(IsPouring()) << "its pouring sound went with it";
  // Uses raw pixel moves, since MoveTo needs the name of a unit and the jug is gone.
  for (int i = 0; i < 12; ++i) Move(1, At(held + Vec2(0.01f * (i % 2), 0)));
  Up(1);
  Wait(kSettleSeconds);
}

}  // namespace
}  // namespace kiru
