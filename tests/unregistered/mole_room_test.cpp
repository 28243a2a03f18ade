/*
 * Plays the mole game through touches, events and frames, and checks the machine, its rats and the
 * door from outside by their states, animations, sounds and visible nodes. EnterRoom opens each
 * test, because the other helpers look up units of the entered scene. The mallet is steered
 * through the shared point `finger`: GrabMallet sets it, MalletTo shifts it and Wobble presses
 * around it, so a grab has to come first. KnockOne and ScorePoints build on these to reach a
 * wanted score, while `wins` counts the finish event that also opens the door.
 */
#include <algorithm>
#include <functional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/armature.h"
#include "engine/assets/sprite.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "interact/kind_registry.h"
#include "interact/scene_camera.h"
#include "interact/toy_box_test.h"
#include "unregistered/mole_room/mole_door.h"
#include "unregistered/mole_room/whac_a_mole.h"
#include "unregistered/puzzle/puzzle_manager.h"

namespace kiru {
namespace {

using RatItem = WhacAMole_CB::RatItem;
using EDoorState = MoleDoor_CB::EDoorState;

constexpr int kMoleRoom = 1421;
// The two ids differ so that a second touch can go down and up while the mallet's finger still
// holds.
constexpr int kMalletFinger = 3;
constexpr int kSecondFinger = 4;

class MoleRoomTest : public ToyBoxTest {
 protected:
  // `beforeBuilding` runs in the new app, before the venue is built.
  void EnterRoom(const std::function<void()>& beforeBuilding = {}) {
    // The order matters: `beforeBuilding` needs the launched app, and both kinds have to be
    // registered before Enter builds the units that use them.
    Launch();
    if (beforeBuilding) beforeBuilding();
    Kinds().Add<WhacAMole_CB>(static_cast<ECustomType>(93));
    Kinds().Add<MoleDoor_CB>(static_cast<ECustomType>(94));
    Enter(kMoleRoom);
    // Registered under `ear`, a plain object the fixture owns, so counting does not depend on the
    // machine or the door staying alive.
    Events().AddEventListener<TLXGameEvent::WhAC_A_MOLE_GAME_FINISHED>(ear.get(), [this] { ++wins; });
  }

  Ref<WhacAMole_CB> Machine() const { return BehaviourOf<WhacAMole_CB>("mole_machine"); }
  Ref<MoleDoor_CB> Door() const { return BehaviourOf<MoleDoor_CB>("mole_door"); }
  // The rat belongs to the machine, so the reference must not be used after the machine is
  // disposed.
  RatItem& Rat(int i) const { return *Machine()->AllRat().at(i); }
  Ref<Node> Handle() const { return Unit("mole_machine")->TrsKiru()->Require("handle"); }
  std::string Score() const { return Unit("mole_machine")->TrsKiru()->Require<TextMesh>("num")->Text(); }
  std::string StateOf(std::string_view unit, std::string_view path) const {
    return Unit(unit)->TrsKiru()->Require<Animator>(path)->StateName();
  }
  bool Shows(std::string_view unit, std::string_view path) const {
    return Unit(unit)->TrsKiru()->Require(path)->IsActiveInHierarchy();
  }
  // Counts over everything heard so far. A test that wants only new sounds takes the count
  // beforehand and compares.
  long TimesHeard(const std::string& sound) { return std::ranges::count(Sounds(), "sounds/" + sound); }

  void PressStart() { TapUnit("mole_machine", "btn"); }

  // Takes the mallet with a sideways lift, so that the drag begins level with the finger's first touch.
  void GrabMallet() {
    const Pixel grip = Target(Handle()).Aim();
    finger = SceneCam().KiruCam()->ScreenToWorld(grip.ToScreen());
    Down(kMalletFinger, grip);
    Move(kMalletFinger, Pixel{grip.x + 20, grip.y});
    Move(kMalletFinger, Pixel{grip.x + 40, grip.y});
    // Has to match the last move, 40 px right of the grip, because MalletTo and Wobble continue
    // from this point and would otherwise make the mallet jump.
    finger = SceneCam().KiruCam()->ScreenToWorld(Pixel{grip.x + 40, grip.y}.ToScreen());
  }
  // Moves the held mallet until its head is at `world`.
  void MalletTo(Vec2 world) {
    // Shifting the finger by the head's remaining distance keeps the offset between the two. With
    // the head at (1, 2), the finger at (1, 1) and a target of (3, 1), the shift is (2, -1): the
    // finger goes to (3, 0) and the head stays one above it.
    finger += world - Vec2(Handle()->Position());
    Move(kMalletFinger, At(finger));
  }
  // Holds the mallet there for a frame, wobbling by a pixel so that the drag goes on.
  void Wobble() {
    // The sign flips at each call, giving -1, +1, -1 and so on. `finger` itself is left alone, so
    // the mallet does not drift however many frames this runs.
    wobble = -wobble;
    Pixel at = At(finger);
    at.x += wobble;
    Move(kMalletFinger, at);
  }

  // Raises a resting rat and knocks it as soon as it is up. Gives whether it scored.
  bool KnockOne() {
    for (int i = 0; i < 3; ++i) {
      RatItem& rat = Rat(i);
      // Rats already out of their holes are passed over; the first resting one is used.
      if (rat.Process() != RatItem::kResting) continue;
      const int before = Machine()->CurScore();
      rat.TriggerToShow();
      MalletTo(rat.Root->Position());
      // Gives up after 60 frames without a point, so a knock that never lands returns false
      // instead of hanging the test.
      for (int frame = 0; frame < 60 && Machine()->CurScore() == before; ++frame) Wobble();
      return Machine()->CurScore() == before + 1;
    }
    // With no rat resting, a frame still has to pass; otherwise the loop in ScorePoints would spin
    // without the rats or the clock moving on.
    Wobble();
    return false;
  }

  // Plays a game and stops knocking at that score.
  void ScorePoints(int points) {
    GrabMallet();
    // Started only once the mallet is in hand, so that the grab uses up no playing time.
    PressStart();
    while (Machine()->CurScore() < points && Machine()->IfGaming()) KnockOne();
    // Fails when the time ran out below the wanted score, and also when the score went past it.
    ASSERT_EQ(Machine()->CurScore(), points);
    // Letting go is what freezes the score: rats may go on rising until the time is up, and the
    // nine-point test needs the total to stay at nine.
    Up(kMalletFinger);
  }

  Owned<Object> ear = Create<Object>();
  int wins = 0;
  // World point of the mallet finger without the wobble; meaningful only after GrabMallet.
  Vec2 finger{};
  float wobble = 1;
};

// The second press comes seven seconds in. Had it restarted the clock, the game measured from the
// first press would last about 22 seconds and break the upper bound.
TEST_F(MoleRoomTest, AGameLastsFifteenSecondsWhateverTheButtonSaysMeanwhileAndRaisesRats) {
  EnterRoom();
  EXPECT_EQ(Machine()->Process(), WhacAMole_CB::kWaiting);
  EXPECT_TRUE(Shows("mole_machine", "lights"));
  PressStart();
  const float started = Time().RealNow();
  EXPECT_TRUE(Machine()->IfGaming());
  EXPECT_FALSE(Shows("mole_machine", "lights"));
  EXPECT_EQ(StateOf("mole_machine", "heart"), "bubble");

  Wait(7);
  PressStart();  // Pressed again, but the game goes on as it was.
  Step();
  EXPECT_EQ(StateOf("mole_machine", "btn"), "press");
  EXPECT_TRUE(Machine()->IfGaming());

  bool rose = false;
  while (Machine()->IfGaming()) {
    // Relies on the order of the states: kRising and whatever follows it count as risen. Looking
    // on every frame catches a rat that is up only briefly.
    for (int i = 0; i < 3; ++i) rose |= Rat(i).Process() >= RatItem::kRising;
    Step();
  }
  const float lasted = Time().RealNow() - started;
  EXPECT_GE(lasted, WhacAMole_CB::TOTAL_GAME_TIME);
  // The small margin allows for the end being noticed on a frame a little after the exact time.
  EXPECT_LT(lasted, WhacAMole_CB::TOTAL_GAME_TIME + 0.05f);
  EXPECT_TRUE(rose);
  EXPECT_TRUE(Shows("mole_machine", "lights"));
  EXPECT_EQ(StateOf("mole_machine", "heart"), "idle");
  Step(2);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Rat(i).Process(), RatItem::kResting) << i;
  // No rat was knocked, so the finish event must not have been sent.
  EXPECT_EQ(wins, 0);
  EXPECT_EQ(Machine()->Process(), WhacAMole_CB::kWaiting);
}

TEST_F(MoleRoomTest, TheMalletRidesAboveTheFingerAndComesBackToItsPlaceAndOrder) {
  EnterRoom();
  const Vec3 rest = Handle()->LocalPosition();
  const int order = Handle()->Get<SpriteRenderer>()->SortingOrder();
  const float pixelsPerUnit = SceneCam().DragMoveRatio();
  GrabMallet();
  // The finger is 40 px to the right of its touch, at the touch's height.
  EXPECT_NEAR(Handle()->LocalPosition().y, rest.y + 1, 1e-3f);
  EXPECT_NEAR(Handle()->LocalPosition().x, rest.x + 40 / pixelsPerUnit, 1e-3f);
  // While held, the mallet is drawn at the scene's highest order; its own order has to come back
  // on release.
  EXPECT_EQ(Handle()->Get<SpriteRenderer>()->SortingOrder(), CurScene().RenderOrder().OrderMax);
  const Vec3 held = Handle()->LocalPosition();
  const Pixel now = At(finger);
  // Pixel y grows downward while world y grows upward, so 64 px left and 32 px down are both
  // subtractions. At 64 pixels to a unit that would be one unit left and half a unit down.
  Move(kMalletFinger, Pixel{now.x - 64, now.y + 32});
  EXPECT_NEAR(Handle()->LocalPosition().x, held.x - 64 / pixelsPerUnit, 1e-3f);
  EXPECT_NEAR(Handle()->LocalPosition().y, held.y - 32 / pixelsPerUnit, 1e-3f);
  Up(kMalletFinger);
  EXPECT_NEAR(Handle()->LocalPosition().x, rest.x, 1e-4f);
  EXPECT_NEAR(Handle()->LocalPosition().y, rest.y, 1e-4f);
  EXPECT_EQ(Handle()->Get<SpriteRenderer>()->SortingOrder(), order);
}

// If the second touch recorded the current pose as home, releasing the mallet would leave it
// hanging where it was held, with the raised sorting order.
TEST_F(MoleRoomTest, ASecondFingerOnTheHeldMalletLeavesItsHomeAsItWas) {
  EnterRoom();
  const Vec3 rest = Handle()->LocalPosition();
  const int order = Handle()->Get<SpriteRenderer>()->SortingOrder();
  GrabMallet();
  // Moves the mallet well away from its place first, so that a home wrongly taken anew would
  // differ visibly from `rest`.
  MalletTo(Vec2(Handle()->Position()) + Vec2(0.6f, -0.4f));
  const Pixel held = Target(Handle()).Aim();
  Down(kSecondFinger, held);
  Glide(kSecondFinger, Pixel{held.x + 60, held.y + 60}, 0.2f);
  Up(kMalletFinger);
  EXPECT_NEAR(Handle()->LocalPosition().x, rest.x, 1e-4f);
  EXPECT_NEAR(Handle()->LocalPosition().y, rest.y, 1e-4f);
  EXPECT_EQ(Handle()->Get<SpriteRenderer>()->SortingOrder(), order);
  Up(kSecondFinger);
  EXPECT_NEAR(Handle()->LocalPosition().x, rest.x, 1e-4f) << "and stays home";
}

TEST_F(MoleRoomTest, OnlyARatThatIsUpIsKnockedAndOfTwoInReachTheFirstGoesFirst) {
  EnterRoom();
  // Between the first two holes, within reach of both.
  GrabMallet();
  MalletTo((Vec2(Rat(0).Root->Position()) + Vec2(Rat(1).Root->Position())) / 2.f);
  PressStart();
  // Both rats are raised together, so nothing but their order decides which is knocked first.
  Rat(0).TriggerToShow();
  Rat(1).TriggerToShow();
  const long knocksBefore = TimesHeard("22004");
  while (Machine()->CurScore() == 0 && Machine()->IfGaming()) {
    // Checked before each frame while the score is still 0, using the order of the states:
    // anything past kUp would mean a knock that brought no point.
    EXPECT_TRUE(Rat(0).Process() <= RatItem::kUp) << "no knock before it is up";
    Wobble();
  }
  ASSERT_EQ(Machine()->CurScore(), 1);
  EXPECT_TRUE(Rat(0).IfKicked());
  EXPECT_FALSE(Rat(1).IfKicked());
  // One check takes one rat, even with two up and in reach.
  EXPECT_EQ(Rat(1).Process(), RatItem::kUp);
  EXPECT_EQ(Score(), "1");
  EXPECT_EQ(TimesHeard("22004"), knocksBefore + 1);
  EXPECT_EQ(StateOf("mole_machine", "handle"), "lkick");
  // Either of the two sounds may be the squeak, so they are summed. The count is taken while the
  // first rat is knocked but still silent, so both squeaks come later and the sum grows by two.
  const long squeaks = TimesHeard("22005") + TimesHeard("22006");
  const Ref<Armature> rat0 = Rat(0).Root->Require<Armature>("db");
  EXPECT_EQ(rat0->LastAnimationName(), "chu");

  while (Machine()->CurScore() == 1 && Rat(1).Process() == RatItem::kUp) Wobble();
  EXPECT_EQ(Machine()->CurScore(), 2) << "the second is knocked on a later check";
  EXPECT_EQ(StateOf("mole_machine", "handle"), "rkick");
  // Long enough for the delayed squeak, at which the rat's animation goes from "chu" to "da".
  Wait(0.2f);
  EXPECT_EQ(rat0->LastAnimationName(), "da");
  EXPECT_EQ(TimesHeard("22005") + TimesHeard("22006"), squeaks + 2);
  EXPECT_TRUE(FindActive("smoke_eff"));
  Up(kMalletFinger);
  Wait(0.5f);
  EXPECT_EQ(Rat(0).Process(), RatItem::kResting) << "back in its hole once knocked down";
}

TEST_F(MoleRoomTest, NinePointsLeaveTheDoorShut) {
  EnterRoom();
  ScorePoints(9);
  // The score is judged when the game ends, so the door is looked at only after that.
  Until("the game's end", [this] { return !Machine()->IfGaming(); });
  Step();
  EXPECT_EQ(wins, 0);
  EXPECT_EQ(Door()->DoorState(), EDoorState::Off);
  EXPECT_EQ(TimesHeard("20004"), 0);
}

// Ten is the smallest winning score, as the test before shows with nine. The door passes through
// "open" and settles in "on" within a second.
TEST_F(MoleRoomTest, TenPointsOpenTheDoorOnceOnTheShoe) {
  EnterRoom();
  ASSERT_EQ(Door()->DoorState(), EDoorState::Off);
  EXPECT_FALSE(Shows("mole_door", "door/shoe"));
  ScorePoints(10);
  Until("the game's end", [this] { return !Machine()->IfGaming(); });
  Step();
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(StateOf("mole_door", "door"), "open");
  EXPECT_EQ(TimesHeard("20004"), 1);
  EXPECT_TRUE(Shows("mole_door", "door/shoe"));
  EXPECT_TRUE(FindActive("flare_eff"));
  Wait(1);
  EXPECT_EQ(Door()->DoorState(), EDoorState::On);
  EXPECT_EQ(StateOf("mole_door", "door"), "on");

  TapUnit("mole_door", "door/shoe");
  EXPECT_FALSE(Shows("mole_door", "door/shoe"));
  EXPECT_TRUE(Door()->IfShoeCollected());
  EXPECT_FALSE(Puzzle::IsDone(Puzzle::EPuzzleEvent::MOLE_SHOES_COLLECTED)) << "kept for the run only";

  // A reset repeats the game's end, and the win with it; the open door pays no heed.
  Events().Dispatch<EGameEvent::RESET_CURRENT_SCENE_STATE>(Interact().CurScene());
  Step(2);
  EXPECT_EQ(wins, 2);
  EXPECT_EQ(Door()->DoorState(), EDoorState::On);
  EXPECT_EQ(TimesHeard("20004"), 1);
  EXPECT_FALSE(Shows("mole_door", "door/shoe"));
}

// Unlike the reset after a ten-point game, this one brings no win, because nothing was knocked.
TEST_F(MoleRoomTest, AResetEndsTheGameAtOnce) {
  EnterRoom();
  PressStart();
  Wait(3);
  Events().Dispatch<EGameEvent::RESET_CURRENT_SCENE_STATE>(Interact().CurScene());
  Step(2);
  EXPECT_FALSE(Machine()->IfGaming());
  EXPECT_TRUE(Shows("mole_machine", "lights"));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Rat(i).Process(), RatItem::kResting) << i;
  EXPECT_EQ(wins, 0);
}

TEST_F(MoleRoomTest, AShoeCollectedBeforeNeverShowsNorSparkles) {
  EnterRoom([] { Puzzle::MarkDone(Puzzle::EPuzzleEvent::MOLE_SHOES_COLLECTED); });
  // Sent by hand in place of a played game; the door answers to the event itself.
  Events().Dispatch<TLXGameEvent::WhAC_A_MOLE_GAME_FINISHED>();
  Step();
  EXPECT_EQ(StateOf("mole_door", "door"), "open");
  EXPECT_FALSE(Shows("mole_door", "door/shoe"));
  EXPECT_FALSE(FindActive("flare_eff"));
  Wait(1);
  EXPECT_EQ(Door()->DoorState(), EDoorState::On);
  EXPECT_FALSE(Shows("mole_door", "door/shoe"));
}

TEST_F(MoleRoomTest, TheBulbsStepThroughThePaletteEveryTwoSecondsOnlyBetweenGames) {
  EnterRoom();
  const Ref<Node> lights = Unit("mole_machine")->TrsKiru()->Require("lights");
  // Collects the bulbs' sprites in child order. The references are compared by identity, so two
  // bulbs match only when they share a sprite.
  const auto pictures = [&] {
    std::vector<Ref<Sprite>> shown;
    for (const Ref<Node>& bulb : lights->Children())
      shown.push_back(bulb->Get<SpriteRenderer>()->GetSprite());
    return shown;
  };
  const std::vector<Ref<Sprite>> first = pictures();
  // Just past one two-second step and well short of the next.
  Wait(2.1f);
  const std::vector<Ref<Sprite>> second = pictures();
  // Each bulb takes the picture of the next of the first four; the fourth's follows round to the first's.
  for (int i = 0; i < 6; ++i) {
    // find gives the earliest bulb with the same picture. If bulb 5 shares the picture of bulb 1,
    // `at` is 1 and it must now show first[2]; bulb 3 gives 3 and wraps round to first[0].
    const int at = static_cast<int>(std::ranges::find(first, first[i]) - first.begin()) % 4;
    EXPECT_EQ(second[i], first[(at + 1) % 4]) << i;
  }
  PressStart();
  // Long enough for two more steps had the bulbs gone on, yet shorter than a game.
  Wait(5);
  EXPECT_EQ(pictures(), second) << "dark during a game";
}

TEST_F(MoleRoomTest, TheMachineAndTheDoorDisposedInMidActionLeaveNothingRunning) {
  EnterRoom();
  GrabMallet();
  MalletTo(Rat(1).Root->Position());
  PressStart();
  Rat(1).TriggerToShow();
  while (Machine()->CurScore() == 0 && Machine()->IfGaming()) Wobble();
  // The disposal has to fall in this short state, with the squeak still pending, for the test to
  // mean anything.
  ASSERT_EQ(Rat(1).Process(), RatItem::kKnocked) << "waiting to squeak";
  Events().Dispatch<TLXGameEvent::WhAC_A_MOLE_GAME_FINISHED>();
  Step();
  ASSERT_EQ(Door()->Process(), 2) << "opening";
  Interact().DiposeUnit(*Unit("mole_machine"));
  Interact().DiposeUnit(*Unit("mole_door"));
  // The finger goes on moving and lifts after the mallet under it is gone.
  Wobble();
  Up(kMalletFinger);
  // Outlasts the squeak's delay and the door's opening, so a callback left behind would run now,
  // on disposed objects.
  Wait(2);
}

TEST_F(MoleRoomTest, AMachineRaisesOnlyItsOwnRatsAndEachRestingRatOnce) {
  EnterRoom();
  const auto other = BehaviourOf<WhacAMole_CB>("other_machine");
  ASSERT_EQ(Machine()->IdleList().size(), 3u);
  PressStart();
  int raised = 0;
  for (int frame = 0; frame < 8 * 60; ++frame) {
    Step();
    for (const Owned<RatItem>& rat : other->AllRat()) ASSERT_EQ(rat->Process(), RatItem::kResting);
    // Counts frames in which some rat is kChosen, not rats: two chosen in the same frame add one.
    raised += Rat(0).Process() == RatItem::kChosen || Rat(1).Process() == RatItem::kChosen ||
              Rat(2).Process() == RatItem::kChosen;
  }
  EXPECT_GE(raised, 4) << "its own rats came up meanwhile";
  for (int round = 0; round < 2; ++round) {
    // The second reset meets rats that already rest. Adding them again would take the list from 3
    // to 6.
    Machine()->StateReset();
    Step(2);
  }
  EXPECT_EQ(Machine()->IdleList().size(), 3u) << "each rat rests in the list once, however often it is reset";
}

}  // namespace
}  // namespace kiru
