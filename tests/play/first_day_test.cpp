/*
 * Plays one long session from the title to the map, through two houses and back, and then launches
 * again. Helpers wait for a panel or pick a unit by what a finger can reach, so the test names no
 * seat or role. The steps build on each other: the seat and role chosen in the first house are
 * looked at again from the second and after the return.
 */
#include "drive/places.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "holders/kiru_holder_decorator.h"
#include "interact/placers/kiru_placer_decorator_base.h"
#include "interact/toy_box_test.h"
#include "shell/drawer_hands.h"
#include "shell/town_walk.h"

namespace kiru {
namespace {

using testing::Contains;
using testing::Not;

constexpr int kClubhouse = 11;
constexpr int kGym = 12;
constexpr std::string_view kClubhouseDoor = "6";
constexpr std::string_view kGymDoor = "7";
constexpr const char* kStartButton = "btn_start/btn_start/btn_start";
constexpr const char* kRemindMeLater = "buttons/postpone";

// The real game from an empty data folder, by touch alone.
class FirstDayTest : public ToyBoxTest {
 protected:
  // The pack has to be named before the game launches, hence in the constructor.
  FirstDayTest() { packName = "kiru.pack"; }

  void UntilPanel(const std::string& name, float seconds = 5) {
    Until(
        name, [&] { return CurrentWhereabouts().panel == name; }, seconds);
  }
  void TapStart() {
    Until(kStartButton);
    Wait(1);
    Tap(kStartButton);
  }
  void GoBackToTown() {
    Tap("tl/btn_back");
    // The loading panel is awaited first, so the map counts only once the change of place has
    // really begun.
    UntilPanel("UILoading");
    UntilPanel("UIBigmap");
    EXPECT_EQ(CurrentWhereabouts().venue, std::nullopt);
  }
  // Whichever is in view above the drawer, so that the venue may be rearranged.
  Ref<IKiruUnit> FreeSeatFor(const IKiruUnit& role) const {
    for (const auto& [index, unit] : CurScene().SceneUnitDict) {
      const Ref<KiruHolderDecorator> holder = unit->GetTargetBehaviourDecorator<KiruHolderDecorator>();
      const Ref<Node> collider = unit->TrsKiru()->Find("collider");
      if (!holder || !collider || !unit->TrsKiru()->Find("holdRoot/point")) continue;
      const std::optional<Pixel> aim = AimAt(*collider);
      // Screen y grows upwards, so this leaves out seats in the lowest 300 units, where the open
      // drawer lies.
      if (!aim || aim->ToScreen().y < 300) continue;
      if (holder->CanPlacerPutOnThisHolder(*role.GetTargetBehaviourDecorator<KiruPlacerDecoratorBase>()))
        return unit;
    }
    // Fail must not return, as there is no unit to hand back.
    Fail("no free seat is in view");
  }
  Ref<IKiruUnit> AnotherRoleInView(const IKiruUnit& role) const {
    for (const auto& [index, unit] : CurScene().SceneUnitDict) {
      if (unit->IsRole() && index != role.UnitIndex() && AimAt(*unit->TrsKiru())) return unit;
    }
    Fail("the venue has no role of its own in view");
  }
};

TEST_F(FirstDayTest, FromTheTitleThroughTwoHousesAndBackTheNextDay) {
  TapStart();
  UntilPanel("UIStartAnim");
  for (const char* page : {"p1/sheet", "p2/sheet", "p3/sheet", "p4/sheet", "p5/sheet"}) Until(page, 6);
  UntilPanel("UILoading", 6);
  UntilPanel("UIBigmap");

  WalkIntoHouse(*this, kClubhouseDoor);
  ASSERT_EQ(CurrentWhereabouts().venue, kClubhouse);
  SwitchDrawer(*this);
  const Ref<IKiruUnit> role = MiddleRoleOfDrawer();
  const std::string name = role->KiruUnitCfg().unitName;
  // The seat is chosen while the drawer is open, so that it is in reach for the pull that follows.
  const Ref<IKiruUnit> seat = FreeSeatFor(*role);
  PullFromDrawer(*this, *role, seat->TrsKiru()->Require("collider"));
  ASSERT_TRUE(seat->ContainedUnits().Contains(role->UnitIndex()));
  EXPECT_THAT(RolesInDrawer(), Not(Contains(name)));
  // Kept for the end of the visit to the gym, when the role must sit on the same spot again.
  const Vec2 seated = PositionOf(name);

  const Ref<IKiruUnit> other = AnotherRoleInView(*role);
  PutIntoDrawer(*this, *other);
  EXPECT_THAT(RolesInDrawer(), Contains(other->KiruUnitCfg().unitName));
  EXPECT_FALSE(other->UnitInScene());

  GoBackToTown();
  WalkIntoHouse(*this, kGymDoor);
  ASSERT_EQ(CurrentWhereabouts().venue, kGym);
  EXPECT_FALSE(FindActive("b/roles")) << "the drawer is still open";
  // The seat is still asked while another venue is shown, so its unit has to outlive the visit to
  // its own.
  EXPECT_FALSE(seat->ContainedUnits().Contains(role->UnitIndex())) << "the role did not come along";
  Tap(kRemindMeLater);

  GoBackToTown();
  WalkIntoHouse(*this, kClubhouseDoor);
  ASSERT_EQ(CurrentWhereabouts().venue, kClubhouse);
  Wait(kSettleSeconds);
  EXPECT_TRUE(seat->ContainedUnits().Contains(role->UnitIndex()));
  EXPECT_THAT(PositionOf(name), IsNear2D(seated.x, seated.y));

  // On the second launch the reminder comes up before the start button is tapped. Loading must
  // then follow within a second, which leaves no room for the five opening pages.
  Launch();
  Until(kRemindMeLater);
  Wait(1);
  Tap(kRemindMeLater);
  TapStart();
  UntilPanel("UILoading", 1);
  UntilPanel("UIBigmap");
}

}  // namespace
}  // namespace kiru
