#include "interact/toy_box_test.h"

// The archery range of the paddock: its targets, its arrows and its dart board, in the venue itself.
namespace kiru {
namespace {

constexpr int kPaddock = 13;
// The tip of a dart, from its root.
constexpr Vec2 kDartTip{-0.64f, 0.22f};

class RangeTest : public ToyBoxTest {
 protected:
  void SetUp() override { Enter(kPaddock); }

  void Bring(std::string_view name, Vec2 to) {
    LookAt((PositionOf(name).x + to.x) / 2);
    Carry(name, to);
  }
  bool IsStuck(std::string_view arrow) const {
    return Unit(arrow)->TrsKiru()->Require("ontarget")->IsActive();
  }
};

TEST_F(RangeTest, AnArrowSticksInATargetAndComesOutLoose) {
  ASSERT_EQ(CarrierOf("arrow"), "arrow_target");
  EXPECT_TRUE(IsStuck("arrow"));
  EXPECT_FALSE(IsStuck("spare_arrow"));

  Bring("spare_arrow", PointOf("far_target", "collider"));
  EXPECT_EQ(CarrierOf("spare_arrow"), "far_target");
  EXPECT_TRUE(IsStuck("spare_arrow"));
  Bring("spare_arrow", {9, -4.5});
  EXPECT_EQ(CarrierOf("spare_arrow"), "paddock_floor");
  EXPECT_FALSE(IsStuck("spare_arrow"));

  // Nothing else stays in a target.
  Bring("archer_cap", PointOf("far_target", "collider"));
  EXPECT_NE(CarrierOf("archer_cap"), "far_target");
}

TEST_F(RangeTest, ADartSticksOnlyWhereItsTipMeetsTheBoard) {
  const Vec2 middle = PointOf("dart_board", "collider");
  // Let go with the root over the board's rim and the tip beyond it, it falls.
  Bring("blue_dart", middle + Vec2(-1.5f, 0) - kDartTip);
  EXPECT_NE(CarrierOf("blue_dart"), "dart_board");

  Bring("blue_dart", middle + Vec2(0.4f, -0.3f));
  EXPECT_EQ(CarrierOf("blue_dart"), "dart_board");
  // It is lowered so that its tip is where its root was let go.
  const Vec2 tip = PointOf("blue_dart", "insertpoint");
  EXPECT_NEAR(tip.x, middle.x + 0.4f + kDartTip.x, 0.05f);
  EXPECT_NEAR(tip.y, middle.y - 0.3f, 0.05f);
}

}  // namespace
}  // namespace kiru
