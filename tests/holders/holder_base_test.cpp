/*
 * Checks the rules that holders share: which area takes a unit, who is refused, when a role sits
 * or stands, how scale is kept, and what happens when a unit is sent home or a holder is disposed
 * of. Most tests drop units on the stands of one venue and then read the carrier, the position or
 * the events that were dispatched. The last two tests use no fixture; they make local classes from
 * the toy box and drive them by hand, in order to check the number each holder answers for its
 * kind.
 */
#include <set>

#include "drive/target.h"
#include "engine/anim/armature.h"
#include "framework/events/game_event_dispatcher.h"
#include "holders/kiru_holder_decorator.h"
#include "holders/kiru_holder_normal.h"
#include "interact/behaviour_kinds.h"
#include "interact/kind_registry.h"
#include "interact/toy_box_test.h"
#include "roles/body/role_body.h"
#include "roles/holders/kiru_holder_role.h"

namespace kiru {
namespace {

constexpr int kWorkbench = 935;
constexpr int kAttic = 902;
constexpr int kNewKindRoom = 936;

// Stands that differ only in their rows: see tests/content/holders/workbench.yaml.
class HolderBaseTest : public ToyBoxTest {
 protected:
  // Entering in the constructor means the venue is already there when SetUp runs.
  HolderBaseTest() { Enter(kWorkbench); }

  // Lets the unit go this far from the stand's origin.
  void DropOn(std::string_view name, std::string_view stand, Vec2 offset = {0, 0.3f}) {
    Carry(name, PositionOf(stand) + offset);
  }
  float DistanceFrom(std::string_view name, Vec2 point) const { return Distance(PositionOf(name), point); }
};

TEST_F(HolderBaseTest, TheHoldersOwnOrderOfAreasDecidesWhereAUnitGoes) {
  DropOn("peg", "point_first", {0.6f, 0.2f});
  EXPECT_EQ(CarrierOf("peg"), "point_first");
  EXPECT_LT(DistanceFrom("peg", PointOf("point_first", "holdRoot/point")), 0.01f) << "pinned on the point";

  // The same offset as on the first stand, so the different result comes from the stand: one pulls
  // the peg onto its point, the other leaves it 0.6 across and 0.2 up.
  DropOn("peg", "polygon_first", {0.6f, 0.2f});
  EXPECT_EQ(CarrierOf("peg"), "polygon_first");
  EXPECT_LT(DistanceFrom("peg", PositionOf("polygon_first") + Vec2(0.6f, 0.2f)), 0.01f)
      << "left where dropped";
}

TEST_F(HolderBaseTest, AListOfUnitsOverridesTheSizeAndABarOverridesTheList) {
  struct Case {
    std::string_view unit, stand, carrier;
  };
  for (const auto& [unit, stand, carrier] : {Case{"big", "listed", "listed"},
                                             {"small", "listed", "floor"},
                                             {"big", "barred", "floor"},
                                             {"small", "barred", "floor"}}) {
    DropOn(unit, stand);
    EXPECT_EQ(CarrierOf(unit), carrier) << unit << " on " << stand;
  }
}

TEST_F(HolderBaseTest, EveryCheckPointMustLieOverTheHolder) {
  DropOn("plank", "narrow");
  EXPECT_EQ(CarrierOf("plank"), "floor") << "its feet stick out on both sides";
  // The same plank is accepted here, which shows that the refusal above came from the narrow stand
  // and not from the plank.
  DropOn("plank", "polygon_first");
  EXPECT_EQ(CarrierOf("plank"), "polygon_first");
}

TEST_F(HolderBaseTest, ANormalHolderSeatsOnlyWhatIsOnItsPointAndStandsUpWhateverLeaves) {
  Object listener;
  std::vector<std::string> heard;
  const KiruIndex peg = Unit("peg")->UnitIndex();
  const auto note = [&](std::string_view what) {
    // The text is captured by copy because the parameter is gone once note returns; the vector and
    // the index outlive the listeners' use here and are captured by reference.
    return [&, what](KiruIndex unit) {
      // Marks an event for another unit, so that a stray one breaks the exact match below.
      heard.push_back(fmt::format("{}{}", what, unit == peg ? "" : " other"));
    };
  };
  Events().AddEventListener<EGameEvent::TRY_SET_ROLE_AS_SEATED_STATE>(&listener, note("sit"));
  Events().AddEventListener<EGameEvent::TRY_SET_ROLE_STAND_FROM_SEATED_STATE>(&listener, note("stand"));

  // Lifting the peg off the floor gives the first stand, and landing on the point gives the sit.
  // Leaving that point gives the second stand. The polygon seats nobody, so leaving it gives just
  // the third, and the floor adds no sit at the end.
  DropOn("peg", "point_first");
  DropOn("peg", "polygon_first");
  Carry("peg", {0, -3});
  // The floor is a normal holder too.
  EXPECT_THAT(heard, testing::ElementsAre("stand", "sit", "stand", "stand"));
}

// The ratio is applied while the drop's shrink back to the unit's own scale is still running.
TEST_F(HolderBaseTest, AHoldersScaleRatioOutlastsTheShrinkOfTheDrop) {
  const float own = Unit("peg")->DefaultScale().x;
  // The shrinking stand comes twice with a plain one between, so a ratio that was not undone, or
  // that was multiplied in again, would show: the expected run is 0.5, 1, 0.5 of the unit's own
  // scale.
  for (const auto& [stand, scale] :
       {std::pair{"shrinking", 0.5f}, {"point_first", 1.0f}, {"shrinking", 0.5f}}) {
    // The short wait looks during the shrink; the second look, a second later, catches a shrink
    // that overwrites the ratio when it ends.
    Carry("peg", PositionOf(stand) + Vec2(0, 0.3f), 0.2f);
    ASSERT_EQ(CarrierOf("peg"), stand);
    EXPECT_NEAR(Unit("peg")->TrsKiru()->LocalScale().x, own * scale, 1e-4f) << "on " << stand;
    Wait(1);
    EXPECT_NEAR(Unit("peg")->TrsKiru()->LocalScale().x, own * scale, 1e-4f) << "on " << stand << " later";
  }
}

TEST_F(HolderBaseTest, AUnitPickedUpOnItsWayHomeStaysWithTheFinger) {
  Carry("homing", {-4, -3});
  Events().Dispatch<EGameEvent::ROLLBACK_TARGET_UNIT>(Unit("homing")->UnitIndex());
  // The home is already the carrier although the unit is still on its way, which is what makes the
  // pick-up below a special case.
  EXPECT_EQ(CarrierOf("homing"), "home");
  PickUp(0, "homing");
  MoveTo(0, "homing", {-4, 3});
  // Gives a homeward move that was not stopped the time to pull the unit away from the finger.
  Wait(0.6f);
  EXPECT_LT(DistanceFrom("homing", {-4, 3}), 0.05f);
  Up(0);
}

TEST_F(HolderBaseTest, AUnitComesHomeInAPuffOfSmokeOnlyFromItsHomesOwnVenue) {
  const Ref<IKiruUnit> homing = Unit("homing");
  const auto sendHome = [&] { Events().Dispatch<EGameEvent::ROLLBACK_TARGET_UNIT>(homing->UnitIndex()); };
  Carry("homing", {-4, -3});
  sendHome();
  EXPECT_TRUE(FindActive("smoke_eff"));

  Carry("homing", {-4, -3});
  // The first puff has to be gone, or the check for no smoke further down would see the old one.
  ASSERT_FALSE(FindActive("smoke_eff"));
  Enter(kAttic);
  // The unit is moved to the attic too, so that it is sent home from a venue that is not its
  // home's.
  homing->ChangeCurSceneToTargetScene(CurScene());
  sendHome();
  EXPECT_FALSE(FindActive("smoke_eff"));
  Enter(kWorkbench);
  EXPECT_EQ(CarrierOf("homing"), "home");
}

// The holders that keep a role in their venue are the town's own: see keeping_holders_test.cpp.
TEST_F(HolderBaseTest, ARoleOnAnOrdinaryHolderGoesToTheDrawerAndComesBackToItsPlace) {
  Object listener;
  int returns = 0;
  Events().AddEventListener<EGameEvent::RETURN_ROLE_BACK_TO_ROLE_PANEL>(&listener, [&] { ++returns; });
  DropOn("rabbit", "point_first");
  const KiruIndex rabbit = Unit("rabbit")->UnitIndex();
  // Kept before leaving, so that the venue left behind can be asked whether the role is still in
  // it.
  const Ref<AbsKiruScene> workbench = Interact().CurScene();
  Enter(kAttic);
  EXPECT_FALSE(workbench->FindUnit(rabbit));
  EXPECT_EQ(returns, 1);
  Enter(kWorkbench);
  if (const Ref<Node> later = FindActive("buttons/postpone")) Tap(later);  // The rating prompt.
  EXPECT_EQ(CarrierOf("rabbit"), "point_first");
}

TEST_F(HolderBaseTest, AHolderThatGoesLetsARoleOnItFallAndTakesAllElseAlong) {
  DropOn("rabbit", "point_first");
  DropOn("small", "point_first", {0.8f, 0.3f});
  ASSERT_EQ(CarrierOf("rabbit"), "point_first");
  ASSERT_EQ(Unit("point_first")->ContainedUnits().size(), 2u);
  // Both are taken before the stand goes, because afterwards the Ref itself tells whether its unit
  // still exists: small must test false and rabbit true.
  const Ref<IKiruUnit> rabbit = Unit("rabbit");
  const Ref<IKiruUnit> small = Unit("small");
  // The list also counts the other holders, so the test compares with this number and expects
  // exactly one fewer.
  const size_t holders = KiruHolderDecorator::AllHolders().size();

  Interact().DisposeUnit(Unit("point_first")->UnitIndex());
  Wait(kSettleSeconds);
  EXPECT_FALSE(small);
  EXPECT_EQ(KiruHolderDecorator::AllHolders().size(), holders - 1);
  ASSERT_TRUE(rabbit);
  EXPECT_TRUE(KiruHolderRoleNew::IsAmongRoles(rabbit->UnitIndex()));
  EXPECT_EQ(CarrierOf("rabbit"), "floor");
  const RoleBody& body = *RoleBodyOf(*rabbit);
  EXPECT_FALSE(body.ifSeated);
  EXPECT_EQ(body.Head().As<RoleHead>()->DBHead->LastAnimationName(), "moren") << "no longer carried";
}

// A kind that is built on the normal holder and says nothing of its number answers its own, not the normal
// one's.
TEST(HolderKindTest, ANewKindOnTheNormalHolderAnswersItsOwnNumber) {
  // The cast gives a number without needing a named enumerator for it.
  constexpr auto kNewKind = static_cast<EHolderType>(89);
  class NewKind final : public KiruHolderNormal {
    using KiruHolderNormal::KiruHolderNormal;
  };
  // TestBody is pure virtual in the test base class, so an empty one is needed before the class
  // can be used as a plain object.
  class Room : public ToyBoxTest {
    void TestBody() override {}

   public:
    Ref<KiruHolderDecorator> Build() {
      Launch();
      // The kind has to be registered before the venue is entered, because entering builds the
      // unit that uses it.
      Kinds().Add<NewKind>(kNewKind);
      Enter(kNewKindRoom);
      return BehaviourOf<KiruHolderDecorator>("new_kind");
    }
  } room;
  EXPECT_EQ(room.Build()->HolderType(), kNewKind);
}

// Every holder of the town answers its own kind's number, but for the kinds built on the normal holder that
// pass for one.
TEST(HolderKindTest, EveryHolderInTheTownAnswersItsKindsNumber) {
  class Town : public ToyBoxTest {
    void TestBody() override {}

   public:
    void VisitAll() {
      for (int venue = 11; venue <= 18; ++venue) Enter(venue);
    }
  } town;
  town.VisitAll();

  using enum EHolderType;
  // These kinds are expected to answer Normal: a Stretcher answers Normal, while a Toilet answers
  // Toilet.
  const std::set<EHolderType> normalsOwn = {
      ChangingRoomCenterWall, Stretcher, PostCardWall, NRoleNItems, HorseFence, Playground};
  std::set<EHolderType> seen;
  for (const Ref<KiruHolderDecorator>& holder : KiruHolderDecorator::AllHolders()) {
    const auto kind = BehaviourKindOf<EHolderType>(holder->BehaviourId());
    seen.insert(kind);
    EXPECT_EQ(holder->HolderType(), normalsOwn.contains(kind) ? Normal : kind)
        << holder->KiruUnitCfg().unitName << " of kind " << static_cast<int>(kind);
  }
  // Without this the loop would also pass over an empty list. The first four are kinds that answer
  // Normal and the rest answer their own number, so both sides of the choice are known to have
  // run.
  EXPECT_THAT(seen, testing::IsSupersetOf({Stretcher, ChangingRoomCenterWall, PostCardWall, HorseFence,
                                           Toilet, SwimmingJudge, NormalDart, Pole, RoleHolder, FoodPlate}));
}

}  // namespace
}  // namespace kiru
