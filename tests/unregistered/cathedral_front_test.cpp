/*
 * Plays through the front venue of the cathedral as a player would, by taps, presses, carried
 * things and used items, and checks what shows, sounds and is remembered. Each test enters the
 * venue first, some with puzzle steps already done, and listeners that must hear the opening
 * events are added before that. Many checks sit just before and just after a change is due, so the
 * waits belong together and one cannot be altered alone. Several tests end by disposing of a unit
 * in the middle of a movement and letting time run on, which passes if nothing fails.
 */
#include <algorithm>

#include "engine/anim/armature.h"
#include "engine/anim/particles.h"
#include "unregistered/cathedral_test.h"

namespace kiru {
namespace {

using testing::ElementsAre;

constexpr int kTableKey = 15;

// --- The front table

TEST_F(CathedralTest, TheTableKeyUnlocksTheTableWhichThenRisesAndSinksAtATap) {
  std::vector<bool> shelfStates;
  // Declared after the vector that the listener writes to, and so destroyed before it.
  const Owned<Object> ear = Create<Object>();
  Events().AddEventListener<TLXGameEvent::CATHEDRAL_FRONTTABLE_LOWER_HOLDER_STATE>(
      ear.get(), [&](bool shown) { shelfStates.push_back(shown); });
  EnterFrontVenue();
  const float shelfY = PositionOf("front_lower_shelf").y;
  EXPECT_THAT(shelfStates, ElementsAre(false));
  EXPECT_FALSE(Shows("front_lower_shelf"));
  EXPECT_TRUE(Shows("front_table", "main/keyhole"));
  EXPECT_FALSE(Shows("front_table", "main/table"));
  // The wrong key in the right place and the right key in the wrong place are both refused. This
  // has to come before the unlocking, which takes the keyhole away.
  EXPECT_FALSE(UseItem(kDoorKey, PointOf("front_table", "main/keyhole")));
  EXPECT_FALSE(UseItem(kTableKey, PointOf("front_table", "main/music")));

  EXPECT_TRUE(UseItem(kTableKey, PointOf("front_table", "main/keyhole")));
  EXPECT_TRUE(Puzzle::IsDone(CATHEDRAL_FRONTTABLE_UNLOCED));
  EXPECT_THAT(RoomSounds(), ElementsAre("sounds/20006"));
  EXPECT_FALSE(Shows("front_table", "main/keyhole"));
  EXPECT_THAT(shelfStates, ElementsAre(false, true));
  Step();
  EXPECT_EQ(Table()->StateName(), "moveup");
  // The table is still in "moveup" here. A tap that counted would keep it from standing at "up"
  // after the wait.
  TapUnit("front_table", "main/table");
  Wait(0.6f);
  EXPECT_EQ(Table()->StateName(), "up") << "a tap while it moves counts for nothing";
  EXPECT_NEAR(PositionOf("front_lower_shelf").y, shelfY + 1.5f, 0.01f);
  EXPECT_TRUE(Shows("front_lower_shelf"));

  TapUnit("front_table", "main/music");
  EXPECT_FALSE(Shows("front_table", "main/music"));
  EXPECT_FALSE(Puzzle::IsDone(CATHEDRAL_FRONTTABLE_HARP)) << "taking the instrument is not remembered";
  TapUnit("front_table", "main/table");
  Wait(0.3f);
  // At 0.3 seconds the table is still sinking; by 0.7 it is down and the shelf is hidden.
  EXPECT_TRUE(Shows("front_lower_shelf")) << "shown until the table is down";
  Wait(0.4f);
  EXPECT_EQ(Table()->StateName(), "down");
  EXPECT_FALSE(Shows("front_lower_shelf"));
  // The second true comes somewhere between the unlocking and the end of the sinking, and false
  // comes once more at the end.
  EXPECT_THAT(shelfStates, ElementsAre(false, true, true, false));
}

TEST_F(CathedralTest, WhatIsPutOnTheTableLandsWhereTheTableIsNow) {
  EnterFrontVenue({CATHEDRAL_FRONTTABLE_UNLOCED});
  EXPECT_FALSE(Shows("front_table", "main/keyhole"));
  EXPECT_FALSE(Shows("front_table", "tip"));
  Carry("veil", PointOf("front_table", "main/droparea"));
  EXPECT_EQ(CarrierOf("veil"), "front_table");
  const float low = PositionOf("veil").y;
  // Taken off again while the table is low, so that the next drop tests the raised table and not a
  // veil that rode up with it.
  Carry("veil", {2, -4.8f});

  TapUnit("front_table", "main/table");
  Wait(0.7f);
  // The drop point is asked for again, because it has moved up with the table.
  Carry("veil", PointOf("front_table", "main/droparea"));
  EXPECT_EQ(CarrierOf("veil"), "front_table");
  EXPECT_NEAR(PositionOf("veil").y, low + 1.5f, 0.05f);
  TapUnit("front_table", "main/table");
  Wait(0.7f);
  EXPECT_NEAR(PositionOf("veil").y, low, 0.05f) << "it rides down with the table";
  Wait(6);
  EXPECT_FALSE(Shows("front_table", "tip"));
}

TEST_F(CathedralTest, ATapOnTheKeyholeHoldsTheTableTipLonger) {
  EnterFrontVenue();
  const auto tip = PartOf<Animator>("front_table", "tip");
  Wait(8);
  // Stops the test here if the tip is not up, since the taps below need it showing.
  ASSERT_EQ(tip->StateName(), "show");
  TapUnit("front_table", "main/keyhole");
  // The tap holds the tip for about five seconds: it still shows after 4.8 and is hiding after
  // 5.2.
  Wait(4.8f);
  EXPECT_EQ(tip->StateName(), "show");
  Wait(0.4f);
  EXPECT_EQ(tip->StateName(), "hide");
  TapUnit("front_table", "main/keyhole");  // not held: only traced
  Wait(5.4f);
  EXPECT_EQ(tip->StateName(), "show");
  EXPECT_TRUE(UseItem(kTableKey, PointOf("front_table", "main/keyhole")));
  EXPECT_FALSE(Shows("front_table", "tip"));
  Step(3);
  // Nothing is checked after this: the second that follows must pass without the moving table.
  Dispose("front_table");  // on its way up
  Wait(1);
}

// --- The colour window

TEST_F(CathedralTest, TheWindowOpensForTheRightColoursAndAWrongOneStartsOver) {
  EnterFrontVenue();
  EXPECT_FALSE(Shows("color_window", "keycard"));
  Press("rg");
  EXPECT_EQ(Typed(), "rg");
  // The third letter should be p, so y clears what was typed.
  Press("y");
  EXPECT_EQ(Typed(), "");
  Press("g");
  EXPECT_EQ(Typed(), "") << "a wrong letter is no start of a new try";
  TapUnit("color_window", "glass");
  Wait(0.3f);
  EXPECT_EQ(Typed(), "");
  // Four of the five letters are not enough; the b that follows completes "rgpyb".
  Press("rgpy");
  EXPECT_EQ(Window(), EColorWinType::Close);
  Press("b");
  EXPECT_EQ(Window(), EColorWinType::Openning);
  EXPECT_TRUE(Shows("color_window", "keycard"));
  Wait(1);
  EXPECT_EQ(Window(), EColorWinType::Opened);
  std::vector<std::string> sounds = RoomSounds();
  // One for each letter pressed, right or wrong: rg, y, g, rgpy and b make 9.
  EXPECT_EQ(std::ranges::count(sounds, "sounds/20009"), 9) << "none for the glass";
  EXPECT_EQ(sounds.back(), "sounds/20010");
  // Once open, the window takes no notice of further letters.
  Press("r");
  EXPECT_EQ(Window(), EColorWinType::Opened);

  LeaveAndComeBack();
  EXPECT_EQ(Window(), EColorWinType::Opened) << "a later visit finds it open";
  EXPECT_EQ(PartOf<Animator>("color_window")->StateName(), "upper");
  EXPECT_TRUE(Shows("color_window", "keycard"));
  TapUnit("color_window", "keycard");
  EXPECT_FALSE(Shows("color_window", "keycard"));
  EXPECT_FALSE(Puzzle::IsDone(CATHEDRAL_COLORWINDOW_KEYCARD)) << "taking the keycard is not remembered";
}

TEST_F(CathedralTest, AKeycardTakenBeforeIsNotThereWhenTheWindowOpens) {
  // The step counts as done from the start, which is what keeps the keycard away when the window
  // opens.
  EnterFrontVenue({CATHEDRAL_COLORWINDOW_KEYCARD});
  Press("rgpyb");
  Wait(1);
  EXPECT_EQ(Window(), EColorWinType::Opened);
  EXPECT_FALSE(Shows("color_window", "keycard"));
}

TEST_F(CathedralTest, AWindowCanGoInTheMiddleOfAPress) {
  EnterFrontVenue();
  TapUnit("color_window", "main/btns/r");
  Step();
  Dispose("color_window");  // in the middle of a press
  // Sent once the window is gone, so a listener it had left behind would be called here.
  Events().Dispatch<TLXGameEvent::UPDATE_SINGLE_WIN_STATE_BY_GLASS_STATE>(EColorWinType::Close);
  Wait(1);
}

// --- Lamps and small things

TEST_F(CathedralTest, TheTopLightPlaysEachSwitchThroughBeforeItTakesAnotherTap) {
  std::vector<bool> switches;
  std::vector<bool> starts;
  const Owned<Object> ear = Create<Object>();
  Events().AddEventListener<EGameEvent::UPDATE_SCENE_LIGHT_INTENSITY>(
      ear.get(), [&](const DKValue<KiruIndex, bool>& light) { switches.push_back(light.value); });
  Events().AddEventListener<EGameEvent::INIT_LIGHT_STATE>(
      ear.get(), [&](const DKValue<Ref<IKiruUnit>, bool, bool>& light) { starts.push_back(light.value1); });
  EnterFrontVenue();
  const auto figure = PartOf<Armature>("top_light", "figure");
  const auto glow = PartOf<Particles>("top_light", "glow");
  // Two lights report on entry, one on and one off.
  EXPECT_THAT(starts, ElementsAre(true, false));
  EXPECT_EQ(figure->LastAnimationName(), "on_idle");
  EXPECT_TRUE(glow->IsPlaying());

  TapUnit("top_light", "collider");
  // The switch is announced at the tap itself, before a frame has passed and while the animation
  // is still to come.
  EXPECT_THAT(switches, ElementsAre(false));
  Step();
  EXPECT_EQ(figure->LastAnimationName(), "turn_off");
  TapUnit("top_light", "collider");
  EXPECT_THAT(switches, ElementsAre(false)) << "a tap in the middle of a switch counts for nothing";
  Wait(0.6f);
  EXPECT_EQ(figure->LastAnimationName(), "off_idle");
  Wait(2);
  EXPECT_FALSE(glow->IsPlaying());
  TapUnit("top_light", "collider");
  // The light takes taps again once it has come to rest, and the next one turns it on.
  EXPECT_THAT(switches, ElementsAre(false, true));
  Step(2);
  Dispose("top_light");  // in the middle of a switch
  Wait(1);
}

TEST_F(CathedralTest, ATopLightShortOfAnimationsSaysSoAndGoesOnSwitching) {
  EnterFrontVenue();
  const auto figure = PartOf<Armature>("short_light", "figure");
  TapUnit("short_light", "collider");
  Wait(0.7f);
  EXPECT_THAT(TakeFailures(), ElementsAre(testing::HasSubstr("no animation 3")));
  // This light starts off, so the first tap turns it on. With the next animation absent, "turn_on"
  // stays the last one played.
  EXPECT_EQ(figure->LastAnimationName(), "turn_on");
  TapUnit("short_light", "collider");
  Wait(0.2f);
  EXPECT_THAT(TakeFailures(), ElementsAre(testing::HasSubstr("no animation 2")));
  // The switch off has no animation to play through, so the light is at rest within 0.2 seconds
  // and its state is still right.
  EXPECT_EQ(figure->LastAnimationName(), "off_idle");
  EXPECT_FALSE(BehaviourOf<CathedralTopLight_CB>("short_light")->ShowState());
}

TEST_F(CathedralTest, TheFlagWavesOnceAtATimeAndThePipesPuffByTurns) {
  EnterFrontVenue();
  const auto flag = PartOf<Armature>("cathedral_flag", "figure");
  EXPECT_EQ(flag->LastAnimationName(), "hd");
  TapUnit("cathedral_flag", "collider");
  EXPECT_EQ(flag->LastAnimationName(), "dj1");
  Wait(0.4f);
  TapUnit("cathedral_flag", "collider");
  Wait(0.3f);
  // This is 0.7 seconds after the first tap but only 0.3 after the second, so the wave ran on from
  // the first.
  EXPECT_EQ(flag->LastAnimationName(), "hd") << "the second tap did not start it again";
  TapUnit("cathedral_flag", "collider");
  EXPECT_EQ(flag->LastAnimationName(), "dj1");

  const auto puff = PartOf<Particles>("cathedral_pipes", "effs/left");
  EXPECT_FALSE(puff->IsPlaying());
  TapUnit("cathedral_pipes", "collider");
  EXPECT_TRUE(puff->IsPlaying());
  TapUnit("cathedral_pipes", "collider");
  // Only the left pipe is watched: the first tap starts it, and after the second it is found at
  // rest.
  Wait(2);
  EXPECT_FALSE(puff->IsPlaying());
  Dispose("cathedral_flag");  // in the middle of its wave
  Wait(1);
}

}  // namespace
}  // namespace kiru
