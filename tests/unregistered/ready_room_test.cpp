/*
 * Plays the room's puzzle board, flowers, necklaces, desk, plant and ring through touches and
 * events, and checks the scene and the store afterwards. EnterWith opens each test with a new
 * launch, and some tests call it again to compare runs with different steps done. PullFlower
 * brings flowers into the scene, and AllNamed, HeldBy and CarrierOf then tell what became of them.
 * Filled slots are written to the store, whereas things taken by a tap are gone for the visit
 * only, which the runs entered with the old store bring out.
 */
#include <filesystem>
#include <functional>
#include <map>

#include "engine/anim/animator.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/sprite.h"
#include "engine/physics/collider.h"
#include "engine/physics/query.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "interact/draggers/kiru_dragger_decorator.h"
#include "interact/kind_registry.h"
#include "interact/toy_box_test.h"
#include "unregistered/puzzle/puzzle_manager.h"
#include "unregistered/ready_room/kiru_holder_bouquet_maker.h"
#include "unregistered/ready_room/kiru_holder_crown.h"
#include "unregistered/ready_room/readyroom_bouquet_area.h"
#include "unregistered/ready_room/readyroom_crown_case.h"
#include "unregistered/ready_room/readyroom_desk_holders.h"
#include "unregistered/ready_room/readyroom_puzzle.h"
#include "unregistered/ready_room/readyroom_top_plant.h"
#include "unregistered/ready_room/ring_template.h"

namespace kiru {
namespace {

using Puzzle::EPuzzleEvent;
using PuzzleState = ReadyroomPuzzle_CB::EPuzzleState;

constexpr int kReadyRoom = 1401;
constexpr float kLiftPixels = 40;
// Maps a flower's unit row to its unit name. The row number is also the name of the flower's node
// in the area, so PullFlower needs nothing else.
const std::map<int, std::string_view> kFlowerNames{{13054, "rose"}, {13055, "daisy"}, {13056, "tulip"}};

class ReadyRoomTest : public ToyBoxTest {
 protected:
  // Starts the game again with only these steps done, and enters the room. Unless the store starts afresh,
  // the steps of the last run are kept as well.
  void EnterWith(std::initializer_list<EPuzzleEvent> done, bool afresh = true) {
    Quit();
    // Removed after the old app has quit and before the new one launches, so the launch finds no
    // earlier steps.
    if (afresh) std::filesystem::remove(DataFolder() / "Puzzle.dat");
    Launch();
    // The app's own kinds are filled in at its launch, and the room is built only on entering.
    Kinds().Add<ReadyroomPuzzle_CB>(static_cast<ECustomType>(72));
    Kinds().Add<ReadyroomBouquetArea_CB>(static_cast<ECustomType>(73));
    Kinds().Add<ReadyroomCrownCase_CB>(static_cast<ECustomType>(74));
    Kinds().Add<ReadyroomTopPlant_CB>(static_cast<ECustomType>(75));
    Kinds().Add<RingTemplate_CB>(static_cast<ECustomType>(76));
    // The holder kinds reuse the numbers 72 to 75 without a clash, because EHolderType is a
    // different enum from ECustomType.
    Kinds().Add<KiruHolderBouquetMaker>(static_cast<EHolderType>(72));
    Kinds().Add<KiruHolderCrown>(static_cast<EHolderType>(73));
    Kinds().Add<KiruHolderReadyroomDesk>(static_cast<EHolderType>(74));
    Kinds().Add<KiruHolderReadyroomCarRole>(static_cast<EHolderType>(75));
    // The steps go into the new run's store, and before Enter, because units such as the board
    // take their first state from it.
    for (const EPuzzleEvent step : done) Puzzle::MarkDone(step);
    Enter(kReadyRoom);
    Wait(0.5f);
    // The second launch asks for a rating.
    if (const Ref<Node> later = FindActive("buttons/postpone")) Tap(later);
    Step(2);
  }

  bool Shows(std::string_view unit, std::string_view path) const {
    return Unit(unit)->TrsKiru()->Require(path)->IsActiveInHierarchy();
  }
  Ref<ReadyroomPuzzle_CB> Board() const { return BehaviourOf<ReadyroomPuzzle_CB>("puzzle_board"); }

  // What a dropped puzzle item asks the slots: whatever lies under that spot of the board.
  bool TryPuzzleItem(int propId, std::string_view slot) {
    const Vec2 at = PointOf("puzzle_board", slot);
    return Events().DispatchVal<TLXGameEvent::PUZZLE_ITEM_TRY_TRIGGER_UNIT>({HitsAt(at, 8), propId});
  }

  // Counts the active flares under all scene roots, including ones that have nothing to do with
  // the test, so callers compare with a count taken before.
  static int Flares() {
    int count = 0;
    // A std::function because the lambda calls itself by name.
    const std::function<void(const Node&)> visit = [&](const Node& node) {
      if (node.Name() == "flare_eff" && node.IsActiveInHierarchy()) ++count;
      for (const Ref<Node>& child : node.Children()) visit(*child);
    };
    for (const Ref<Node>& root : Scenes().AllRoots()) visit(*root);
    return count;
  }

  // Pulls a new flower out of the area's bunch of that unit row, and lets it go with its drop point at `to`.
  void PullFlower(int flower, Vec2 to, bool letGo = true) {
    const Pixel grip = Target(Unit("flower_area")->TrsKiru()->Require(std::to_string(flower))).Aim();
    Down(0, grip);
    // Pixel y shrinks upward, so the finger rises in two moves: from y = 300 to 280 and then 260.
    Move(0, Pixel{grip.x, grip.y - kLiftPixels / 2});
    Move(0, Pixel{grip.x, grip.y - kLiftPixels});
    // The newest of its name, which hangs below the finger.
    const Ref<IKiruUnit> pulled = AllNamed(kFlowerNames.at(flower)).back();
    // The unit hangs at the finger plus `hang`, and its drop point lies a fixed way from the unit,
    // so both are taken off the target. For a target of (2, 1), a hang of (0, -1) and a drop point
    // 0.5 below the unit, the finger goes to (2, 2.5), the unit to (2, 1.5) and the drop point to
    // (2, 1).
    const Vec2 hang = pulled->GetTargetBehaviourDecorator<KiruDraggerDecorator>()->DragOffset();
    Glide(0, At(to - hang - Vec2(pulled->TrsDropRoot()->Position() - pulled->TrsKiru()->Position())), 0.3f);
    // Finger 0 stays down in this case, and the caller has to lift it.
    if (!letGo) return;
    Up(0);
    Wait(kSettleSeconds);
  }
  // Works on a copy of the scene's units and keeps their order, so tests can take front() as the
  // oldest of a name and back() as the newest.
  std::vector<Ref<IKiruUnit>> AllNamed(std::string_view name) const {
    std::vector<Ref<IKiruUnit>> units = CurScene().SceneUnitDict.Values();
    std::erase_if(units, [&](const Ref<IKiruUnit>& unit) { return unit->KiruUnitCfg().unitName != name; });
    return units;
  }
  // Lists unit rows in the holder's own order; two flowers of a kind give the same number twice.
  std::vector<int> HeldBy(std::string_view holder) const {
    std::vector<int> rows;
    for (const Ref<IKiruUnit>& unit : Unit(holder)->ContainedUnits().Values())
      rows.push_back(unit->KiruUnitCfg().id);
    return rows;
  }
  Vec2 MakerTop() const { return PointOf("bouquet_maker", "collider"); }
  // A flower let go here is still falling a few frames later, which the tests that look before the
  // landing depend on.
  Vec2 MakerAir() const { return PointOf("bouquet_maker", "droparea"); }
};

// ---- The puzzle board

TEST_F(ReadyRoomTest, SlotsFillOnlyFromTheirOwnItemAndTheLastOneRevealsADiamondToTake) {
  EnterWith({});
  EXPECT_EQ(Board()->PuzzleState(), PuzzleState::hidden);
  EXPECT_FALSE(Shows("puzzle_board", "line/diamond"));
  EXPECT_FALSE(TryPuzzleItem(24, "puzzles/25")) << "the necklace dropped on the garters' slot";
  EXPECT_FALSE(TryPuzzleItem(99, "puzzles/24")) << "nobody answers for another prop";
  EXPECT_TRUE(Shows("puzzle_board", "puzzles/24/off"));

  // Both listeners write to one list, so it shows their order as well: the changed step first,
  // then the notice that a slot was filled. Exactly two entries also prove that no other slot
  // answered.
  std::vector<std::string> heard;
  Events().AddEventListener<TLXGameEvent::UPDATE_PUZZLE_EVENT_DATA>(
      Unit("puzzle_board").Get(),
      [&](const DKValue<int, std::string>& change) { heard.push_back(std::to_string(change.key)); });
  Events().AddEventListener<TLXGameEvent::READYROOM_PUZZLE_TRIGGER_ONE>(Unit("puzzle_board").Get(),
                                                                        [&] { heard.push_back("one"); });
  EXPECT_TRUE(TryPuzzleItem(24, "puzzles/24")) << "and the other slots keep silent";
  EXPECT_EQ(heard, (std::vector<std::string>{"26", "one"}));
  EXPECT_TRUE(Puzzle::IsDone(EPuzzleEvent::PUZZLE_NECKLACE_TRIGGERED));
  EXPECT_TRUE(Shows("puzzle_board", "puzzles/24/on"));
  EXPECT_FALSE(Shows("puzzle_board", "puzzles/24/off"));
  EXPECT_FALSE(TryPuzzleItem(24, "puzzles/24")) << "filled already";

  for (const int prop : {25, 26}) ASSERT_TRUE(TryPuzzleItem(prop, "puzzles/" + std::to_string(prop)));
  // Three of the four slots are filled, which is not yet enough.
  EXPECT_EQ(Board()->PuzzleState(), PuzzleState::hidden);
  const int flares = Flares();
  ASSERT_TRUE(TryPuzzleItem(27, "puzzles/27"));
  EXPECT_EQ(Board()->PuzzleState(), PuzzleState::show);
  Step(2);
  TapUnit("puzzle_board", "line/diamond");
  EXPECT_EQ(Board()->PuzzleState(), PuzzleState::show) << "the diamond cannot be taken while it appears";

  // The diamond passes through `show` while it appears, and only in `shown` does a tap take it.
  Until("the diamond to be shown", [&] { return Board()->PuzzleState() == PuzzleState::shown; });
  EXPECT_EQ(Flares(), flares + 1);
  TapUnit("puzzle_board", "line/diamond");
  EXPECT_EQ(Board()->PuzzleState(), PuzzleState::hide);
  Wait(0.6f);
  EXPECT_EQ(Board()->PuzzleState(), PuzzleState::hidden);
  EXPECT_FALSE(Shows("puzzle_board", "line/diamond"));
  EXPECT_FALSE(Puzzle::IsDone(EPuzzleEvent::READYROOM_GREEN_DIAMOND_COLLECTED)) << "taking it writes nothing";
}

TEST_F(ReadyRoomTest, TheBoardStartsFromTheStore) {
  using enum EPuzzleEvent;
  EnterWith({PUZZLE_NECKLACE_TRIGGERED, PUZZLE_GARTERS_TRIGGERED, PUZZLE_HANDKERCHIEF_TRIGGERED,
             PUZZLE_SHOES_TRIGGERED});
  // With all four steps stored, the board starts in `shown` and skips the appearance, so the tap
  // below works straight away.
  EXPECT_EQ(Board()->PuzzleState(), PuzzleState::shown);
  for (const char* slot : {"24", "25", "26", "27"})
    EXPECT_TRUE(Shows("puzzle_board", std::string("puzzles/") + slot + "/on"));
  Step(2);
  TapUnit("puzzle_board", "line/diamond");
  EXPECT_EQ(Board()->PuzzleState(), PuzzleState::hide) << "the diamond can be taken at once";

  EnterWith({PUZZLE_NECKLACE_TRIGGERED, PUZZLE_GARTERS_TRIGGERED, PUZZLE_HANDKERCHIEF_TRIGGERED,
             PUZZLE_SHOES_TRIGGERED, READYROOM_GREEN_DIAMOND_COLLECTED});
  EXPECT_EQ(Board()->PuzzleState(), PuzzleState::hidden) << "collected before";

  // The collected step counts only when the board is built. Filling the last slot during the visit
  // brings the diamond out even so.
  EnterWith({PUZZLE_NECKLACE_TRIGGERED, PUZZLE_GARTERS_TRIGGERED, PUZZLE_HANDKERCHIEF_TRIGGERED,
             READYROOM_GREEN_DIAMOND_COLLECTED});
  EXPECT_EQ(Board()->PuzzleState(), PuzzleState::hidden);
  ASSERT_TRUE(TryPuzzleItem(27, "puzzles/27"));
  EXPECT_EQ(Board()->PuzzleState(), PuzzleState::show) << "the last slot still shows a diamond";
}

TEST_F(ReadyRoomTest, ABoardDisposedWhileItsDiamondAppearsLeavesNothingBehind) {
  using enum EPuzzleEvent;
  // Three slots are filled from the store, so that a single item starts the appearance.
  EnterWith({PUZZLE_NECKLACE_TRIGGERED, PUZZLE_GARTERS_TRIGGERED, PUZZLE_HANDKERCHIEF_TRIGGERED});
  ASSERT_TRUE(TryPuzzleItem(27, "puzzles/27"));
  Step(3);
  Interact().DiposeUnit(*Unit("puzzle_board"));
  // With the board gone nobody answers, and the call must give false.
  EXPECT_FALSE(Events().DispatchVal<TLXGameEvent::PUZZLE_ITEM_TRY_TRIGGER_UNIT>({{}, 24}));
  Events().Dispatch<TLXGameEvent::READYROOM_PUZZLE_TRIGGER_ONE>();
  // Gives whatever the appearance might have left behind time to run.
  Wait(1);
}

// ---- Flowers and bouquets

TEST_F(ReadyRoomTest, TwoDifferentFlowersMakeABouquetWhereTheFirstStood) {
  EnterWith({});
  PullFlower(13054, MakerTop());
  ASSERT_EQ(HeldBy("bouquet_maker"), (std::vector<int>{13054}));
  // Read now, because the rose is gone once the bouquet is made.
  const Vec2 rose = PositionOf("rose");

  // Kept in hand and then lifted here, to skip the settling time inside PullFlower and see the
  // frames before the landing.
  PullFlower(13055, MakerAir(), false);
  Up(0);
  Step(3);
  EXPECT_TRUE(AllNamed("rose_and_daisy").empty())
      << "a flower let go over the maker is looked at once it lands";
  Until("the bouquet", [&] { return !AllNamed("rose_and_daisy").empty(); });
  EXPECT_NEAR(PositionOf("rose_and_daisy").x, rose.x, 0.01f);
  EXPECT_TRUE(AllNamed("rose").empty() && AllNamed("daisy").empty()) << "both went home, and they have none";
  EXPECT_TRUE(HeldBy("bouquet_maker").empty());
  Wait(kSettleSeconds);
  // The bouquet is not held by the maker and ends up on the floor.
  EXPECT_EQ(CarrierOf("rose_and_daisy"), "floor");
}

TEST_F(ReadyRoomTest, LikeFlowersWaitSideBySideAndANewOnePairsWithTheFirst) {
  EnterWith({});
  // The tulips stand 1.2 apart around the middle, so the bouquet's x tells which of them was used.
  PullFlower(13056, MakerTop() + Vec2(-0.6f, 0));
  PullFlower(13056, MakerTop() + Vec2(0.6f, 0));
  ASSERT_EQ(HeldBy("bouquet_maker"), (std::vector<int>{13056, 13056}));
  const Ref<IKiruUnit> first = AllNamed("tulip").front();
  const Ref<IKiruUnit> second = AllNamed("tulip").back();
  // Taken before the rose arrives: afterwards `first` tests false and can no longer be asked.
  const float firstX = first->TrsKiru()->Position().x;
  PullFlower(13054, MakerTop());
  EXPECT_FALSE(first) << "the first tulip went";
  ASSERT_TRUE(second);
  EXPECT_EQ(HeldBy("bouquet_maker"), (std::vector<int>{13056}));
  ASSERT_EQ(AllNamed("rose_and_tulip").size(), 1u);
  EXPECT_NEAR(PositionOf("rose_and_tulip").x, firstX, 0.01f);

  // Neither call gives -1, so both results are seen to be written. A pair of like flowers sets 0
  // and does not leave the 13072 of the call before.
  int bouquet = -1;
  EXPECT_TRUE(KiruHolderBouquetMaker::GetMixerBouquet(13056, 13055, bouquet));
  EXPECT_EQ(bouquet, 13072);
  EXPECT_FALSE(KiruHolderBouquetMaker::GetMixerBouquet(13055, 13055, bouquet));
  EXPECT_EQ(bouquet, 0);
}

TEST_F(ReadyRoomTest, APulledFlowerFollowsTheFingerAndIsLetGoWhenTheAreaGoes) {
  EnterWith({});
  PullFlower(13055, {0, 0}, false);
  ASSERT_EQ(AllNamed("daisy").size(), 1u);
  const Vec2 held = PositionOf("daisy");
  // The drop point was at x = 0 and the finger moves to about -3, so more than 2 to the left
  // leaves room for the offset between finger and flower.
  Glide(0, At({-3, 0}), 0.2f);
  EXPECT_LT(PositionOf("daisy").x, held.x - 2) << "it follows the finger";

  // Disposed in the middle of the drag. The later moves and the lift must not reach the area, and
  // the flower has to fall on its own.
  Interact().DiposeUnit(*Unit("flower_area"));
  Glide(0, At({-5, 0}), 0.2f);
  Up(0);
  Wait(kSettleSeconds);
  EXPECT_EQ(CarrierOf("daisy"), "floor") << "dropped, not left hanging in the air";
}

TEST_F(ReadyRoomTest, ABunchThatNamesNoFlowerOrAnUncarriableOneIsReportedAndHandsOutNothing) {
  EnterWith({});
  const size_t units = CurScene().SceneUnitDict.size();
  // A bunch's node name is read as a unit row, and "leaf" is not a number.
  Drag(Unit("flower_area")->TrsKiru()->Require("leaf"), At({0, 0}));
  Wait(kSettleSeconds);
  EXPECT_EQ(CurScene().SceneUnitDict.size(), units);
  // Takes the failure out of the record as well, so the next check finds just its own.
  EXPECT_THAT(TakeFailures(), testing::ElementsAre(testing::HasSubstr("'leaf' names no unit row")));
  // This row exists but cannot be carried, so the new unit has to be taken away again; the unit
  // count shows that it was.
  Drag(Unit("flower_area")->TrsKiru()->Require("13090"), At({0, 0}));
  Wait(kSettleSeconds);
  EXPECT_EQ(CurScene().SceneUnitDict.size(), units) << "the row that cannot be carried leaves nothing behind";
  EXPECT_THAT(TakeFailures(), testing::ElementsAre(testing::HasSubstr("has no dragger")));
  PullFlower(13054, {0, -4.8f});
  EXPECT_EQ(CarrierOf("rose"), "floor") << "the others still work";
}

TEST_F(ReadyRoomTest, AMakerDisposedWhileAFlowerFallsIntoItTakesTheFlowerAlong) {
  EnterWith({});
  PullFlower(13054, MakerTop());
  PullFlower(13055, MakerAir(), false);
  Up(0);
  // Two frames leave the daisy in the air, before a bouquet can be made. The rose already held and
  // the daisy on its way both have to go with the maker.
  Step(2);
  Interact().DiposeUnit(*Unit("bouquet_maker"));
  Wait(1);
  EXPECT_TRUE(AllNamed("rose_and_daisy").empty());
  EXPECT_TRUE(AllNamed("rose").empty() && AllNamed("daisy").empty());
}

// ---- Necklaces, the handkerchief and the car

TEST_F(ReadyRoomTest, TheCaseOpensOnItsNecklaceUntilThatIsCollected) {
  for (const bool collected : {false, true}) {
    SCOPED_TRACE(collected ? "collected" : "not collected");
    // Both arms name the type because a bare braced list cannot stand in a conditional expression.
    EnterWith(collected ? std::initializer_list<EPuzzleEvent>{EPuzzleEvent::CROWN_CASE_NECKLACE_COLLECTED}
                        : std::initializer_list<EPuzzleEvent>{});
    const auto crownCase = BehaviourOf<ReadyroomCrownCase_CB>("crown_case");
    EXPECT_EQ(crownCase->CrownState(), ReadyroomCrownCase_CB::ECrownState::closed);
    EXPECT_FALSE(Shows("crown_case", "necklace"));
    const int flares = Flares();
    TapUnit("crown_case", "cover");
    EXPECT_EQ(crownCase->CrownState(), ReadyroomCrownCase_CB::ECrownState::open);
    EXPECT_EQ(Shows("crown_case", "necklace"), !collected);
    // The flare comes with the necklace, so an opened case without one adds none.
    EXPECT_EQ(Flares(), flares + (collected ? 0 : 1));
  }

  EnterWith({});
  TapUnit("crown_case", "cover");
  TapUnit("crown_case", "necklace");
  EXPECT_FALSE(Shows("crown_case", "necklace"));
  TapUnit("crown_case", "cover");
  EXPECT_FALSE(Shows("crown_case", "necklace")) << "taken for the rest of the visit";
  EXPECT_FALSE(Puzzle::IsDone(EPuzzleEvent::CROWN_CASE_NECKLACE_COLLECTED));
  // Keeps the store of the run before, so the necklace can be back only because the tap wrote
  // nothing.
  EnterWith({}, false);
  TapUnit("crown_case", "cover");
  EXPECT_TRUE(Shows("crown_case", "necklace")) << "and there again on the next run";
}

TEST_F(ReadyRoomTest, WhatStandsOnTheCrownStandHidesItsNecklace) {
  for (const bool collected : {false, true}) {
    SCOPED_TRACE(collected ? "collected" : "not collected");
    EnterWith(collected ? std::initializer_list<EPuzzleEvent>{EPuzzleEvent::CROWN_CASE_NECKLACE_COLLECTED}
                        : std::initializer_list<EPuzzleEvent>{});
    // Holds in both passes. An empty stand does not show its necklace on entering; it appears
    // after something has been put on and taken off, as the end of the loop shows.
    EXPECT_FALSE(Shows("crown_stand", "necklace")) << "a collected necklace never shows";
    ASSERT_EQ(CarrierOf("hair_ribbon"), "full_stand");
    EXPECT_FALSE(Shows("full_stand", "necklace"));
    Carry("hair_ribbon", {-4, -4.8f});
    ASSERT_EQ(CarrierOf("hair_ribbon"), "floor");
    EXPECT_EQ(Shows("full_stand", "necklace"), !collected);
    PullFlower(13056, PointOf("crown_stand", "collider"));
    ASSERT_EQ(CarrierOf("tulip"), "crown_stand");
    EXPECT_FALSE(Shows("crown_stand", "necklace"));
    Carry("tulip", {-5, -4.8f});
    ASSERT_EQ(CarrierOf("tulip"), "floor");
    EXPECT_EQ(Shows("crown_stand", "necklace"), !collected) << "after a removal";
  }
  EnterWith({});
  // Putting the tulip on and carrying it off is what brings the necklace out, so that it can be
  // tapped.
  PullFlower(13056, PointOf("crown_stand", "collider"));
  Carry("tulip", {-5, -4.8f});
  ASSERT_TRUE(Shows("crown_stand", "necklace"));
  TapUnit("crown_stand", "necklace");
  EXPECT_FALSE(Shows("crown_stand", "necklace"));
}

TEST_F(ReadyRoomTest, TheHandkerchiefLiesOnTheDeskUntilCollectedAndTheCarSeatTakesWhatIsDropped) {
  EnterWith({EPuzzleEvent::READYROOM_HANDKERCHIEF_COLLECTED});
  EXPECT_FALSE(Shows("desk", "handkerchief"));

  EnterWith({});
  EXPECT_TRUE(Shows("desk", "handkerchief"));
  TapUnit("desk", "handkerchief");
  EXPECT_FALSE(Shows("desk", "handkerchief"));
  EXPECT_FALSE(Puzzle::IsDone(EPuzzleEvent::READYROOM_HANDKERCHIEF_COLLECTED));

  PullFlower(13054, PointOf("car_seat", "collider"));
  EXPECT_EQ(CarrierOf("rose"), "car_seat");

  // The entry before this one began with a fresh store, so a handkerchief missing here could only
  // come from the tap.
  EnterWith({}, false);
  EXPECT_TRUE(Shows("desk", "handkerchief")) << "the tap recorded nothing";
}

// ---- The top plant and the ring

TEST_F(ReadyRoomTest, ThePlantShakesOnceATapUntilTheShakeHasPlayedThrough) {
  EnterWith({});
  const auto plant = BehaviourOf<ReadyroomTopPlant_CB>("top_plant");
  const auto shakes = [&] { return std::ranges::count(Sounds(), "sounds/boing"); };
  TapUnit("top_plant", "leaves");
  EXPECT_TRUE(plant->IsShaking());
  EXPECT_EQ(shakes(), 1);
  // Three frames are too few for the shake to end, so the second tap lands in the middle of it.
  Step(3);
  TapUnit("top_plant", "leaves");
  EXPECT_EQ(shakes(), 1) << "a tap while it shakes";
  Until("the shake to end", [&] { return !plant->IsShaking(); });
  TapUnit("top_plant", "leaves");
  EXPECT_TRUE(plant->IsShaking());
  // If the first shake's end still had an effect, it would cut the second one short within these
  // frames.
  Step(3);
  EXPECT_TRUE(plant->IsShaking()) << "a second shake plays through too";
  EXPECT_EQ(shakes(), 2);

  TapUnit("silent_plant", "leaves");
  EXPECT_TRUE(BehaviourOf<ReadyroomTopPlant_CB>("silent_plant")->IsShaking());
  // The total stays at 2: this plant shakes without the sound.
  EXPECT_EQ(shakes(), 2);

  Interact().DiposeUnit(*Unit("top_plant"));
  Wait(1);
}

TEST_F(ReadyRoomTest, ARingTakesTheOrnamentsAddressedToItAndNoOthers) {
  EnterWith({});
  const Ref<Node> ring = Unit("ring")->TrsKiru();
  const Ref<SpriteRenderer> addon1 = ring->Require<SpriteRenderer>("addon1");
  const Ref<SpriteRenderer> addon2 = ring->Require<SpriteRenderer>("addon2");
  const Ref<Sprite> star = Assets().Require<Sprite>("minigames/common/boards/socket");
  const Ref<Sprite> heart = Assets().Require<Sprite>("minigames/common/boards/cross");
  const Vec3 was = addon1->GetNode().LocalPosition();

  // Addressed to the desk's unit index. The event reaches whoever listens, so the ring has to
  // compare the index and leave its sprite and position alone.
  Events().Dispatch<TLXGameEvent::UPDATE_RING_FACADE>(
      {Unit("desk")->UnitIndex(), star, {1, 1}, heart, {2, 2}});
  EXPECT_NE(addon1->GetSprite(), star);
  EXPECT_EQ(addon1->GetNode().LocalPosition(), was);

  Events().Dispatch<TLXGameEvent::UPDATE_RING_FACADE>(
      {Unit("ring")->UnitIndex(), star, {0.1f, 0.5f}, heart, {-0.1f, 0.6f}});
  EXPECT_EQ(addon1->GetSprite(), star);
  EXPECT_EQ(addon2->GetSprite(), heart);
  // The event carries two coordinates for each ornament; z ends up 0.
  EXPECT_EQ(addon1->GetNode().LocalPosition(), Vec3(0.1f, 0.5f, 0));
  EXPECT_EQ(addon2->GetNode().LocalPosition(), Vec3(-0.1f, 0.6f, 0));
}

}  // namespace
}  // namespace kiru
