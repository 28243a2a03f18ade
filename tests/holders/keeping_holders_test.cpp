#include "framework/events/game_event_dispatcher.h"
#include "interact/toy_box_test.h"

namespace kiru {
namespace {

constexpr int kAttic = 902;

using KeepingHoldersTest = ToyBoxTest;

// The friends who start on a horse, a lounger, a podium and the rings are still there after a trip away, and
// stay behind in the venue meanwhile rather than waiting in the drawer.
TEST_F(KeepingHoldersTest, AFriendOnAHorseABedOrARideStaysThereWhileTheVenueIsLeft) {
  struct Case {
    int venue;
    std::string_view holder, role;
  };
  Object listener;
  std::vector<KiruIndex> returned;
  Events().AddEventListener<EGameEvent::RETURN_ROLE_BACK_TO_ROLE_PANEL>(
      &listener, [&](KiruIndex role) { returned.push_back(role); });
  for (const auto& [venue, holder, role] : {Case{13, "horse", "deer"},
                                            {17, "sun_lounger", "penguin"},
                                            {15, "prize_platform", "panda"},
                                            {12, "rings", "cat"}}) {
    Enter(venue);
    ASSERT_EQ(CarrierOf(role), holder) << "where the venue puts it";
    const KiruIndex friendIndex = Unit(role)->UnitIndex();
    const Ref<AbsKiruScene> left = Interact().CurScene();
    Enter(kAttic);
    EXPECT_TRUE(left->FindUnit(friendIndex)) << role << " on the " << holder;
    EXPECT_THAT(returned, testing::Not(testing::Contains(friendIndex))) << role << " went to the drawer";
    Enter(venue);
    if (const Ref<Node> later = FindActive("buttons/postpone")) Tap(later);  // The rating prompt.
    Wait(kSettleSeconds);
    EXPECT_EQ(CarrierOf(role), holder);
  }
}

}  // namespace
}  // namespace kiru
