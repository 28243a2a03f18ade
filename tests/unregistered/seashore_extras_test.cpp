/*
 * Plays through two seaside venues with simulated touches, checking a balloon pump, a grill, a
 * plate and its cover, photo boards, a wand and hats. EnterShore launches the app, registers the
 * kinds under test and enters a venue, so the cases begin with it. They then tap, carry or
 * dispatch events, and read back who carries a unit, what state it is in and what can be heard.
 * Live counts the sounds playing at that moment, whereas TimesHeard counts those heard over the
 * test so far. The waits matter too: they let strokes, falls and effects run out before the next
 * check.
 */
#include <algorithm>
#include <cmath>

#include "engine/anim/armature.h"
#include "engine/anim/particles.h"
#include "engine/render/sprite_renderer.h"
#include "framework/audio/audio_module.h"
#include "interact/kind_registry.h"
#include "interact/placers/kiru_placer_balloon.h"
#include "interact/touch_router.h"
#include "interact/toy_box_test.h"
#include "unregistered/seashore_extras/kiru_dragger_chargable_balloon.h"
#include "unregistered/seashore_extras/kiru_dragger_effect.h"
#include "unregistered/seashore_extras/kiru_head_wear_view.h"
#include "unregistered/seashore_extras/kiru_holder_balloon_charger.h"
#include "unregistered/seashore_extras/kiru_holder_barbecue.h"
#include "unregistered/seashore_extras/kiru_holder_photo_shelf.h"
#include "unregistered/seashore_extras/kiru_holder_round_plate.h"

namespace kiru {
namespace {

using enum KiruPlacerBalloon::EballoonState;

constexpr int kShore = 1416;
constexpr int kBareShore = 1417;
constexpr SoundId kPump{25003};
constexpr SoundId kSizzle{25007};
// A pump stroke lasts 0.4 s.
constexpr float kStrokeSeconds = 0.5f;

class SeashoreExtrasTest : public ToyBoxTest {
 protected:
  // The kinds have no names: the fixtures give them spare numbers, registered anew with each app.
  void EnterShore(int venue = kShore) {
    // The kinds go in between Launch and Enter: a new app needs them registered again, and
    // entering the venue builds units of these kinds. Holders, draggers and views are numbered by
    // three separate enums, so 86 can stand in each without a clash.
    Launch();
    KindRegistry& kinds = Kinds();
    kinds.Add<KiruHolderBalloonCharger>(static_cast<EHolderType>(86));
    kinds.Add<KiruHolderBarbecue>(static_cast<EHolderType>(87));
    kinds.Add<KiruHolderRoundPlate>(static_cast<EHolderType>(88));
    kinds.Add<KiruHolderRoundPlateCover>(static_cast<EHolderType>(89));
    kinds.Add<KiruHolderPhotoShelf>(static_cast<EHolderType>(90));
    kinds.Add<KiruDraggerChargableBalloon>(static_cast<EDraggerType>(86));
    kinds.Add<KiruDraggerEffect>(static_cast<EDraggerType>(87));
    kinds.Add<KiruHeadWearView>(static_cast<EKiruViewType>(86));
    Enter(venue);
  }

  static int Live(SoundId sound) {
    int live = 0;
    // The comparison adds 1 for a match and 0 otherwise: with 25007, 25003 and 25007 playing,
    // Live(kSizzle) is 2. A loop started twice would show up in this way.
    for (const auto& [index, clip] : Audio().LiveSounds()) live += index.AudioCfgID == sound;
    return live;
  }
  static std::vector<Ref<Node>> ActiveNamed(std::string_view name) {
    std::vector<Ref<Node>> found;
    ForEachActiveNode([&](Node& node) {
      if (node.Name() == name) found.emplace_back(node);
    });
    return found;
  }
  // Degrees from -180 to 180.
  float TiltOf(std::string_view unit) const {
    // An angle given as 0 to 360 would make a small tilt to one side look huge; remainder turns
    // 345 into -15 and leaves 15 as it is.
    return std::remainder(Unit(unit)->TrsKiru()->LocalEuler().z, 360.f);
  }

  Ref<KiruPlacerBalloon> Balloon() const { return BehaviourOf<KiruPlacerBalloon>("balloon"); }
  float BalloonSize() const { return Unit("balloon")->TrsKiru()->Require("chargee")->LocalScale().x; }
  void Pump() { TapUnit("pump", "trigger"); }
  void PumpFull() {
    // Three strokes take the balloon from lv1 through lv2 and lv3 to lvMax. The wait outlasts the
    // stroke, since a tap in mid-stroke is ignored and would leave the balloon short of full.
    for (int i = 0; i < 3; ++i) {
      Pump();
      Wait(kStrokeSeconds);
    }
  }
  // The balloon has no drag collider, so the finger takes hold of the part named.
  void Grab(int finger, std::string_view part) {
    const Pixel grip = Target(Unit("balloon")->TrsKiru()->Require(part)).Aim();
    Down(finger, grip);
    // Two moves of 20 pixels each make the touch a drag and not a tap. The finger stays down, 40
    // pixels from where it took hold.
    Move(finger, Pixel{grip.x, grip.y - 20});
    Move(finger, Pixel{grip.x, grip.y - 40});
  }
};

// --- The balloon pump

TEST_F(SeashoreExtrasTest, ThreeStrokesOfTheLeverBlowTheBalloonUpAndItLeavesThePump) {
  EnterShore();
  const Ref<Armature> handle = Unit("pump")->TrsKiru()->Require<Armature>("handle");
  EXPECT_EQ(handle->LastAnimationName(), "hd");
  ASSERT_EQ(CarrierOf("balloon"), "pump");

  TapUnit("pump", "body");  // Only the lever works it.
  EXPECT_EQ(handle->LastAnimationName(), "hd");
  EXPECT_EQ(Balloon()->BalloonState(), lv1);

  Pump();
  EXPECT_EQ(handle->LastAnimationName(), "dj");
  Pump();  // In mid-stroke: ignored.
  // The level has already gone up although the stroke is still running, and it has gone up once
  // for two taps.
  EXPECT_EQ(Balloon()->BalloonState(), lv2);
  EXPECT_EQ(TimesHeard("25003"), 1);
  Wait(kStrokeSeconds);
  EXPECT_TRUE(BehaviourOf<KiruHolderBalloonCharger>("pump")->IfCanPump());

  Pump();
  Wait(kStrokeSeconds);
  EXPECT_EQ(Balloon()->BalloonState(), lv3);
  Pump();
  Wait(kStrokeSeconds);
  EXPECT_EQ(Balloon()->BalloonState(), lvMax);
  EXPECT_EQ(CarrierOf("balloon"), "") << "a full balloon leaves its pump";
  EXPECT_EQ(TimesHeard("25004"), 1);

  Pump();  // An empty pump still strokes and sounds.
  EXPECT_EQ(handle->LastAnimationName(), "dj");
  // Three strokes that swelled the balloon and one on the empty pump make 4; the tap in mid-stroke
  // added none.
  EXPECT_EQ(TimesHeard("25003"), 4);
  EXPECT_EQ(Balloon()->BalloonState(), lvMax);
}

TEST_F(SeashoreExtrasTest, AFullBalloonTappedBurstsInItsColourAndGoesBackToThePump) {
  EnterShore();
  Pump();
  Wait(kStrokeSeconds);
  Pump();
  Wait(kStrokeSeconds);
  TapUnit("balloon", "chargee");  // Not yet full: nothing.
  EXPECT_EQ(Balloon()->BalloonState(), lv3);
  EXPECT_TRUE(ActiveNamed("explode_eff").empty());

  Pump();
  Wait(kStrokeSeconds);
  ASSERT_EQ(Balloon()->BalloonState(), lvMax);
  const auto heard = static_cast<long>(Sounds().size());
  TapUnit("balloon", "chargee");
  const std::vector<Ref<Node>> bursts = ActiveNamed("explode_eff");
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_THAT(bursts.front()->Require<Particles>()->StartColors(),
              testing::ElementsAre(Balloon()->CurData.color));
  EXPECT_EQ(Balloon()->BalloonState(), lv1);
  EXPECT_FLOAT_EQ(BalloonSize(), 0.5f);
  const std::vector<std::string> sounds = Sounds();
  const std::vector<std::string> after(sounds.begin() + heard, sounds.end());
  // One of three burst sounds has to play, no matter which, so the matches among the sounds added
  // since the tap must come to 1.
  EXPECT_EQ(std::ranges::count_if(after,
                                  [](const std::string& sound) {
                                    return sound == "sounds/11015" || sound == "sounds/11016" ||
                                           sound == "sounds/11017";
                                  }),
            1);
  Wait(kSettleSeconds);
  EXPECT_EQ(CarrierOf("balloon"), "pump") << "sent home";
  Pump();
  EXPECT_EQ(Balloon()->BalloonState(), lv2) << "and can be blown up again";
}

TEST_F(SeashoreExtrasTest, ABalloonPoppedWhileStillSwellingStaysFlatAndOnThePump) {
  EnterShore();
  Pump();
  Wait(kStrokeSeconds);
  Pump();
  Wait(kStrokeSeconds);
  Pump();
  // One frame is enough for the state to reach lvMax, but the swelling is still under way when the
  // tap comes. The long wait afterwards would reveal a swelling that went on after the pop, by a
  // size other than 0.5 or a balloon off its pump.
  Step();  // The last swelling runs for 0.155 s.
  ASSERT_EQ(Balloon()->BalloonState(), lvMax);
  TapUnit("balloon", "chargee");
  Wait(kSettleSeconds);
  EXPECT_EQ(Balloon()->BalloonState(), lv1);
  EXPECT_FLOAT_EQ(BalloonSize(), 0.5f);
  EXPECT_EQ(CarrierOf("balloon"), "pump");
  EXPECT_EQ(TimesHeard("25004"), 0) << "it never floated off";
}

TEST_F(SeashoreExtrasTest, ABalloonIsCarriedByAnyOfItsPartsAndADragDoesNotPopIt) {
  EnterShore();
  PumpFull();
  ASSERT_EQ(Balloon()->BalloonState(), lvMax);
  for (const std::string_view part : {"chargee", "line"}) {
    const Vec2 before = PositionOf("balloon");
    Grab(1, part);
    Move(1, At(PointOf("balloon", part) + Vec2(2, 0)));
    Step();
    EXPECT_GT(PositionOf("balloon").x, before.x + 1) << part;
    EXPECT_TRUE(BehaviourOf<KiruDraggerChargableBalloon>("balloon")->IfHasBeenDragged());
    Up(1);
    Wait(0.3f);
    EXPECT_EQ(Balloon()->BalloonState(), lvMax) << "a drag is no tap";
  }
}

// A role hands its balloon to the finger that takes it from its hand.
TEST_F(SeashoreExtrasTest, ABalloonHandedOverFollowsTheFingerAndIgnoresTheSwitchOfADragCollider) {
  EnterShore();
  PumpFull();
  const KiruIndex balloon = Unit("balloon")->UnitIndex();
  // The drag of the holder under the finger has begun when it hands the balloon over, as a role does.
  int handing = -1;
  // The handover needs the index of a finger whose drag has begun, so it is taken from the gesture
  // when the grill's drag starts; -1 means that none has.
  Touches().DragStartEvent.Add(Unit("grill").Get(),
                               [&](KiruGesture& gesture) { handing = gesture.FingerIndex; });
  const Pixel start = At(PointOf("grill", "collider"));
  Down(1, start);
  Move(1, Pixel{start.x + 20, start.y});
  Move(1, Pixel{start.x + 40, start.y});
  ASSERT_NE(handing, -1);
  Events().Dispatch<EGameEvent::FORCE_TO_BEGIN_DRAG_TARGET_DRAGGER>({balloon, handing});
  // After the handover the gesture holds a collider of the balloon as its first one, though the
  // finger came down on the grill.
  EXPECT_TRUE(Unit("balloon")->OwnsCollider(Touches().GestureOf(handing).FirstCollider));
  Move(1, At({-1, 2.5f}));
  Step();
  EXPECT_NEAR(PositionOf("balloon").x, -1, 0.5f);
  Up(1);
  // There is no drag collider to switch on the balloon, so this event has to pass without changing
  // its state.
  Events().Dispatch<EGameEvent::UPDATE_DARGGER_COLLIDER_STATE>({balloon, false});
  Wait(0.3f);
  EXPECT_EQ(Balloon()->BalloonState(), lvMax);
}

// --- The grill, the plate and its cover

TEST_F(SeashoreExtrasTest, TheGrillSizzlesWhileAnythingLiesOnItAndGrillsEachPiece) {
  EnterShore();
  const Ref<SpriteRenderer> picture = Unit("sausage_a")->TrsKiru()->Require<SpriteRenderer>("picture");
  const Color raw = picture->GetColor();
  Carry("sausage_a", PointOf("grill", "collider"));
  ASSERT_EQ(CarrierOf("sausage_a"), "grill");
  EXPECT_EQ(Live(kSizzle), 1);
  EXPECT_NE(picture->GetColor(), raw) << "grilled";
  Carry("sausage_b", PointOf("grill", "collider") + Vec2(0.8f, 0));
  ASSERT_EQ(CarrierOf("sausage_b"), "grill");
  EXPECT_EQ(Live(kSizzle), 1) << "one loop for the grill";
  EXPECT_EQ(ActiveNamed("food_smoke").size(), 2u) << "each piece steams";

  // One piece leaves while the other still lies there, so the loop must go on; it ends with the
  // last piece.
  Carry("sausage_a", {-6, -4.6f});
  EXPECT_EQ(Live(kSizzle), 1);
  Carry("sausage_b", {-5, -4.6f});
  EXPECT_EQ(CarrierOf("sausage_b"), "floor");
  EXPECT_EQ(Live(kSizzle), 0);
}

TEST_F(SeashoreExtrasTest, AResetSilencesTheGrillUntilTheNextPieceIsPutOn) {
  EnterShore();
  Carry("sausage_a", PointOf("grill", "collider"));
  ASSERT_EQ(Live(kSizzle), 1);
  Events().Dispatch<EGameEvent::RESET_CURRENT_SCENE_STATE>(Interact().CurScene());
  Step();
  // The loop stops although the sausage stays on the grill. Merely lying there does not bring the
  // sound back; putting the second sausage on does.
  EXPECT_EQ(Live(kSizzle), 0);
  EXPECT_EQ(CarrierOf("sausage_a"), "grill");
  Carry("sausage_b", PointOf("grill", "collider") + Vec2(0.8f, 0));
  EXPECT_EQ(Live(kSizzle), 1);
}

TEST_F(SeashoreExtrasTest, ThePlateTakesOnlyWhatCanBeEaten) {
  EnterShore();
  const struct {
    std::string_view unit;
    bool taken;
  } cases[] = {{"spade", false}, {"pebble", false}, {"sausage_a", true}};
  for (const auto& [unit, taken] : cases) {
    Carry(unit, PointOf("plate", "collider"));
    EXPECT_EQ(CarrierOf(unit) == "plate", taken) << unit;
  }
}

TEST_F(SeashoreExtrasTest, WhatLiesOnTheCoverHidesThePlate) {
  EnterShore();
  Step();
  ASSERT_TRUE(BehaviourOf<KiruHolderRoundPlateCover>("cover")->RoundPlateHolder());
  Carry("pebble", PointOf("cover", "collider"));
  ASSERT_EQ(CarrierOf("pebble"), "cover");
  EXPECT_FALSE(Unit("plate")->TrsKiru()->IsActive());
  Carry("pebble", {-3, -4.6f});
  EXPECT_TRUE(Unit("plate")->TrsKiru()->IsActive());
}

TEST_F(SeashoreExtrasTest, ACoverWithNoPlateInItsVenueStillTakesAndGivesBack) {
  EnterShore(kBareShore);
  // With no plate to hide or show, taking a unit and letting it go have to work with an empty
  // link.
  EXPECT_FALSE(BehaviourOf<KiruHolderRoundPlateCover>("cover")->RoundPlateHolder());
  Carry("pebble", PointOf("cover", "collider"));
  ASSERT_EQ(CarrierOf("pebble"), "cover");
  Carry("pebble", {-6, -4.6f});
  EXPECT_EQ(CarrierOf("pebble"), "floor");
}

// --- The photo board

TEST_F(SeashoreExtrasTest, APhotoIsPinnedIntoTheAreaWhoseNodeIsNearestAndTilted) {
  EnterShore();
  // The board stands at (5, -0.4). The left area's node is at (4, 1.1), its box x 3.2 to 5.8 and y 0.1
  // to 2.1; the right one's node at (6.2, 1.1), its box x 6 to 6.8.
  const struct {
    std::string_view photo;
    Vec2 dropped, pinned;
  } cases[] = {
      {"photo_a", {3.8f, 1.0f}, {3.8f, 1.0f}},   // Inside the left box: it stays.
      {"photo_b", {5.85f, 2.5f}, {6.0f, 2.1f}},  // Nearer the left box, but nearer the right node.
  };
  // For photo_b the nodes choose the area, then its box limits the place. From (5.85, 2.5) the
  // left box is about 0.40 away and the right one 0.43, but the left node is 2.32 away and the
  // right one 1.44. The right area wins, and its box moves x from 5.85 to 6.0 and y from 2.5 to
  // 2.1.
  for (const auto& [photo, dropped, pinned] : cases) {
    Carry(photo, dropped);
    ASSERT_EQ(CarrierOf(photo), "photo_board") << photo;
    EXPECT_NEAR(PositionOf(photo).x, pinned.x, 0.03f) << photo;
    EXPECT_NEAR(PositionOf(photo).y, pinned.y, 0.03f) << photo;
    EXPECT_EQ(Unit(photo)->TrsKiru()->Position().z, 0);
    EXPECT_LE(std::abs(TiltOf(photo)), 20) << photo;
    EXPECT_NE(TiltOf(photo), 0) << photo;
  }
}

TEST_F(SeashoreExtrasTest, BoardsWithTwinAreasNoAreasOrDefaultPhotos) {
  EnterShore(kBareShore);
  // Held from the start, outside every area: the row's place holds, and only the tilt is added.
  EXPECT_THAT(Vec2(Unit("hung_photo")->TrsKiru()->LocalPosition()), IsNear2D(1.1f, 3.2f));
  EXPECT_NE(TiltOf("hung_photo"), 0);

  // Both areas have their node at (2.6, -0.5): the first listed wins, whose box is x 0.6 to 1.6.
  Carry("twin_photo", {2.6f, -0.5f});
  ASSERT_EQ(CarrierOf("twin_photo"), "twin_board");
  // The photo is let go right on the shared node, so both distances are 0 and the order of the
  // list settles it. Its x of 2.6 is then brought back to the first box's edge at 1.6.
  EXPECT_NEAR(PositionOf("twin_photo").x, 1.6f, 0.03f);

  // A board with no areas keeps the photo where it was let go.
  Carry("photo", {-2.4f, -0.5f});
  ASSERT_EQ(CarrierOf("photo"), "bare_board");
  EXPECT_NEAR(PositionOf("photo").x, -2.4f, 0.03f);
  EXPECT_NEAR(PositionOf("photo").y, -0.5f, 0.03f);
  EXPECT_LE(std::abs(TiltOf("photo")), 20);
}

// --- The wand

TEST_F(SeashoreExtrasTest, TheWandSparklesAndLoopsOneSoundOnlyWhileItIsCarried) {
  EnterShore();
  const Ref<KiruDraggerEffect> wand = BehaviourOf<KiruDraggerEffect>("wand");
  const SoundId loop{wand->DraggerBehaviourCfg.relatedIntVal};
  EXPECT_FALSE(wand->Effect()->IsPlaying());
  PickUp(1, "wand");
  EXPECT_TRUE(wand->Effect()->IsPlaying());
  EXPECT_EQ(Live(loop), 1) << "the base does not loop it too";
  PickUp(2, "wand");  // A second drag, the first never ended.
  EXPECT_EQ(Live(loop), 1);
  Up(2);
  Up(1);
  Step();
  EXPECT_EQ(Live(loop), 0);
  // The sound had to end within a frame of the release, but the sparkles get a second to die away.
  Wait(1);
  EXPECT_FALSE(wand->Effect()->IsPlaying());

  const Ref<KiruDraggerEffect> quiet = BehaviourOf<KiruDraggerEffect>("quiet_wand");
  Wait(1);
  PickUp(1, "quiet_wand");
  EXPECT_TRUE(quiet->Effect()->IsPlaying());
  Wait(1);  // The touch's own click has ended.
  EXPECT_THAT(Audio().LiveSounds().Keys(), testing::IsEmpty()) << "a row with no sound plays none";
  Up(1);
}

TEST_F(SeashoreExtrasTest, AResetSilencesTheWandAndTheVenueShownAgainStopsItsSparkles) {
  EnterShore();
  const Ref<KiruDraggerEffect> wand = BehaviourOf<KiruDraggerEffect>("wand");
  const SoundId loop{wand->DraggerBehaviourCfg.relatedIntVal};
  PickUp(1, "wand");
  Events().Dispatch<EGameEvent::RESET_CURRENT_SCENE_STATE>(Interact().CurScene());
  EXPECT_EQ(Live(loop), 0);
  // A reset ends the sound but not the sparkles. Those stop when the wand's own venue is reported
  // as loaded, even with the finger still holding on.
  EXPECT_TRUE(wand->Effect()->IsPlaying());
  Events().Dispatch<EGameEvent::ON_SCENE_LOAD_FINISH>(kBareShore);  // Another venue's.
  Wait(1);
  EXPECT_TRUE(wand->Effect()->IsPlaying());
  Events().Dispatch<EGameEvent::ON_SCENE_LOAD_FINISH>(kShore);
  Wait(1);
  EXPECT_FALSE(wand->Effect()->IsPlaying());
  Up(1);
}

// --- Everything at once

TEST_F(SeashoreExtrasTest, EveryKindDisposedInMidActionLeavesNoSoundOrMotionBehind) {
  EnterShore();
  const SoundId loop{BehaviourOf<KiruDraggerEffect>("wand")->DraggerBehaviourCfg.relatedIntVal};
  Carry("sausage_a", PointOf("grill", "collider"));
  Carry("pebble", PointOf("cover", "collider"));
  Pump();
  Wait(kStrokeSeconds);
  Pump();  // Mid-stroke, the balloon swelling.
  PickUp(2, "photo_a");
  MoveTo(2, "photo_a", {4, 1});
  Up(2);  // Falling onto the board.
  PickUp(1, "wand");
  ASSERT_EQ(Live(kSizzle), 1);
  ASSERT_EQ(Live(loop), 1);
  for (const Ref<IKiruUnit>& unit : CurScene().SceneUnitDict.Values()) {
    // Entries without a unit are skipped. The units go in whatever order the dictionary gives, so
    // no kind may count on another still being there when it is disposed.
    if (unit) Interact().DiposeUnit(*unit);
  }
  EXPECT_EQ(Live(kSizzle), 0);
  EXPECT_EQ(Live(loop), 0);
  Up(1);
  // Two seconds let the stroke, the swelling and the fall that were under way come due, so a
  // callback into a disposed unit would surface here.
  Wait(2);
  EXPECT_TRUE(CurScene().SceneUnitDict.empty());
}

// --- The one-picture hat

TEST_F(SeashoreExtrasTest, TheOnePictureHatNumbersItsPictureAndLivesOnTheObjectLayer) {
  EnterShore(kBareShore);
  const struct {
    std::string_view hat;
    int last;
  } cases[] = {{"sun_hat", 102}, {"plain_hat", 101}};
  for (const auto& [hat, last] : cases) {
    auto& view = dynamic_cast<KiruHeadWearView&>(Unit(hat)->UnitView());
    // Numbering starts one above the 100 passed in. The sun hat's picture takes 102, so its range
    // is 101 to 102, while the hat without a picture begins and ends at 101.
    view.ReOrder(100, true);
    EXPECT_EQ(view.RenderOrder().OrderMin, 101) << hat;
    EXPECT_EQ(view.RenderOrder().OrderMax, last) << hat;
    std::vector<Ref<Node>> nodes{view.TrsKiru()};
    // Walks the tree breadth first by index, because push_back may move the vector's storage and
    // would break the iterators of a range-based loop.
    for (size_t i = 0; i < nodes.size(); ++i) {
      EXPECT_EQ(nodes[i]->GetLayer(), AbsKiruView::KiruObjLayer()) << hat << " " << nodes[i]->Path();
      for (const Ref<Node>& child : nodes[i]->Children()) nodes.push_back(child);
    }
    EXPECT_GT(nodes.size(), 1u);
  }
  EXPECT_EQ(dynamic_cast<KiruHeadWearView&>(Unit("sun_hat")->UnitView()).SpClothes()->SortingOrder(), 102);
  EXPECT_EQ(Unit("plain_hat")->TrsKiru()->Require<SpriteRenderer>("brim")->SortingOrder(), 7)
      << "without its picture it numbers nothing";
}

}  // namespace
}  // namespace kiru
