/*
 * Moves roles about with one or two fingers, or through events, and checks their limbs, faces,
 * holders and place in the room. A role carries its state in its body, such as seated, lying or
 * hanging, and the tests go into a pose and out again to see that nothing of it is left behind.
 * The last tests cover what follows a role out of a room and how pooled roles are handed out.
 */
#include "engine/render/sprite_renderer.h"
#include "roles/kiru_roles_manager.h"
#include "roles/roles_test.h"

namespace kiru {
namespace {

using CarryingRolesTest = RolesTest;
using testing::FloatNear;

TEST_F(CarryingRolesTest, ACarriedRoleLaughsAndSwingsItsLimbsThenFallsBouncesAndLands) {
  const RoleBody& body = BodyOf("rabbit");
  PickUp(0, "rabbit");
  MoveTo(0, "rabbit", {-4, 1});
  // The pause lets the swing from the first move die down, so the angles below come from the quick
  // glide to the right.
  Wait(0.5f);
  Glide(0, At({2, 1}), 0.3f);
  EXPECT_EQ(FaceOf("rabbit"), "xiao");
  EXPECT_LT(AngleOf(*body.LeftArm), 145) << "it trails behind";
  EXPECT_LT(AngleOf(*body.RightLeg), -10);
  // At rest the arms hang at 153.7 degrees to either side, so the bound of -153.8 is the rest
  // position plus rounding.
  EXPECT_GE(AngleOf(*body.RightArm), -153.8f) << "the leading arm does not swing into the body";

  Up(0);
  // The floor puts the rabbit at y = -2. After 0.48 seconds it must still be at least 0.3 above
  // that, and one second later at rest.
  Wait(0.48f);
  EXPECT_GT(PositionOf("rabbit").y, -1.7f) << "in mid-bounce";
  Wait(1);
  EXPECT_THAT(PositionOf("rabbit"), IsNear2D(2, -2));
  EXPECT_EQ(CarrierOf("rabbit"), "floor");
  EXPECT_EQ(FaceOf("rabbit"), "moren");
  EXPECT_THAT(AngleOf(*body.LeftArm), FloatNear(153.7f, 0.1f));
  EXPECT_THAT(AngleOf(*body.RightLeg), FloatNear(0, 0.1f));
}

TEST_F(CarryingRolesTest, ARoleSitsOnASeatUntilItIsPickedUp) {
  const RoleBody& body = BodyOf("rabbit");
  Carry("rabbit", {4.4f, -1.3f});
  EXPECT_EQ(CarrierOf("rabbit"), "seat");
  // Let go at (4.4, -1.3), the rabbit is drawn to the seat's own spot, not left where the finger
  // was.
  EXPECT_THAT(PositionOf("rabbit"), IsNear2D(4, -0.5f));
  EXPECT_THAT(AngleOf(*body.LeftLeg), FloatNear(-22.08f, 0.01f));

  Carry("rabbit", {2, -4});
  EXPECT_FALSE(body.ifSeated);
  EXPECT_THAT(AngleOf(*body.LeftLeg), FloatNear(0, 0.1f));
  // The seat has to forget the rabbit too, or it would go on counting as taken.
  EXPECT_TRUE(Unit("seat")->ContainedUnits().empty());
}

TEST_F(CarryingRolesTest, ASecondFingerTakesTheHatOfACarriedRoleAndNeitherHangsInTheAir) {
  PickUp(0, "pig");
  MoveTo(0, "pig", {1, -0.5f});
  Down(1, At(PositionOf("pig") + Vec2(0, 2.9f)));
  Glide(1, At({4, 0.5f}));
  // Checked while both fingers are down: the hat leaves the pig as soon as it is pulled, not on
  // release.
  EXPECT_FALSE(Role("pig").Headwear);
  Up(0);
  Up(1);
  Wait(2);
  EXPECT_EQ(CarrierOf("pig"), "floor");
  EXPECT_EQ(CarrierOf("chef_hat"), "floor");
}

TEST_F(CarryingRolesTest, ALyingRoleSleepsTakesNothingAndKeepsItsHatOn) {
  BodyOf("pig").SetAsLyingState();
  EXPECT_EQ(FaceOf("pig"), "shuijiao");
  Carry("crown", PointOf("pig", "collider"));
  EXPECT_EQ(NameOf(Role("pig").Headwear), "chef_hat");

  // The point is given in the pig's own frame and converted, because a lying pig is turned and its
  // hat is no longer above its feet. The pull moves the whole pig, which stands upright again
  // afterwards.
  Pull(Unit("pig")->TrsKiru()->ToWorld({0, 2.7f, 0}), {2, -3});
  EXPECT_THAT(PositionOf("pig"), IsNear2D(2, -3));
  EXPECT_EQ(NameOf(Role("pig").Headwear), "chef_hat");
  EXPECT_EQ(Unit("pig")->TrsKiru()->LocalRotation(), 0);
}

TEST_F(CarryingRolesTest, ARoleHangsFromAPointByOneHand) {
  const KiruIndex rabbit = Unit("rabbit")->UnitIndex();
  const RoleBody& body = BodyOf("rabbit");
  Events().Dispatch<EGameEvent::TRIGGER_ROLE_UNIT_TO_HANGUP_AT_POS>({rabbit, true, {3, 2}});
  Wait(0.5f);
  // It is the hand that must meet the point, with the body hanging from it.
  EXPECT_THAT(Vec2(body.RightArm->HandRoot->Position()), IsNear2D(3, 2));
  Events().Dispatch<EGameEvent::INFORM_ROLEUNIT_QUIT_HANGUP_STATE>(rabbit);
  EXPECT_FALSE(body.IfHanging);
  EXPECT_EQ(body.BodyRoot()->LocalRotation(), 0);
}

TEST_F(CarryingRolesTest, LeavingAVenueTakesARoleAwayWithAllItCarriesAndComingBackRestoresIt) {
  Carry("rabbit", {4, -1});
  Events().Dispatch<EGameEvent::SET_PLACER_ON_ROLE>(
      {Unit("rabbit")->UnitIndex(), Unit("tray")->UnitIndex(), EBodyColliderType::RightHand, false});
  Carry("pig", {-2, 1});  // It falls, so the floor's catcher has it and not its holder.
  // Held on to because the current scene is another one after the next Enter, and the old room
  // still has to be searched.
  const Ref<AbsKiruScene> room = Interact().CurScene();
  const std::vector<Ref<IKiruUnit>> leaving{Unit("rabbit"), Unit("tray"), Unit("cookie"), Unit("pig"),
                                            Unit("chef_hat")};
  // Fetched now, since the rabbit cannot be found by name in the empty room.
  const RoleHead& face = *BodyOf("rabbit").Head().As<RoleHead>();

  Enter(kEmptyRoom);
  for (const Ref<IKiruUnit>& unit : leaving) {
    EXPECT_FALSE(unit->UnitInScene() || room->FindUnit(unit->UnitIndex())) << NameOf(unit);
  }
  EXPECT_EQ(face.DBHead->LastAnimationName(), "moren");

  Enter(kDressingRoom);
  for (const Ref<IKiruUnit>& unit : leaving) EXPECT_TRUE(room->FindUnit(unit->UnitIndex())) << NameOf(unit);
  EXPECT_EQ(CarrierOf("rabbit"), "seat");
  // The pig left in mid-fall from (-2, 1) and must be found on the floor, not in the air.
  EXPECT_THAT(PositionOf("pig"), IsNear2D(-2, -2));
}

TEST_F(CarryingRolesTest, AVenuesCallToSwingLeavesARoleThatHoldsAPoseAlone) {
  RoleBody& body = BodyOf("rabbit");
  const auto swingAll = [] {
    Events().Dispatch<EGameEvent::UPDATE_ROLE_MOVE_WITH_INERTIA_STATE>({Interact().CurScene(), true});
  };
  for (const auto pose : {&RoleBody::SetAsLyingState, &RoleBody::SetAsHangupLState,
                          &RoleBody::SetAsDoubleBarState, &RoleBody::SetAsAnmaState}) {
    // Clears the pose of the previous round, so each one is tested by itself. The flag is then set
    // to false by hand, and only the event could turn it on.
    body.SetAsIdleState();
    (body.*pose)();
    body.ifOpenInertia = false;
    swingAll();
    EXPECT_FALSE(body.ifOpenInertia);
  }
  body.SetAsIdleState();
  body.SetAsSeatedState();
  swingAll();
  EXPECT_TRUE(body.ifOpenInertia) << "a seated role swings its arms";
}

TEST_F(CarryingRolesTest, GrassGrowsOnOneHeadForThreeSecondsHoweverOftenItIsAskedFor) {
  const Ref<Node> grass = Unit("rabbit")->TrsKiru()->Require("bodyRoot/head/grass");
  const auto grow = [this](std::string_view role) {
    Events().Dispatch<EGameEvent::START_GROWING_GRASS>(Ref<IRoleBody>(&BodyOf(role)));
  };
  grow("rabbit");
  Wait(2);
  // Asked for again at 2 seconds. A restarted timer would keep the grass until 5, but it is gone
  // at 3.1. The last request shows that a new one works once the time is over.
  grow("rabbit");
  EXPECT_TRUE(grass->IsActive());
  EXPECT_FALSE(Unit("pig")->TrsKiru()->Require("bodyRoot/head/grass")->IsActive());
  Wait(1.1f);
  EXPECT_FALSE(grass->IsActive()) << "the second request did not make it last longer";
  grow("rabbit");
  EXPECT_TRUE(grass->IsActive());
}

TEST_F(CarryingRolesTest, ThePoolBuildsUntilARoleIsReleasedAndThenKeepsTheFirst) {
  constexpr int kDeer = 2;
  KiruRolesManager& pool = KiruRolesManager::Instance();
  const Ref<IKiruUnit> first = pool.GetRolesFromPool(kDeer);
  const Ref<IKiruUnit> second = pool.GetRolesFromPool(kDeer);
  EXPECT_NE(first, second);

  pool.RelesaeRoleToPool(first);
  pool.RelesaeRoleToPool(second);
  EXPECT_EQ(pool.GetRolesFromPool(kDeer), first);
  // Being handed out does not switch a role on: the first is in use again here and still inactive.
  EXPECT_FALSE(first->TrsKiru()->IsActiveInHierarchy());
  EXPECT_FALSE(second->TrsKiru()->IsActiveInHierarchy());
}

}  // namespace
}  // namespace kiru
