/*
 * Plays with the toys of three test rooms by taps, drags, waits and changes of room, and checks
 * what can then be seen, heard or read from the units. Each test enters a room before it looks up
 * a unit by name. A check placed straight after an action sees a change still under way, and one
 * placed after a wait sees its result, so the order and length of the waits matter. Several tests
 * leave and come back to tell what a toy remembers from what it starts over.
 */
#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/anim/armature.h"
#include "engine/assets/sprite.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "framework/audio/audio_module.h"
#include "framework/data/data_manager.h"
#include "interact/toy_box_test.h"
#include "props/light/light_ctrl_receiver.h"
#include "props/sources/baseball_shooter.h"

namespace kiru {
namespace {

using testing::ElementsAre;

// Room ids, passed to Enter. Only the test of a darkness that names no light uses the shed.
constexpr int kDen = 951;
constexpr int kFair = 952;
constexpr int kShed = 953;

class PropsTest : public ToyBoxTest {
 protected:
  // With the default empty path, the part is looked for on the unit's own node, as for the radio's
  // Animator.
  template <class T>
  Ref<T> PartOf(std::string_view unit, std::string_view path = "") const {
    return Unit(unit)->TrsKiru()->Require<T>(path);
  }
  // Needs an open room that has a unit named "darkness", so callers enter the den or the shed
  // first.
  float Darkness() const { return BehaviourOf<LightCtrlReceiver_CB>("darkness")->LightIntensity(); }
  // Asks about sounds that are live at this moment, so a loop that was stopped counts as silent
  // here, while TimesHeard still counts it.
  static bool IsSounding(const std::string& sound) {
    return std::ranges::any_of(Audio().LiveSounds(),
                               [&](const auto& live) { return live.first.AssetPath == "sounds/" + sound; });
  }
  // Sends the reset event for the current scene and enters no other room itself, so a test can
  // check what leaving does at once.
  static void Leave() { Events().Dispatch<EGameEvent::RESET_CURRENT_SCENE_STATE>(Interact().CurScene()); }
};

// The shares add up. The pendant gives 0.0625 when off and the sun 0.125 when down. At the end
// pendant, sun and floor lamp are all out: 0.0625 + 0.125 + 0.0625 = 0.25.
TEST_F(PropsTest, EachLightTakesItsShareOfTheDarknessAndVisitsChangeNothing) {
  Enter(kDen);
  Wait(1);
  EXPECT_FLOAT_EQ(Darkness(), 0.0625f) << "only the pendant is off";
  TapUnit("pendant_lamp", "trigger");
  EXPECT_FLOAT_EQ(Darkness(), 0);
  TapUnit("sun_moon", "sun");
  EXPECT_FLOAT_EQ(Darkness(), 0.125f);

  LeaveAndComeBack();
  EXPECT_FLOAT_EQ(Darkness(), 0.125f);
  EXPECT_TRUE(Shows("pendant_lamp", "target"));
  TapUnit("pendant_lamp", "trigger");
  TapUnit("floor_lamp", "trigger");
  EXPECT_FLOAT_EQ(Darkness(), 0.25f);
  EXPECT_FALSE(Shows("floor_lamp", "target"));
}

// Both the lamp and the sun are switched here, and the wait leaves time for a fade that would move
// the value off the constant.
TEST_F(PropsTest, ADarknessThatNamesNoLightStaysAsDarkWhateverIsSwitched) {
  Enter(kShed);
  TapUnit("floor_lamp", "trigger");
  TapUnit("sun_moon", "sun");
  Wait(1);
  EXPECT_EQ(Darkness(), LightCtrlReceiver_CB::MinLightIntensity);
}

TEST_F(PropsTest, NightFallsOnceEverywhereAndIsRemembered) {
  Enter(kFair);
  // Taken before the sun goes down in another room, to show later that a room already visited and
  // left turns dark as well.
  const auto nightSky = PartOf<SpriteRenderer>("outdoor_sky", "night/dark");
  Enter(kDen);
  // The extra visit comes before the tap on purpose: a reaction registered once per visit would
  // show up as a second 11008 below.
  LeaveAndComeBack();
  TapUnit("sun_moon", "sun");
  Wait(0.2f);
  // This second tap falls into the fade. It must neither turn the sun back nor play the sound
  // again.
  TapUnit("sun_moon", "sun");
  EXPECT_THAT(PartOf<Armature>("sun_moon", "sun")->Tint().a, testing::AllOf(testing::Gt(0), testing::Lt(1)));
  Wait(1);
  EXPECT_EQ(nightSky->GetColor().a, 1);
  EXPECT_EQ(TimesHeard("11008"), 1);

  Launch();
  Enter(kDen);
  EXPECT_EQ(PartOf<SpriteRenderer>("arched_window", "night/dark")->GetColor().a, 1);
  EXPECT_EQ(PartOf<Armature>("sun_moon", "sun")->Tint().a, 0);
  // The sun's 0.125 is remembered across the launch and the pendant is off as on a first visit,
  // which adds 0.0625. No wait comes before these checks, so the night has to be there at once and
  // not fade in.
  EXPECT_FLOAT_EQ(Darkness(), 0.1875f);
}

TEST_F(PropsTest, AClockKeepsTheTimeAndSaysItOnce) {
  Enter(kDen);
  Time().SetLocalTime({2025, 6, 1, 15, 45, 0});
  Wait(1.1f);
  // Hands turn clockwise, which is a negative rotation, hence 360 minus the angle. Minute 45 is 45
  // * 6 = 270 degrees, and 15:45 is 3.75 hours on the dial, 3.75 * 30 = 112.5 degrees.
  EXPECT_NEAR(Unit("wall_clock")->TrsKiru()->Require("long")->LocalRotation(), 360 - 270, 0.01f);
  EXPECT_NEAR(Unit("wall_clock")->TrsKiru()->Require("short")->LocalRotation(), 360 - 112.5f, 0.01f);

  TapUnit("wall_clock");
  // Tapped while the clock is already speaking. The list below holds one sentence only, so this
  // tap is dropped and not queued.
  TapUnit("wall_clock");
  EXPECT_EQ(TimesHeard("10004"), 0) << "words wait their turn";
  Wait(8);
  std::vector<std::string> words = Sounds();
  // Keeps the spoken words, whose paths begin with sounds/100, and drops other sounds heard
  // meanwhile.
  std::erase_if(words, [](const std::string& path) { return !path.starts_with("sounds/100"); });
  EXPECT_THAT(words,
              ElementsAre("sounds/10027", "sounds/10004", "sounds/10023", "sounds/10006", "sounds/10026"));
  TapUnit("wall_clock");
  EXPECT_EQ(TimesHeard("10027"), 2);
}

// With the row for 10023 gone, the sentence must go on to 10006 instead of stopping there. The
// closing 10027 is the first word of the second tap's sentence; the list is read before its next
// word.
TEST_F(PropsTest, AClockPassesOverAWordThatCannotBeHeardAndThenTakesTapsAgain) {
  Enter(kDen);
  Time().SetLocalTime({2025, 6, 1, 15, 45, 0});
  ASSERT_TRUE(Tables().p_kiruAudio.Dict.Remove(10023));  // forty
  TapUnit("wall_clock");
  Wait(8);
  TapUnit("wall_clock");
  std::vector<std::string> words = Sounds();
  std::erase_if(words, [](const std::string& path) { return !path.starts_with("sounds/100"); });
  EXPECT_THAT(words,
              ElementsAre("sounds/10027", "sounds/10004", "sounds/10006", "sounds/10026", "sounds/10027"));
}

TEST_F(PropsTest, AClockSpeaksTheLanguageOfTheDevice) {
  // Set before Enter, so the language is in place when the room and its clock come up.
  options.lang = "zh_CN";
  Enter(kDen);
  Time().SetLocalTime({2025, 6, 1, 21, 35, 0});
  // No wait separates setting the time from this tap, so the sentence must follow the time itself
  // and not the last position of the hands.
  TapUnit("wall_clock");
  Wait(8);
  std::vector<std::string> words = Sounds();
  std::erase_if(words, [](const std::string& path) { return !path.starts_with("sounds/100"); });
  EXPECT_THAT(words,
              ElementsAre("sounds/10040", "sounds/10029", "sounds/10037", "sounds/10028", "sounds/10038",
                          "sounds/10030", "sounds/10037", "sounds/10032", "sounds/10039"));
}

TEST_F(PropsTest, ADoorStartsSilentlyAndOnlyItsOwnFollowersHearIt) {
  Enter(kDen);
  const auto duck = PartOf<Collider>("duck", "collider");
  // Opening the chest must not touch the followers of the locker door: the teddy stays hidden and
  // the duck's collider stays off.
  TapUnit("toy_chest", "off/collider");
  EXPECT_TRUE(Shows("toy_chest", "on"));
  EXPECT_FALSE(Shows("teddy"));
  EXPECT_FALSE(duck->IsEnabled());
  EXPECT_EQ(TimesHeard("locker_close"), 0);

  TapUnit("red_locker_door", "off/collider");
  EXPECT_TRUE(Shows("teddy"));
  EXPECT_TRUE(duck->IsEnabled());
  Carry("duck", PointOf("locker", "points/high"));
  EXPECT_EQ(CarrierOf("duck"), "locker");
  // The teddy is taken out and the duck left inside, so closing the door can show that it hides
  // what the locker holds now, not what it once revealed.
  Carry("teddy", {-5, -3});

  TapUnit("red_locker_door", "on/collider");
  EXPECT_FALSE(Shows("duck"));
  EXPECT_TRUE(Shows("teddy"));
  EXPECT_EQ(TimesHeard("locker_open"), 1);
  EXPECT_EQ(TimesHeard("locker_close"), 1);
}

TEST_F(PropsTest, WhatIsBehindTheCurtainShowsWhileItIsAtAllOpen) {
  Enter(kDen);
  EXPECT_FALSE(Shows("changing_booth"));
  TapUnit("changing_curtain", "pelmet");
  EXPECT_TRUE(Shows("changing_booth"));
  // Comes while the curtain is still opening and is ignored. Had it counted, the state below would
  // not be "parted".
  TapUnit("changing_curtain", "pelmet");
  Wait(1.5f);
  EXPECT_EQ(PartOf<Animator>("changing_curtain", "target")->StateName(), "parted");

  TapUnit("changing_curtain", "pelmet");
  // Only 0.2 seconds into the closing, the booth still shows. Leaving then has to finish the
  // closing, so it is hidden on return.
  Wait(0.2f);
  EXPECT_TRUE(Shows("changing_booth"));
  LeaveAndComeBack();
  EXPECT_FALSE(Shows("changing_booth"));
}

TEST_F(PropsTest, StartLightsTakeOneStepPerTapAndFinishItFirst) {
  Enter(kFair);
  Wait(1);
  const auto state = [&](std::string_view lights) { return PartOf<Animator>(lights, "target")->StateName(); };
  EXPECT_EQ(state("lights_on_cue"), "ready") << "a first change by itself plays the first state";
  EXPECT_EQ(state("start_lights"), "waiting");

  // The cycle is ready, steady, go. From "waiting" the first tap goes to "steady", and the third
  // wraps round to "ready". If the second tap of a round counted, the first round would end on
  // "go" instead.
  for (const char* expected : {"steady", "go", "ready", "steady"}) {
    TapUnit("start_lights", "collider");
    TapUnit("start_lights", "collider");  // during the change: not taken, not remembered
    Wait(1);
    EXPECT_EQ(state("start_lights"), expected);
  }
}

TEST_F(PropsTest, TheRadioIsSilentOutOfSightAndTakesUpTheStationItShowsOnReturn) {
  Enter(kDen);
  const Ref<Animator> radio = PartOf<Animator>("radio");
  // Checks the shown state and both loops together, so a station that keeps playing under the next
  // one is caught. A null tune means that neither may sound. The string_view makes the comparison
  // one of text, not of pointers.
  const auto plays = [&](const char* state, const char* tune) {
    Wait(0.1f);
    EXPECT_EQ(radio->StateName(), state);
    for (const char* each : {"music_box_loop", "radio_calypso"})
      EXPECT_EQ(IsSounding(each), tune && std::string_view(each) == tune) << each;
  };
  LeaveAndComeBack();
  plays("quiet", nullptr);

  TapUnit("radio");
  plays("sway", "music_box_loop");
  // A minigame silences the radio but must leave its state alone, since the same tune has to
  // resume afterwards.
  Unit("radio")->SceneToMinigame();
  plays("sway", nullptr);
  Unit("radio")->MinigameToScene();
  plays("sway", "music_box_loop");

  TapUnit("radio");
  plays("dance", "radio_calypso");
  // Between leaving and returning the animator still shows "dance" without sound. The state is
  // what picks the station on return.
  Leave();
  plays("dance", nullptr);
  LeaveAndComeBack();
  plays("dance", "radio_calypso");
  TapUnit("radio");
  plays("quiet", nullptr);
  LeaveAndComeBack();
  plays("quiet", nullptr);
}

TEST_F(PropsTest, FiguresFinishTheirAnswerAndGoBackToIdling) {
  Enter(kDen);
  const auto plant = PartOf<Armature>("potted_plant", "figure");
  const auto chick = PartOf<Armature>("cheering_chick", "figure");
  // The plant is tapped twice in a row; one "plant_blooms" shows that the second tap did not
  // restart its answer.
  for (const char* toy : {"potted_plant", "potted_plant", "cheering_chick"}) TapUnit(toy);
  EXPECT_EQ(plant->LastAnimationName(), "dj");
  EXPECT_NE(chick->LastAnimationName(), "hd");
  EXPECT_EQ(TimesHeard("plant_blooms"), 1);
  Wait(5.5f);
  EXPECT_EQ(plant->LastAnimationName(), "hd");
  EXPECT_EQ(chick->LastAnimationName(), "hd") << "its wait starts afresh after a cheer";
  Until(
      "a cheer of its own accord", [&] { return chick->LastAnimationName() != "hd"; }, 2);
}

TEST_F(PropsTest, EffectCopiesClearThemselvesEvenWhenOneIsAlreadyGone) {
  Enter(kDen);
  const Ref<Node> cannon = Unit("confetti_cannon")->TrsKiru();
  const int parts = cannon->ChildCount();
  for (int i = 0; i < 3; ++i) TapUnit("confetti_cannon", "collider");
  ASSERT_EQ(cannon->ChildCount(), parts + 3);
  // New copies are added behind the cannon's own parts, so the child at index parts is the first
  // copy. The clean-up must cope with its absence and not remove one of the cannon's parts in its
  // place.
  cannon->Child(parts)->Destroy();
  Wait(3.2f);
  EXPECT_EQ(cannon->ChildCount(), parts);
}

TEST_F(PropsTest, PicturesCycleAndOnlyTheTelevisionStartsOverAtEachVisit) {
  Enter(kDen);
  const auto painting = PartOf<SpriteRenderer>("picture_frame", "target");
  const auto screen = PartOf<SpriteRenderer>("television", "target");
  std::vector<Ref<Sprite>> paintings;
  for (int i = 0; i < 4; ++i) {
    TapUnit("picture_frame", "collider");
    paintings.push_back(painting->GetSprite());
    ASSERT_TRUE(paintings.back());
  }
  EXPECT_NE(paintings[0], paintings[1]);
  // Taps 1 and 4 give the same picture, so the frame has a cycle of three, and the assertion in
  // the loop shows that none of them is blank.
  EXPECT_EQ(paintings[0], paintings[3]);
  for (int i = 0; i < 3; ++i) TapUnit("television", "collider");
  // Unlike the frame, the television reaches a blank screen on its third tap. The visit that
  // follows brings back "football", while the painting and the running fountain stay as they were.
  EXPECT_FALSE(screen->GetSprite());
  EXPECT_FALSE(Shows("drinking_fountain", "target"));
  TapUnit("drinking_fountain");

  LeaveAndComeBack();
  EXPECT_EQ(screen->GetSprite()->Name(), "football");
  EXPECT_EQ(painting->GetSprite(), paintings[3]);
  EXPECT_TRUE(Shows("drinking_fountain", "target"));
}

TEST_F(PropsTest, TheLastPoseOfEachKindCounts) {
  // No tap is needed: the bat must already stand in its pose on entry. Rotation gets a tolerance
  // because it is a computed angle, while the scale is compared exactly.
  Enter(kDen);
  EXPECT_NEAR(Unit("baseball_bat")->TrsKiru()->LocalRotation(), 20, 0.01f);
  EXPECT_EQ(Unit("baseball_bat")->TrsKiru()->LocalScale(), Vec3(2, 1, 1));
}

TEST_F(PropsTest, CountersStepAloneAndWrap) {
  Enter(kDen);
  // 99 taps bring the home side from 00 to 99 and one more wraps it to 00. The away side shows 01
  // from its own single tap, so nothing is carried over.
  for (int i = 0; i < 99; ++i) TapUnit("score_board", "score/home");
  TapUnit("score_board", "score/away");
  EXPECT_EQ(PartOf<TextMesh>("score_board", "score/home")->Text(), "99");
  TapUnit("score_board", "score/home");
  EXPECT_EQ(PartOf<TextMesh>("score_board", "score/home")->Text(), "00");
  EXPECT_EQ(PartOf<TextMesh>("score_board", "score/away")->Text(), "01");

  // Joins the two text parts on each call, so it reads the display as it is now. The test asks for
  // a changed reading of three characters and leaves the figure open.
  const auto reading = [&] {
    return PartOf<TextMesh>("speed_display", "2")->Text() + PartOf<TextMesh>("speed_display", "1")->Text();
  };
  const std::string before = reading();
  TapUnit("speed_display", "collider");
  EXPECT_NE(reading(), before);
  EXPECT_EQ(reading().size(), 3u);
}

TEST_F(PropsTest, ASecondFingerOnASourceSetsTheFirstItemDown) {
  Enter(kFair);
  PickUp(0, "apple_basket");
  Glide(0, At({-6, 2}));
  PickUp(1, "apple_basket");
  Glide(1, At({0, 0}));
  // Lifting the first finger must not drop the second apple, which is why that one is checked for
  // height before its own finger goes up.
  Up(0);
  Wait(2);
  const auto apples = AllNamed("apple");
  ASSERT_EQ(apples.size(), 2u);
  EXPECT_TRUE(Unit("floor")->ContainedUnits().Contains(apples[0]->UnitIndex()));
  EXPECT_GT(apples[1]->TrsKiru()->Position().y, -1.5f) << "still in the hand";
  Up(1);
  Wait(2);
  EXPECT_TRUE(Unit("floor")->ContainedUnits().Contains(apples[1]->UnitIndex()));
}

TEST_F(PropsTest, PitchedBallsLandAtOnceOnLeavingUnlessCaught) {
  Enter(kFair);
  for (int i = 0; i < 3; ++i) TapUnit("pitching_machine", "collider");
  const auto balls = AllNamed("pitched_ball");
  ASSERT_EQ(balls.size(), 3u);
  // Stands in for a finger that catches the ball in flight. Its position is noted at once, and
  // neither the steps nor the leaving may move it.
  Events().Dispatch<EGameEvent::START_MOVE_DRAGGER>(balls[0]->UnitIndex());
  const Vec3 caughtAt = balls[0]->TrsKiru()->Position();
  Step(5);
  Leave();

  EXPECT_EQ(balls[0]->TrsKiru()->Position(), caughtAt);
  for (const Ref<IKiruUnit>& ball : {balls[1], balls[2]}) {
    // Measured from the machine's mouth, so the landing place is relative: about 3 to the left and
    // 2 down. No wait follows Leave, hence the balls must be put down within the event.
    const Vec2 flown = Vec2(ball->TrsKiru()->Position()) - PointOf("pitching_machine", "output");
    EXPECT_NEAR(flown.x, -3, 0.3f);
    EXPECT_NEAR(flown.y, -2, 0.2f);
    EXPECT_TRUE(Unit("floor")->ContainedUnits().Contains(ball->UnitIndex()));
  }
}

TEST_F(PropsTest, AMachineWhoseBallCannotLieAnywhereShootsNothing) {
  Enter(kFair);
  // The placer has to go before the tap, because the ball is made by the tap. Then one failure is
  // expected, and an unchanged unit count shows that no half-made ball stays in the scene.
  TakeBehaviourFrom(BaseballShooter_CB::BASEBALL_UNIT_ID, EKiruBehaviourType::Placer);
  const size_t units = CurScene().SceneUnitDict.size();
  TapUnit("pitching_machine", "collider");
  EXPECT_THAT(TakeFailures(), ElementsAre(testing::HasSubstr("has no placer")));
  EXPECT_EQ(CurScene().SceneUnitDict.size(), units);
  EXPECT_TRUE(AllNamed("pitched_ball").empty());
}

// Catches a toy whose collider is misplaced, or whose row names an animation or a sound that it lacks.
TEST_F(PropsTest, EveryToyAtTheFairAnswersATap) {
  Enter(kFair);
  Wait(1);
  for (const Ref<IKiruUnit>& toy : CurScene().SceneUnitDict.Values()) {
    const std::string& name = toy->KiruUnitCfg().unitName;
    if (toy->AllColliders().empty() || name == "floor") continue;
    // Brings the toy into view before its world position is turned into a point on the screen.
    LookAt(toy->TrsKiru()->Position().x);
    Down(0, At(toy->AllColliders().front()->WorldBounds().Center()));
    // Counted after the press and before the release, so only a sound set off by letting go passes
    // as an answer.
    const size_t heard = Sounds().size();
    Up(0);
    if (const Ref<Node> figure = toy->TrsKiru()->Find("figure")) {
      EXPECT_NE(figure->Require<Armature>()->LastAnimationName(), "hd") << name;
    }
    // Cheering figures are excused from making a sound; their animation is still checked above.
    if (!name.starts_with("cheering")) {
      EXPECT_GT(Sounds().size(), heard) << name;
    }
  }
}

}  // namespace
}  // namespace kiru
