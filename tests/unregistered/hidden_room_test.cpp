/*
 * Plays fingers through scene 1303 and checks its toys: monkeys that share one piece of music, a
 * fountain that fades between two pictures, and a giraffe that comes out with the water and gives
 * a thing from each hand. Each test begins with EnterRoom, which launches the app and adds the
 * kinds before the scene is entered. The giraffe depends on the fountain, so the tests of its
 * hands switch the water on first. Sounds are counted among those live at that moment, so a loop
 * that was stopped no longer counts and a doubled one counts twice.
 */
#include <algorithm>

#include "engine/anim/armature.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "framework/audio/audio_module.h"
#include "interact/kind_registry.h"
#include "interact/toy_box_test.h"
#include "unregistered/hidden_room/hidden_room_monkey.h"
#include "unregistered/hidden_room/hiddenroom_fountain.h"
#include "unregistered/hidden_room/hiddenroom_giraffe.h"

namespace kiru {
namespace {

using testing::ElementsAre;

constexpr int kHiddenRoom = 1303;
constexpr int kComb = 120025;
constexpr int kBrush = 120026;
// Covers a whole fade. The tests find the fade still under way after 0.5 s and count on it being
// over after one such wait.
constexpr float kFadeSeconds = 1.1f;

class HiddenRoomTest : public ToyBoxTest {
 protected:
  // The kinds have no names, so the fixture gives them spare numbers, and the registry is made anew with each
  // app.
  void EnterRoom() {
    // The launch comes first because kinds added before it would be lost with the old registry,
    // and the entry comes last so that the room's units find their kinds.
    Launch();
    Kinds().Add<HiddenRoomMonkey_CB>(static_cast<ECustomType>(50));
    Kinds().Add<HiddenroomFountain_CB>(static_cast<ECustomType>(51));
    Kinds().Add<HiddenroomGiraffe_CB>(static_cast<ECustomType>(52));
    Enter(kHiddenRoom);
  }

  // Asks about the whole hierarchy, so a hand that is active itself still counts as hidden while
  // the giraffe above it is hidden.
  bool Shows(std::string_view unit, std::string_view path = "") const {
    return Unit(unit)->TrsKiru()->Require(path)->IsActiveInHierarchy();
  }
  // Gives a number and not a yes or no, so that two loops of the same music show up as 2.
  static long Playing(const std::string& sound) {
    return std::ranges::count_if(Audio().LiveSounds(),
                                 [&](const auto& live) { return live.first.AssetPath == "sounds/" + sound; });
  }
  static long Music() { return Playing("223001"); }
  static long Water() { return Playing("26003"); }
  float OriginAlpha() const { return Unit("fountain")->TrsKiru()->Require<Renderer>("origin")->Tint().a; }
  // Filters a vector of its own, so the scene's dictionary keeps its units. An empty result means
  // that no hand has given a thing of that row yet.
  std::vector<Ref<IKiruUnit>> UnitsOfRow(int unitId) const {
    std::vector<Ref<IKiruUnit>> units = CurScene().SceneUnitDict.Values();
    std::erase_if(units, [&](const Ref<IKiruUnit>& unit) { return unit->KiruUnitCfg().id != unitId; });
    return units;
  }
  // The tap must go to the picture that is in front: "origin" while the water is still, "change"
  // while it runs. Waiting out the fade matters, since a tap in mid-fade is ignored and a second
  // switch right after would be lost.
  void SwitchFountain() {
    TapUnit("fountain", FountainOn() ? "change" : "origin");
    Wait(kFadeSeconds);
  }
  bool FountainOn() const { return BehaviourOf<HiddenroomFountain_CB>("fountain")->FountainState(); }
  Vec2 Hand(std::string_view hand) const { return PointOf("giraffe", hand); }
};

// --- Monkeys

TEST_F(HiddenRoomTest, MusicPlaysWhileEveryMonkeyDancesAndStopsWhenOneRestsOrTheRoomIsLeft) {
  EnterRoom();
  const Ref<Armature> a = Unit("monkey_a")->TrsKiru()->Require<Armature>();
  TapUnit("monkey_a");
  EXPECT_EQ(a->LastAnimationName(), "dj");
  EXPECT_EQ(Music(), 0);
  TapUnit("monkey_b");
  EXPECT_EQ(Music(), 1);
  TapUnit("monkey_a");
  EXPECT_EQ(a->LastAnimationName(), "hd");
  EXPECT_EQ(Music(), 0);
  TapUnit("monkey_a");
  EXPECT_EQ(Music(), 1);

  // Coming back with them all dancing plays it again, and only once.
  LeaveAndComeBack();
  EXPECT_EQ(Music(), 1);
  // Sends the load event again without leaving the room, so the music that already plays meets a
  // second request to start.
  Events().Dispatch<EGameEvent::ON_SCENE_LOAD_FINISH>(CurScene().SceneId());
  EXPECT_EQ(Music(), 1) << "a second loop could never be stopped";
  TapUnit("monkey_b");
  EXPECT_EQ(Music(), 0);
}

TEST_F(HiddenRoomTest, TheFirstMonkeyTakesTheMusicAlongWhenItIsDisposed) {
  EnterRoom();
  TapUnit("monkey_a");
  TapUnit("monkey_b");
  ASSERT_EQ(Music(), 1);
  Interact().DiposeUnit(*Unit("monkey_a"));
  EXPECT_EQ(Music(), 0);
  // Two taps put the second monkey to rest and set it dancing again, which would bring the music
  // back if anyone were still counting.
  TapUnit("monkey_b");
  TapUnit("monkey_b");
  EXPECT_EQ(Music(), 0) << "the one who kept count is gone";
}

// --- Fountain and giraffe

TEST_F(HiddenRoomTest, TheFountainFadesBetweenItsPicturesAndIgnoresTapsMeanwhile) {
  EnterRoom();
  EXPECT_EQ(Water(), 1);
  EXPECT_EQ(OriginAlpha(), 1);
  EXPECT_FALSE(Shows("giraffe")) << "the water is still";

  TapUnit("fountain", "origin");
  EXPECT_TRUE(Shows("giraffe")) << "it comes out as soon as the water starts";
  Wait(0.5f);
  // Strictly between 0 and 1 shows a real fade, where a plain swap of the pictures would already
  // have reached 0.
  EXPECT_GT(OriginAlpha(), 0);
  EXPECT_LT(OriginAlpha(), 1);
  TapUnit("fountain", "origin");  // In mid-fade.
  Wait(kFadeSeconds);
  EXPECT_TRUE(FountainOn());
  EXPECT_EQ(OriginAlpha(), 0);
  // The faded picture must give up its collider, or it would still take the taps meant for the
  // picture under it.
  EXPECT_FALSE(Unit("fountain")->TrsKiru()->Require<Collider>("origin")->IsEnabled());

  TapUnit("fountain", "change");
  EXPECT_FALSE(FountainOn());
  Wait(0.5f);
  // The giraffe is not symmetric: it appears at the start of the fade in, but leaves only at the
  // end of the fade out.
  EXPECT_TRUE(Shows("giraffe")) << "until the water has stopped";
  Wait(kFadeSeconds);
  EXPECT_FALSE(Shows("giraffe"));
  EXPECT_EQ(OriginAlpha(), 1);

  Events().Dispatch<EGameEvent::RESET_CURRENT_SCENE_STATE>(Interact().CurScene());
  EXPECT_EQ(Water(), 0);
  LeaveAndComeBack();
  EXPECT_EQ(Water(), 1);
}

TEST_F(HiddenRoomTest, EachHandGivesItsThingOnceToTheFingerThatDragsIt) {
  EnterRoom();
  SwitchFountain();
  ASSERT_TRUE(Shows("giraffe", "lh"));
  const auto giraffe = BehaviourOf<HiddenroomGiraffe_CB>("giraffe");
  EXPECT_EQ(giraffe->GiraffeState(), HiddenroomGiraffe_CB::EGiraffeState::hd1);

  // The finger presses and then moves 0.2 and 0.5 units aside. The comb must exist by the second
  // move, and the hand must be empty from then on.
  Down(1, At(Hand("lh")));
  Move(1, At(Hand("lh") + Vec2(0.2f, 0)));
  Move(1, At(Hand("lh") + Vec2(0.5f, 0)));
  ASSERT_EQ(UnitsOfRow(kComb).size(), 1u);
  const Ref<IKiruUnit> comb = UnitsOfRow(kComb).front();
  EXPECT_FALSE(Shows("giraffe", "lh"));
  Glide(1, At({-2, -4.6f}));
  EXPECT_NEAR(comb->TrsKiru()->Position().x, -2, 0.3f) << "it follows the finger";

  // A second finger on the other hand meanwhile takes nothing from the first.
  Down(2, At(Hand("rh")));
  // The same pull of 0.5 units gives nothing here because finger 1 still holds the comb. It must
  // not use up the hand either, as the later drag from "rh" still gets a brush.
  Move(2, At(Hand("rh") + Vec2(0.5f, 0)));
  EXPECT_TRUE(UnitsOfRow(kBrush).empty());
  Up(2);
  Up(1);
  Wait(1.5f);
  EXPECT_EQ(CarrierOf(comb->KiruUnitCfg().unitName), "floor");

  Drag(At(Hand("lh")), At({2, -4.6f}));
  EXPECT_EQ(UnitsOfRow(kComb).size(), 1u) << "a hand gives once";
  Drag(At(Hand("rh")), At({3, -4.6f}));
  EXPECT_EQ(UnitsOfRow(kBrush).size(), 1u);
  EXPECT_TRUE(giraffe->IsTaken("lh") && giraffe->IsTaken("rh"));

  // Both stay taken when the giraffe comes out again.
  SwitchFountain();
  SwitchFountain();
  EXPECT_FALSE(Shows("giraffe", "lh") || Shows("giraffe", "rh"));
}

TEST_F(HiddenRoomTest, AThingThatCannotBeCarriedStaysWhereTheHandGaveItAndTheFingerGoesOnEmpty) {
  EnterRoom();
  // Done before the hand gives anything, so the comb comes into the room without a dragger.
  TakeDraggerFrom(kComb);
  SwitchFountain();
  Down(1, At(Hand("lh")));
  Move(1, At(Hand("lh") + Vec2(0.2f, 0)));
  Move(1, At(Hand("lh") + Vec2(0.5f, 0)));
  EXPECT_THAT(TakeFailures(), ElementsAre(testing::HasSubstr("has no dragger")));
  ASSERT_EQ(UnitsOfRow(kComb).size(), 1u) << "it stays in the room";
  const Ref<IKiruUnit> comb = UnitsOfRow(kComb).front();
  const Vec2 given = comb->TrsKiru()->Position();
  Glide(1, At({-2, -4.6f}));
  Up(1);
  Wait(1.5f);
  // The finger has gone on to (-2, -4.6) by now, so an unchanged position shows that the comb was
  // never tied to it.
  EXPECT_THAT(Vec2(comb->TrsKiru()->Position()), IsNear2D(given.x, given.y));
  EXPECT_TRUE(BehaviourOf<HiddenroomGiraffe_CB>("giraffe")->IsTaken("lh"));

  // The failed handover must not block the other hand, so an ordinary drag has to work right after
  // it.
  Drag(At(Hand("rh")), At({3, -4.6f}));
  Wait(kSettleSeconds);
  ASSERT_EQ(UnitsOfRow(kBrush).size(), 1u) << "nothing is left half handed over";
  EXPECT_EQ(CarrierOf(UnitsOfRow(kBrush).front()->KiruUnitCfg().unitName), "floor");
}

TEST_F(HiddenRoomTest, AGiraffeOrFountainDisposedInMidActionLeavesNothingBehind) {
  EnterRoom();
  SwitchFountain();
  Down(1, At(Hand("rh")));
  Move(1, At(Hand("rh") + Vec2(0.3f, 0)));
  Move(1, At(Hand("rh") + Vec2(0.6f, 0)));
  ASSERT_EQ(UnitsOfRow(kBrush).size(), 1u);
  // The finger is still down and holds the brush, so the next move and the lift arrive after the
  // giver is gone.
  Interact().DiposeUnit(*Unit("giraffe"));
  Move(1, At({0, -4.6f}));
  Up(1);

  TapUnit("fountain", "change");
  // Five frames bring the fade under way, so the fountain is disposed in the middle of it. The
  // wait at the end runs past the time when the fade would have finished.
  Step(5);
  Interact().DiposeUnit(*Unit("fountain"));
  EXPECT_EQ(Water(), 0);
  Wait(kFadeSeconds);
}

}  // namespace
}  // namespace kiru
