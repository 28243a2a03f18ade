/*
 * Tests the lawn venues by tapping, dragging and carrying their props with simulated fingers, then
 * checking behaviour state, visible nodes, carriers and sounds. LawnTest enters the main lawn and
 * holds the shared lookups; two fixtures derived from it enter the touch props' lawn and the juice
 * bar instead. Kinds are registered between Launch and Enter, because the venue's units are built
 * from them. Puzzle steps that should count as done beforehand are marked in that same gap. For
 * many props a further test disposes them in mid-action and lets time run on.
 */
#include <algorithm>
#include <functional>
#include <string>

#include "engine/anim/armature.h"
#include "engine/anim/particles.h"
#include "engine/assets/sprite.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/query.h"
#include "engine/render/sprite_renderer.h"
#include "framework/audio/audio_module.h"
#include "interact/draggers/kiru_dragger_decorator.h"
#include "interact/kind_registry.h"
#include "interact/toy_box_test.h"
#include "unregistered/cathedral/door_tip.h"
#include "unregistered/lawn/clickable_balloon.h"
#include "unregistered/lawn/juice_bar.h"
#include "unregistered/lawn/juice_pourers.h"
#include "unregistered/lawn/lawn_photograph.h"
#include "unregistered/lawn/lawn_props.h"
#include "unregistered/lawn/lawn_tree_spirit.h"
#include "unregistered/lawn/touch_props.h"
#include "unregistered/puzzle/puzzle_manager.h"

namespace kiru {
namespace {

using BalloonItem = ClickableBalloon_CB::BalloonItem;

constexpr int kLawn = 1422;
// Cakes are made during a test, so they are recognised by this row id and not by name.
constexpr int kCakeUnit = 12150;

// A test calls one entry method before anything else, as the lookups below work on the venue that
// was entered.
class LawnTest : public ToyBoxTest {
 protected:
  // `beforeBuilding` runs in the new app, before the venue is built.
  void EnterLawn(const std::function<void()>& beforeBuilding = {}) {
    Launch();
    // This is the moment to mark puzzle steps: the app that holds them is running, and the units
    // that read them are not built yet.
    if (beforeBuilding) beforeBuilding();
    KindRegistry& kinds = Kinds();
    kinds.Add<LawnColorfulLight_CB>(static_cast<ECustomType>(93));
    kinds.Add<LawnCartCake_CB>(static_cast<ECustomType>(94));
    kinds.Add<ClickableBalloon_CB>(static_cast<ECustomType>(95));
    kinds.Add<LawnPhotographFrame_CB>(static_cast<ECustomType>(96));
    kinds.Add<SpiritPuzzleTip_CB>(static_cast<ECustomType>(97));
    kinds.Add<KiruHolderLawnPhotographArea>(static_cast<EHolderType>(93));
    kinds.Add<KiruDraggerTreeSprite>(static_cast<EDraggerType>(93));
    Enter(kLawn);
    // The venue holds a bunch with two balloons that have no style, and building it reports both.
    // Taking the reports here keeps them from counting against the test, and the exact match makes
    // a further failure during entry show up.
    EXPECT_THAT(TakeFailures(), testing::ElementsAre(testing::HasSubstr("balloon 'b2' no style"),
                                                     testing::HasSubstr("balloon 'b3' no style")));
  }

  // Asks for activity in the hierarchy, so a node that is itself on but sits under a hidden parent
  // counts as not shown.
  bool Shows(std::string_view unit, std::string_view path) const {
    return Unit(unit)->TrsKiru()->Require(path)->IsActiveInHierarchy();
  }
  // Matches the full path and counts what has been heard so far. A test that can't rule out
  // earlier sounds takes a count first and compares with that.
  long TimesHeard(const std::string& sound) { return std::ranges::count(Sounds(), "sounds/" + sound); }
  int Cakes() const {
    return static_cast<int>(std::ranges::count_if(
        CurScene().SceneUnitDict.Values(),
        [](const Ref<IKiruUnit>& unit) { return unit && unit->KiruUnitCfg().id == kCakeUnit; }));
  }
  // Picks by the same rule as Cakes. The filtering works on a local vector, so the scene's own
  // list is not changed.
  std::vector<Ref<IKiruUnit>> AllCakes() const {
    std::vector<Ref<IKiruUnit>> cakes = CurScene().SceneUnitDict.Values();
    std::erase_if(cakes,
                  [](const Ref<IKiruUnit>& unit) { return !unit || unit->KiruUnitCfg().id != kCakeUnit; });
    return cakes;
  }
  // Searches the scene for the unit whose contents include this one's index, and gives an empty
  // name when nothing holds it. Cakes share one row, so they are asked about by unit. The using
  // line below keeps the base's lookup by name, which this overload would otherwise hide.
  std::string CarrierOf(const IKiruUnit& unit) const {
    for (const Ref<IKiruUnit>& other : CurScene().SceneUnitDict.Values()) {
      if (other->ContainedUnits().Contains(unit.UnitIndex())) return other->KiruUnitCfg().unitName;
    }
    return {};
  }
  using ToyBoxTest::CarrierOf;
  // Counts from 0 while the node names count from 1: Balloon("bunch_a", 1) is the node
  // "balloons/b2".
  BalloonItem& Balloon(std::string_view bunch, int i) const {
    return *BehaviourOf<ClickableBalloon_CB>(bunch)->AllBalloons().at(i);
  }
  std::string PictureOf(std::string_view bunch, int i) const {
    return Balloon(bunch, i).Root->Get<SpriteRenderer>()->GetSprite()->Path();
  }
  Ref<LawnPhotographFrame_CB> Frame() const {
    return BehaviourOf<LawnPhotographFrame_CB>("lawn_photo_frame");
  }
  Ref<KiruDraggerTreeSprite> Spirit() const { return BehaviourOf<KiruDraggerTreeSprite>("lawn_tree_spirit"); }
};

// --- Fairy lights and the cake cart

TEST_F(LawnTest, FairyLightsStartOffAndEachTapSwitchesThemWithNoFlare) {
  EnterLawn();
  EXPECT_FALSE(Shows("lawn_fairy_lights", "light"));
  EXPECT_FALSE(Shows("lawn_fairy_lights", "flare"));
  // Two taps bring the lights back to where they began. The flare is checked at both ends, since
  // this prop must not show one.
  TapUnit("lawn_fairy_lights", "wire");
  EXPECT_TRUE(Shows("lawn_fairy_lights", "light"));
  TapUnit("lawn_fairy_lights", "wire");
  EXPECT_FALSE(Shows("lawn_fairy_lights", "light"));
  EXPECT_FALSE(Shows("lawn_fairy_lights", "flare"));
}

TEST_F(LawnTest, EachDragFromTheCartPullsOutACakeThatStaysWhereItIsLetGo) {
  EnterLawn();
  TapUnit("lawn_cake_cart", "cart");
  EXPECT_EQ(Cakes(), 0) << "a tap is not a drag";
  // Worked out once and used for both drags, which relies on the cart staying where it is while
  // cakes are pulled from it.
  const Pixel cart = Target(Unit("lawn_cake_cart")->TrsKiru()->Require("cart")).Aim();
  Drag(cart, Pixel{cart.x + 250, cart.y + 60});
  Wait(kSettleSeconds);
  EXPECT_EQ(Cakes(), 1);
  Drag(cart, Pixel{cart.x + 150, cart.y + 60});
  Wait(kSettleSeconds);
  ASSERT_EQ(Cakes(), 2);
  for (const Ref<IKiruUnit>& unit : CurScene().SceneUnitDict.Values()) {
    if (unit->KiruUnitCfg().id != kCakeUnit) continue;
    // A cake more than one unit to the right of the cart has stayed where the finger left it and
    // has not gone back.
    EXPECT_GT(unit->TrsKiru()->Position().x, Unit("lawn_cake_cart")->TrsKiru()->Position().x + 1)
        << "carried away";
  }
  // An empty name means that no unit has taken the cart in: the drags moved cakes, not the cart.
  EXPECT_EQ(CarrierOf("lawn_cake_cart"), "");
}

TEST_F(LawnTest, ACartDisposedWhileItsCakeIsDraggedLetsTheCakeFallAndKeepsIt) {
  EnterLawn();
  const Pixel cart = Target(Unit("lawn_cake_cart")->TrsKiru()->Require("cart")).Aim();
  Down(1, cart);
  // No Up follows yet, so the cart is disposed while its cake is still being dragged.
  Glide(1, Pixel{cart.x + 200, cart.y}, 0.3f);
  ASSERT_EQ(Cakes(), 1);
  EXPECT_TRUE(FindActive("star_eff"));
  Interact().DiposeUnit(*Unit("lawn_cake_cart"));
  // The finger moves on and lifts after the cart has gone; neither may make a second cake or
  // remove the first.
  Glide(1, Pixel{cart.x + 260, cart.y}, 0.2f);
  Up(1);
  Wait(kSettleSeconds);
  ASSERT_EQ(Cakes(), 1);
  EXPECT_EQ(CarrierOf(*AllCakes().front()), "floor") << "not left hanging in the air";
}

TEST_F(LawnTest, ASecondFingerOnTheCartLetsTheFirstCakeGoBeforeTakingItsOwn) {
  EnterLawn();
  const Pixel cart = Target(Unit("lawn_cake_cart")->TrsKiru()->Require("cart")).Aim();
  Down(0, cart);
  Glide(0, Pixel{cart.x + 200, cart.y}, 0.3f);
  ASSERT_EQ(Cakes(), 1);
  // Kept before the second finger comes down, because later AllCakes returns both cakes and does
  // not tell which came first.
  const Ref<IKiruUnit> first = AllCakes().front();
  Down(1, cart);
  Glide(1, Pixel{cart.x + 100, cart.y - 100}, 0.3f);
  ASSERT_EQ(Cakes(), 2);
  // Gives the first cake time to fall, so that its resting place can be read below.
  Wait(kSettleSeconds);
  ASSERT_TRUE(first);
  EXPECT_EQ(CarrierOf(*first), "floor") << "the first cake was let go";
  const Vec3 landed = first->TrsKiru()->Position();
  Glide(0, Pixel{cart.x + 400, cart.y - 200}, 0.2f);
  // Compared exactly, without a tolerance: the first finger has just moved far away, and a cake
  // still tied to it would have shifted.
  EXPECT_EQ(first->TrsKiru()->Position(), landed) << "and its finger no longer leads it";
  Up(0);
  Up(1);
  Wait(kSettleSeconds);
  for (const Ref<IKiruUnit>& cake : AllCakes()) EXPECT_EQ(CarrierOf(*cake), "floor");
}

// --- Balloons

TEST_F(LawnTest, BalloonsShowTheirStylesAndBurstAloneThenGrowBack) {
  EnterLawn();
  for (int i = 0; i < 3; ++i) {
    // The picture numbers run one ahead of the index: balloon 0 shows caodi_qiqiu_1.
    EXPECT_EQ(PictureOf("bunch_a", i), "images/kiruscene/lawn/caodi_qiqiu_" + std::to_string(i + 1)) << i;
  }
  // The size before the burst is the measure for both later checks: smaller while growing, equal
  // once whole.
  const Vec3 full = Balloon("bunch_a", 1).Root->LocalScale();
  TapUnit("bunch_a", "balloons/b2");
  EXPECT_EQ(Balloon("bunch_a", 1).BalloonState(), BalloonItem::EBalloonState::BreakOut);
  EXPECT_TRUE(FindActive("explode_eff"));
  // These are the other five balloons of the two bunches; bunch_a's index 1 is left out because it
  // is the one that burst.
  for (const auto& [bunch, i] :
       {std::pair{"bunch_a", 0}, {"bunch_a", 2}, {"bunch_b", 0}, {"bunch_b", 1}, {"bunch_b", 2}}) {
    EXPECT_EQ(Balloon(bunch, i).Process(), BalloonItem::kWhole) << bunch << i;
  }
  // The three sounds are added up, so the check holds whichever of them a burst plays.
  const long pops = TimesHeard("11015") + TimesHeard("11016") + TimesHeard("11017");
  TapUnit("bunch_a", "balloons/b2");  // Gone: nothing to tap.
  EXPECT_EQ(TimesHeard("11015") + TimesHeard("11016") + TimesHeard("11017"), pops);

  // After 2.2 seconds the state is Origin again, but the balloon is still growing. It is whole 0.6
  // seconds later, so Process and not BalloonState tells when it has finished.
  Wait(2.2f);
  EXPECT_EQ(Balloon("bunch_a", 1).BalloonState(), BalloonItem::EBalloonState::Origin);
  EXPECT_LT(Balloon("bunch_a", 1).Root->LocalScale().x, full.x) << "growing";
  Wait(0.6f);
  EXPECT_EQ(Balloon("bunch_a", 1).Process(), BalloonItem::kWhole);
  EXPECT_NEAR(Balloon("bunch_a", 1).Root->LocalScale().x, full.x, 1e-4f);
  EXPECT_EQ(PictureOf("bunch_a", 1), "images/kiruscene/lawn/caodi_qiqiu_2");
  TapUnit("bunch_a", "balloons/b2");
  EXPECT_EQ(Balloon("bunch_a", 1).Process(), BalloonItem::kBurst) << "and can burst again";
}

TEST_F(LawnTest, ABalloonThatTheRowGivesNoStyleKeepsItsOwnPictureAndBurstsAsUsual) {
  EnterLawn();
  // Read from b3, which is index 2, one of the two balloons without a style. The loop below
  // expects index 1 to carry the same picture.
  const std::string own =
      Unit("bunch_misfit")->TrsKiru()->Require<SpriteRenderer>("balloons/b3")->GetSprite()->Path();
  EXPECT_EQ(PictureOf("bunch_misfit", 0), "images/kiruscene/lawn/caodi_qiqiu_3");
  for (const int i : {1, 2}) EXPECT_EQ(PictureOf("bunch_misfit", i), own) << i;
  // Sends the balloon's collider straight to the listeners instead of tapping; the two steps give
  // the burst time to begin.
  Events().Dispatch<TLXGameEvent::TRIGGER_CLICKABLE_BALLOON>(
      Balloon("bunch_misfit", 2).Root->Get<Collider>());
  Step(2);
  EXPECT_EQ(Balloon("bunch_misfit", 2).BalloonState(), BalloonItem::EBalloonState::BreakOut);
  // Covers the whole way back in one go: 2.2 seconds to the start of growing and 0.6 to its end,
  // as in the test above.
  Wait(2.8f);
  EXPECT_EQ(Balloon("bunch_misfit", 2).Process(), BalloonItem::kWhole);
  EXPECT_EQ(PictureOf("bunch_misfit", 2), own);
}

TEST_F(LawnTest, ABunchDisposedWhileABalloonGrowsLeavesNothingRunning) {
  EnterLawn();
  TapUnit("bunch_b", "balloons/b1");
  // Lands in the growing phase, which begins before 2.2 seconds and is over by 2.8.
  Wait(2.2f);
  Interact().DiposeUnit(*Unit("bunch_b"));
  TapUnit("bunch_a", "balloons/b1");
  Wait(1);
  // One second is too short to grow back, so BreakOut is the right state. It shows that the other
  // bunch still works after the disposal.
  EXPECT_EQ(Balloon("bunch_a", 0).BalloonState(), BalloonItem::EBalloonState::BreakOut);
}

// --- The photo corner

TEST_F(LawnTest, TheFrameAnimatesOneLabelAtATimeAndROnlyFlaresOverAKeyStillThere) {
  EnterLawn();
  EXPECT_TRUE(Frame()->KeyShown());
  // A starting count, so that the checks below do not depend on what was heard before the first
  // tap.
  const long shutters = TimesHeard("21003");
  TapUnit("lawn_photo_frame", "label/r");
  Step();
  EXPECT_EQ(TimesHeard("21003"), shutters + 1);
  // The count must stay at one more than at the start: a tap on a second label is ignored while
  // the first one plays.
  TapUnit("lawn_photo_frame", "label/g");  // While "r" plays.
  EXPECT_EQ(TimesHeard("21003"), shutters + 1);
  Until(
      "the end of r", [this] { return Frame()->Process() == 1; }, 2);
  EXPECT_TRUE(FindActive("flare_eff"));
  Until(
      "the flare's end", [] { return !FindActive("flare_eff"); }, 12);

  // Tapping the key takes it. The label "r" still animates to its end afterwards, and just the
  // flare stays away.
  TapUnit("lawn_photo_frame", "target/r/key");
  EXPECT_FALSE(Frame()->KeyShown());
  TapUnit("lawn_photo_frame", "label/r");
  Until(
      "the end of r", [this] { return Frame()->Process() == 1; }, 2);
  EXPECT_FALSE(FindActive("flare_eff")) << "no key, no flare";
}

TEST_F(LawnTest, AKeyTakenBeforeNeverShows) {
  // The step is marked before the venue is built, so the key is hidden from the start and not by a
  // tap.
  EnterLawn([] { Puzzle::MarkDone(Puzzle::EPuzzleEvent::LAWN_PHOTOGRAPH_FRAME_KEY); });
  EXPECT_FALSE(Frame()->KeyShown());
  TapUnit("lawn_photo_frame", "label/r");
  Until(
      "the end of r", [this] { return Frame()->Process() == 1; }, 2);
  EXPECT_FALSE(FindActive("flare_eff"));
}

TEST_F(LawnTest, ThePhotoSpotPutsADropPointOnItsPointSeatsNobodyAndTakesOneAtATime) {
  EnterLawn();
  int seated = 0, stood = 0;
  // The listeners write to the two counters by reference. The object they are registered with is
  // declared after the counters, so it is destroyed before them.
  const Owned<Object> ear = Create<Object>();
  Events().AddEventListener<EGameEvent::TRY_SET_ROLE_AS_SEATED_STATE>(ear.get(), [&] { ++seated; });
  Events().AddEventListener<EGameEvent::TRY_SET_ROLE_STAND_FROM_SEATED_STATE>(ear.get(), [&] { ++stood; });
  const Vec2 spot = PointOf("lawn_photo_spot", "collider");
  Carry("doll_a", spot);
  ASSERT_EQ(CarrierOf("doll_a"), "lawn_photo_spot");
  const Vec2 point = Unit("lawn_photo_spot")->TrsKiru()->Require("holdRoot/point")->Position();
  // The doll's drop root is compared with the point, not the doll's own origin, because that is
  // the part placed there.
  const Vec2 drop = Unit("doll_a")->TrsDropRoot()->Position();
  // Put there while it was still at its carrying size; its drop point stands a little lower once it shrank
  // back.
  EXPECT_NEAR(drop.x, point.x, 1e-3f);
  EXPECT_NEAR(drop.y, point.y, 0.05f);
  EXPECT_EQ(seated, 0);

  // The newcomer takes the spot and the doll already there goes to the floor, so the spot holds
  // one at a time.
  Carry("doll_b", spot);
  EXPECT_EQ(CarrierOf("doll_b"), "lawn_photo_spot");
  EXPECT_NE(CarrierOf("doll_a"), "lawn_photo_spot");
  EXPECT_EQ(CarrierOf("doll_a"), "floor");
  // Asks for one event or more: what matters is that the displaced doll was told to stand, not how
  // often.
  EXPECT_GE(stood, 1);
  EXPECT_EQ(seated, 0);
}

// --- The tree spirit

TEST_F(LawnTest, ALockedSpiritStaysAskingForTipsUntilAnItemFreesItForGood) {
  EnterLawn();
  int tips = 0;
  const Owned<Object> ear = Create<Object>();
  // The check inside the listener runs for each tip, so a request for another item fails even when
  // the number of tips is right.
  Events().AddEventListener<TLXGameEvent::TRIGGER_LOCKED_TIPS>(ear.get(), [&](int prop) {
    EXPECT_EQ(prop, KiruDraggerTreeSprite::kSpiritProp);
    ++tips;
  });
  const Ref<Armature> figure = Unit("lawn_tree_spirit")->TrsKiru()->Require<Armature>("figure");
  // "hd1" is the locked spirit's animation and "hd2" the freed one's, as the check after the
  // unlocking shows.
  EXPECT_EQ(figure->LastAnimationName(), "hd1");
  const Vec2 home = PositionOf("lawn_tree_spirit");
  TapUnit("lawn_tree_spirit", "collider");
  TapUnit("lawn_tree_spirit", "collider");
  EXPECT_EQ(tips, 2);
  Carry("lawn_tree_spirit", {0, -4.6f});
  EXPECT_NEAR(PositionOf("lawn_tree_spirit").x, home.x, 1e-3f) << "locked in";

  // Taken after the failed carry, while the spirit is still at home, so it is the place where the
  // item has to land.
  const Vec2 at = PointOf("lawn_tree_spirit", "collider");
  // Offers an item to whatever lies at a place; the result tells whether a unit there accepted it.
  const auto use = [&](int prop, Vec2 where) {
    return Events().DispatchVal<TLXGameEvent::PUZZLE_ITEM_TRY_TRIGGER_UNIT>({HitsAt(where, 8), prop});
  };
  // The refusals come first, because the unlocking can't be undone: a wrong item in the right
  // place, then the right item in a wrong place.
  EXPECT_FALSE(use(22, at)) << "another item";
  EXPECT_FALSE(use(KiruDraggerTreeSprite::kSpiritProp, {0, 5})) << "missed";
  EXPECT_FALSE(Spirit()->IfUnlock());
  EXPECT_TRUE(use(KiruDraggerTreeSprite::kSpiritProp, at));
  EXPECT_TRUE(Spirit()->IfUnlock());
  EXPECT_EQ(figure->LastAnimationName(), "hd2");
  EXPECT_EQ(TimesHeard("11014"), 1);
  EXPECT_TRUE(Puzzle::IsDone(Puzzle::EPuzzleEvent::LAWN_TREE_SPRITE_UNLOCKED));
  // One accepted item also reaches the separate tip unit, which unlocks and hides its bubble.
  EXPECT_TRUE(BehaviourOf<SpiritPuzzleTip_CB>("lawn_spirit_tip")->IsUnlocked());
  EXPECT_FALSE(Shows("lawn_spirit_tip", "main"));
  EXPECT_FALSE(use(KiruDraggerTreeSprite::kSpiritProp, at)) << "already free";
  EXPECT_EQ(TimesHeard("11014"), 1);

  TapUnit("lawn_tree_spirit", "collider");
  EXPECT_EQ(tips, 2) << "a free spirit asks for nothing";
  // The same carry that left the locked spirit at home now moves it, to within half a unit of x =
  // 0.
  Carry("lawn_tree_spirit", {0, -4.6f});
  EXPECT_NEAR(PositionOf("lawn_tree_spirit").x, 0, 0.5f);
}

TEST_F(LawnTest, ASpiritFreedBeforeStartsFreeAndItsTipNeverShows) {
  EnterLawn([] { Puzzle::MarkDone(Puzzle::EPuzzleEvent::LAWN_TREE_SPRITE_UNLOCKED); });
  EXPECT_TRUE(Spirit()->IfUnlock());
  EXPECT_EQ(Unit("lawn_tree_spirit")->TrsKiru()->Require<Armature>("figure")->LastAnimationName(), "hd2");
  bool tipShown = false;
  // Looks after each of 480 steps, so a tip that shows just briefly is caught as well. The span is
  // meant to outlast the wait for a locked spirit's tip in the next test.
  for (int i = 0; i < 8 * 60; ++i) {
    tipShown |= Shows("lawn_spirit_tip", "main");
    Step();
  }
  EXPECT_FALSE(tipShown);
  Carry("lawn_tree_spirit", {0, -4.6f});
  EXPECT_NEAR(PositionOf("lawn_tree_spirit").x, 0, 0.5f);
}

TEST_F(LawnTest, ALockedSpiritsTipComesBackEverySoOften) {
  EnterLawn();
  Until(
      "the tip", [this] { return Shows("lawn_spirit_tip", "main"); }, 7);
}

TEST_F(LawnTest, EveryLawnPropDisposedInMidActionLeavesNothingRunning) {
  EnterLawn();
  TapUnit("lawn_photo_frame", "label/r");
  TapUnit("bunch_a", "balloons/b1");
  TapUnit("lawn_fairy_lights", "wire");
  // Waiting for the tip puts it among the things under way when the units are disposed.
  Until(
      "the tip", [this] { return Shows("lawn_spirit_tip", "main"); }, 7);
  for (const Ref<IKiruUnit>& unit : CurScene().SceneUnitDict.Values()) {
    // Skips a unit whose reference is already empty when the loop gets to it.
    if (unit) Interact().DiposeUnit(*unit);
  }
  Wait(3);
}

// --- Touch props, on a lawn of their own

class LawnTouchPropsTest : public LawnTest {
 protected:
  static constexpr int kPropsLawn = 1423;

  // Gives the numbers 93 to 96 to other classes than EnterLawn does, so a test enters one of the
  // two lawns. Building this one reports a single failure, for the figure whose row names one
  // animation.
  void EnterPropsLawn() {
    Launch();
    KindRegistry& kinds = Kinds();
    kinds.Add<ClickDBAnimState_CB>(static_cast<ECustomType>(93));
    kinds.Add<ClickPlayEffects_CB>(static_cast<ECustomType>(94));
    kinds.Add<DragClickShowHide_CB>(static_cast<ECustomType>(95));
    kinds.Add<GiftboxSyncState_CB>(static_cast<ECustomType>(96));
    Enter(kPropsLawn);
    EXPECT_THAT(TakeFailures(), testing::ElementsAre(testing::HasSubstr("lawn_still_figure")));
  }
};

TEST_F(LawnTouchPropsTest, ATappedFigurePlaysOnceIgnoringTapsMeanwhileAndIdlesAgain) {
  EnterPropsLawn();
  const Ref<Armature> figure = Unit("lawn_tap_figure")->TrsKiru()->Require<Armature>("figure");
  EXPECT_EQ(figure->LastAnimationName(), "idle");
  TapUnit("lawn_tap_figure", "collider");
  EXPECT_EQ(figure->LastAnimationName(), "tapped");
  EXPECT_EQ(TimesHeard("11015"), 1);
  TapUnit("lawn_tap_figure", "collider");
  EXPECT_EQ(TimesHeard("11015"), 1) << "a tap during the tapped animation";
  // Long enough for the tapped animation to end, after which the figure idles and takes taps
  // again.
  Wait(0.6f);
  EXPECT_EQ(figure->LastAnimationName(), "idle");
  EXPECT_TRUE(BehaviourOf<ClickDBAnimState_CB>("lawn_tap_figure")->IfCanClick());
  TapUnit("lawn_tap_figure", "collider");
  EXPECT_EQ(TimesHeard("11015"), 2);

  const Ref<Armature> still = Unit("lawn_still_figure")->TrsKiru()->Require<Armature>("figure");
  TapUnit("lawn_still_figure", "collider");
  EXPECT_EQ(TimesHeard("11015"), 2) << "a figure whose row names one animation takes no taps";
  // The figure with one animation neither sounds nor moves: the tap has no effect on it at all.
  EXPECT_FALSE(still->IsPlaying());
}

TEST_F(LawnTouchPropsTest, ATapTogglesButADragThatBeganOnThePropDoesNot) {
  EnterPropsLawn();
  const Ref<Particles> sparkle = Unit("lawn_sparkler")->TrsKiru()->Require<Particles>("eff");
  EXPECT_FALSE(sparkle->IsPlaying()) << "it starts dark";
  EXPECT_TRUE(Shows("lawn_peekaboo", "target"));

  TapUnit("lawn_sparkler", "bow");
  TapUnit("lawn_peekaboo", "basket");
  EXPECT_TRUE(sparkle->IsPlaying());
  EXPECT_FALSE(Shows("lawn_peekaboo", "target"));

  // Presses on the prop itself and pulls away mostly vertically, 120 pixels against 6 sideways, so
  // the press begins where a tap would but ends as a drag.
  const auto dragFrom = [this](std::string_view unit, std::string_view path) {
    const Pixel from = Target(Unit(unit)->TrsKiru()->Require(path)).Aim();
    Drag(from, Pixel{from.x + 6, from.y + 120});
  };
  dragFrom("lawn_peekaboo", "basket");
  dragFrom("lawn_sparkler", "bow");
  // Both props are still as the first taps left them, so neither drag toggled anything.
  EXPECT_FALSE(Shows("lawn_peekaboo", "target"));
  EXPECT_TRUE(sparkle->IsPlaying());

  TapUnit("lawn_peekaboo", "basket");
  TapUnit("lawn_sparkler", "bow");
  EXPECT_TRUE(Shows("lawn_peekaboo", "target"));
  // The effect is given time to run out after being switched off, before it is asked whether it
  // still plays.
  Wait(3);
  EXPECT_FALSE(sparkle->IsPlaying());
}

TEST_F(LawnTouchPropsTest, TheShelfHoldsOnlyWhileTheGiftBoxIsEmpty) {
  EnterPropsLawn();
  // The shelf's hold root being active is what lets it hold things, so the test watches this node.
  const Ref<Node> shelf = Unit("lawn_gift_shelf")->TrsKiru()->Require("holdRoot");
  EXPECT_TRUE(shelf->IsActive());
  Carry("present", PointOf("lawn_giftbox", "collider"));
  ASSERT_EQ(CarrierOf("present"), "lawn_giftbox");
  EXPECT_FALSE(shelf->IsActive());
  Carry("present", {0, -4.6f});
  ASSERT_NE(CarrierOf("present"), "lawn_giftbox");
  EXPECT_TRUE(shelf->IsActive());

  // With the shelf gone, filling the box has no partner left to switch; the present must still be
  // accepted.
  Interact().DiposeUnit(*Unit("lawn_gift_shelf"));
  Carry("present", PointOf("lawn_giftbox", "collider"));
  EXPECT_EQ(CarrierOf("present"), "lawn_giftbox") << "the box works on without its partner";
}

TEST_F(LawnTouchPropsTest, EveryTouchPropDisposedInMidActionLeavesNothingRunning) {
  EnterPropsLawn();
  TapUnit("lawn_tap_figure", "collider");
  TapUnit("lawn_sparkler", "bow");
  // Leaves the finger down on the basket, so that its release below comes when the prop no longer
  // exists.
  Down(1, Target(Unit("lawn_peekaboo")->TrsKiru()->Require("basket")));
  for (const Ref<IKiruUnit>& unit : CurScene().SceneUnitDict.Values()) {
    if (unit) Interact().DiposeUnit(*unit);
  }
  Up(1);
  Wait(1);
}

// --- The juice bar

// The town's blender row is taken by another thing in the test pack, so the fixture's blender has a row of
// its own, which this piece looks for instead.
class FixtureFruit final : public KiruDraggerFruitMixerIngredient {
 public:
  static constexpr int kFixtureBlender = 14213;
  using KiruDraggerFruitMixerIngredient::KiruDraggerFruitMixerIngredient;

 private:
  // Reached through the base's virtual call, so the fruit's own hover logic runs unchanged against
  // the fixture's row.
  int COMMON_FIREPLACE_ID() const override { return kFixtureBlender; }
};

// Builds on LawnTest for its lookups and sound counts, but enters its own venue and never calls
// EnterLawn.
class LawnJuiceBarTest : public LawnTest {
 protected:
  static constexpr int kJuiceBar = 1424;

  void EnterJuiceBar() {
    Launch();
    Kinds().Add<KiruHolderFruitMixer>(static_cast<EHolderType>(94));
    // The number 94 also names the blender above; holders and draggers are numbered in separate
    // enums, so the two don't collide.
    Kinds().Add<FixtureFruit>(static_cast<EDraggerType>(94));
    Kinds().Add<KiruDraggerMixerCup>(static_cast<EDraggerType>(95));
    Kinds().Add<KiruDraggerTeapot>(static_cast<EDraggerType>(96));
    Kinds().Add<KiruDraggerJuiceCup>(static_cast<EDraggerType>(97));
    Enter(kJuiceBar);
    // The listener comes after Enter, so told starts empty once the venue stands.
    Events().AddEventListener<TLXGameEvent::CHANGE_JUICEBOTTLE_FRUIT>(
        ear.get(), [this](int fruit) { told.push_back(fruit); });
  }
  Ref<KiruHolderFruitMixer> Blender() const { return BehaviourOf<KiruHolderFruitMixer>("lawn_blender"); }
  std::string Juice() const {
    return Unit("lawn_blender")->TrsKiru()->Require<SpriteRenderer>("juice")->GetSprite()->Path();
  }
  // Holds the fruit over the blender for a while, and lets go.
  void HoverOverBlender(std::string_view fruit) {
    PickUp(1, fruit);
    MoveTo(1, fruit, PointOf("lawn_blender", "collider"));
    // Small swings of 0.01 keep the finger moving without leaving the blender, for longer than the
    // gap between two hover tests.
    for (int i = 0; i < 12; ++i)
      MoveTo(1, fruit, PointOf("lawn_blender", "collider") + Vec2(0.01f * (i % 2), 0));
    Up(1);
    Wait(kSettleSeconds);
  }

  // Tips the pourer over the thing, its spout that far to the left and below the pourer, for long enough.
  void PourInto(std::string_view thing, std::string_view pourer, Vec2 spout) {
    PickUp(1, pourer);
    const Vec2 at = PointOf(thing, "collider");
    // The spout is an offset from the target: {1.5, 1.8} keeps the teapot 1.5 to the right of the
    // glass and 1.8 above it.
    for (int i = 0; i < 24; ++i) MoveTo(1, pourer, at + spout + Vec2(0.01f * (i % 2), 0));
    Up(1);
    Wait(kSettleSeconds);
  }
  static long PouringLoops() {
    // Live sounds are counted, so a loop that has stopped drops out, and one started twice counts
    // as 2.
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
  EXPECT_EQ(TimesHeard("11029"), 1);
  // The blender's own juice has changed, but with nothing standing on it no fruit is announced.
  EXPECT_TRUE(told.empty()) << "nothing stands on the blender";
  EXPECT_NEAR(PositionOf("pear").x, home.x, 0.05f);
  EXPECT_NEAR(PositionOf("pear").y, home.y, 0.05f);
}

TEST_F(LawnJuiceBarTest, AFruitThatReachesTheBlenderWhileStillBeingLiftedFliesHomeAtItsOwnSize) {
  EnterJuiceBar();
  const Vec3 size = Unit("pear")->TrsKiru()->LocalScale();
  const auto dragger = BehaviourOf<KiruDraggerDecorator>("pear");
  const Pixel grip = Target(Ref<Node>(dragger->DragCollider()->GetNode())).Aim();
  // Where the finger must be for the fruit to be over the blender: the fruit hangs off the finger
  // by the drag offset, so that is subtracted.
  const Pixel over = At(PointOf("lawn_blender", "collider") - Vec2(dragger->DragOffset()));
  // The lift takes a few frames, and the hover test comes every tenth: let the two meet.
  Until("the frame before a lift that a hover test overtakes",
        [] { return Time().FrameCount() % KiruDraggerFruitMixerIngredient::Validate_Rate == 6; });
  Down(1, grip);
  // Alternates by one pixel, so that each call is a real move while the fruit stays over the
  // blender.
  for (int i = 0; i < 5; ++i) Move(1, Pixel{over.x + i % 2, over.y});
  // Makes sure the blend came during the lift, the one case in which the size check below means
  // something.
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
  EXPECT_THAT(told, testing::ElementsAre(12063));
}

TEST_F(LawnJuiceBarTest, AFruitThatNeverHoveredOverTheBlenderIsSetDownAsUsual) {
  EnterJuiceBar();
  Carry("pear", {-7, -4.6f});
  // Lying on the floor at x = -7, the pear was put down where it was let go; a blended fruit would
  // have flown home.
  EXPECT_EQ(CarrierOf("pear"), "floor");
  EXPECT_NEAR(PositionOf("pear").x, -7, 0.1f);
  EXPECT_EQ(Blender()->CurFruitIngredient(), KiruHolderFruitMixer::kFirstFruit);
}

TEST_F(LawnJuiceBarTest, TheBlenderDisposedWhileBlendingLeavesNothingRunning) {
  EnterJuiceBar();
  PickUp(1, "pear");
  MoveTo(1, "pear", PointOf("lawn_blender", "collider"));
  Interact().DiposeUnit(*Unit("lawn_blender"));
  // Goes on moving the held pear after the blender is gone, so that work left over from the
  // blending would have frames to run in.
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
  HoverOverBlender("grape");
  EXPECT_EQ(jug->CurFruitId(), 12063);

  // The jug now holds 12063 and is lifted off the blender; the glass must receive that number and
  // not the jug's first fruit.
  PickUp(1, "jug");
  const Vec2 glassAt = PointOf("glass", "collider");
  for (int i = 0; i < 24; ++i) MoveTo(1, "jug", glassAt + Vec2(0.75f + 0.01f * (i % 2), 0.9f));
  Up(1);
  Wait(kSettleSeconds);
  EXPECT_EQ(glass->WaterState(), KiruDraggerWaterContainer::EWaterState::Full);
  EXPECT_EQ(glass->CurJuiceId(), 12063);
  // Stops the test when there is no sprite, since the next line dereferences it.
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
  // Zero is water's number. It fills the glass like a juice but leaves the juice renderer without
  // a sprite.
  EXPECT_EQ(glass->CurJuiceId(), 0);
  EXPECT_FALSE(Unit("glass")->TrsKiru()->Require<SpriteRenderer>("juice")->GetSprite());
  EXPECT_EQ(TimesHeard("11018"), 1) << "pouring on into a full glass changes nothing";

  // Being eaten is told by event and addressed by unit index; the glass answers by going back to
  // empty.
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
  // Shows that the glass is full and yet without a picture, so the sprite found later must come
  // from the second pour.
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
  Carry("jug", PointOf("lawn_blender", "collider"));
  HoverOverBlender("grape");
  ASSERT_EQ(jug->CurFruitId(), 12063);
  ASSERT_EQ(picture->GetSprite()->Path(), "images/kiruscene/lawn/cao_shiwu_62");

  // Showing the venue again resets the jug but not the blender, so the two hold different fruits
  // afterwards, even though the jug got its fruit from there.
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
  // The disposal has to come in mid-pour; if nothing were pouring, the silence below would prove
  // nothing.
  ASSERT_TRUE(IsPouring());
  EXPECT_EQ(PouringLoops(), 1) << "the pour is heard once, not again as the drag's own sound";
  const Vec2 held = PositionOf("jug");
  Interact().DiposeUnit(*Unit("jug"));
  Step();
  EXPECT_FALSE(IsPouring()) << "its pouring sound went with it";
  // The finger keeps moving around the place where the jug was held, in pixels, because there is
  // no unit left to name.
  for (int i = 0; i < 12; ++i) Move(1, At(held + Vec2(0.01f * (i % 2), 0)));
  Up(1);
  Wait(kSettleSeconds);
}

}  // namespace
}  // namespace kiru
