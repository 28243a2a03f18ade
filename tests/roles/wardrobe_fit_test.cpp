#include "drive/wardrobe.h"
#include "engine/anim/armature.h"
#include "engine/render/bitmaps.h"
#include "engine/render/sprite_renderer.h"
#include "interact/toy_box_test.h"
#include "roles/body/role_body.h"

namespace kiru {
namespace {

// An empty room with every hat and outfit out of sight beside it.
constexpr int kWardrobeRoom = 923;
// How far a hat must come down over the top of the head to sit on it rather than hover.
constexpr float kHatGrip = 0.1f;
// A rim ends on the hat anchor; a crown stands on it, a little higher.
constexpr float kHighestRim = 0.2f;
// How far an outfit's picture may fall short of the bare part it covers, for the line round both.
constexpr float kSlack = 0.04f;
// How far a pixel's colour may change for no reason but the rounding of its edges.
constexpr int kColourSlack = 8;
constexpr float kClearEdge = 0.01f;
// Hats that reach down beside the face, lower than the eyes but clear of them: ear cups, a pompom, a
// brim's tips.
constexpr std::string_view kDownTheSides[] = {"headphones", "nightcap", "rain_hat"};

// Every role in every hat and every outfit of the game, dressed by the roles' own put-on path and measured
// as the sheet shows them.
class WardrobeFitTest : public ToyBoxTest {
 protected:
  WardrobeFitTest() {
    Enter(kWardrobeRoom);
    wardrobe = LineUpWardrobe();
  }

  static std::string NameOf(const KiruHolderRoleNew& role) { return role.KiruRoleCfg.name; }
  static Rect PictureOf(const Node& root, std::string_view path) {
    return root.Require<SpriteRenderer>(path)->WorldBounds();
  }
  static Rect SlotOf(const KiruHolderRoleNew& role, std::string_view slot) {
    return RoleBodyOf(*role.Outermost())->Head().As<RoleHead>()->DBHead->FindSlot(slot).WorldBounds();
  }

  void DressEveryone(const kiruUnitItem& row) {
    for (const Ref<KiruHolderRoleNew>& role : wardrobe.roles) Dress(*role, row);
    Wait(kSettleSeconds);
  }

  LineUp wardrobe;
};

TEST_F(WardrobeFitTest, EveryHatSitsOnEveryHeadAndLeavesTheEyesFree) {
  ASSERT_EQ(wardrobe.roles.size(), 12u);
  ASSERT_GE(wardrobe.hats.size(), 16u);
  for (const kiruUnitItem* hat : wardrobe.hats) {
    DressEveryone(*hat);
    const bool downTheSides = std::ranges::find(kDownTheSides, hat->unitName) != std::end(kDownTheSides);
    for (const Ref<KiruHolderRoleNew>& role : wardrobe.roles) {
      SCOPED_TRACE(fmt::format("{} on the {}", hat->unitName, NameOf(*role)));
      ASSERT_TRUE(role->Headwear);
      const Rect worn = PictureOf(*role->Headwear->TrsKiru(), "fore");
      const Rect head = SlotOf(*role, "head");
      const Rect eyes = SlotOf(*role, "eyes");
      const Vec2 anchor = RoleBodyOf(*role->Outermost())->Head()->ClothesRoot->Position();
      EXPECT_LT(worn.min.y, head.max.y - kHatGrip) << "it hovers over the head";
      EXPECT_LT(worn.min.y, anchor.y + kHighestRim) << "it stands above its anchor";
      EXPECT_GT(worn.max.y, eyes.max.y + kHatGrip) << "it sank into the head";
      if (!downTheSides) {
        EXPECT_GT(worn.min.y, eyes.Center().y) << "it covers the eyes";
      }
      EXPECT_LT(std::abs(worn.Center().x - head.Center().x), head.Size().x / 4) << "it slid off to one side";
    }
  }
}

// The pixels of the picture of the eyes that a hat changes. A brim that comes down over the eyes' tops
// escapes the bounds above, since a rim arches higher over the brow than at its ends.
TEST_F(WardrobeFitTest, NoHatHidesAnyPartOfTheEyes) {
  for (const kiruUnitItem* hat : wardrobe.hats) {
    if (std::ranges::find(kDownTheSides, hat->unitName) != std::end(kDownTheSides)) continue;
    DressEveryone(*hat);
    // Both pictures are of the same frame, so that a blink or a breath comes out alike in each.
    const Bitmap worn = Screenshot();
    for (const Ref<KiruHolderRoleNew>& role : wardrobe.roles) role->Headwear->TrsKiru()->SetActive(false);
    const Bitmap bare = Screenshot();
    for (const Ref<KiruHolderRoleNew>& role : wardrobe.roles) role->Headwear->TrsKiru()->SetActive(true);

    for (const Ref<KiruHolderRoleNew>& role : wardrobe.roles) {
      // Inside the clear pixel that a drawing keeps round its ink.
      const Rect eyes = SlotOf(*role, "eyes");
      const Pixel from = At({eyes.min.x + kClearEdge, eyes.max.y - kClearEdge});
      const Pixel to = At({eyes.max.x - kClearEdge, eyes.min.y + kClearEdge});
      int hidden = 0;
      for (int row = std::max(0, int(from.y)); row < std::min(bare.height, int(to.y) + 1); ++row) {
        for (int column = std::max(0, int(from.x)); column < std::min(bare.width, int(to.x) + 1); ++column) {
          const size_t at = PixelOffset(bare, column, row);
          for (int channel = 0; channel < 3; ++channel) {
            if (std::abs(int(worn.rgba[at + channel]) - int(bare.rgba[at + channel])) > kColourSlack) {
              ++hidden;
              break;
            }
          }
        }
      }
      EXPECT_EQ(hidden, 0) << hat->unitName << " on the " << NameOf(*role) << " hides " << hidden
                           << " pixels of its eyes";
    }
  }
}

TEST_F(WardrobeFitTest, EveryOutfitCoversTheTorsoAndKeepsToTheLimbsOfEveryRole) {
  ASSERT_GE(wardrobe.outfits.size(), 24u);
  for (const kiruUnitItem* outfit : wardrobe.outfits) {
    DressEveryone(*outfit);
    for (const Ref<KiruHolderRoleNew>& role : wardrobe.roles) {
      SCOPED_TRACE(fmt::format("{} on the {}", outfit->unitName, NameOf(*role)));
      ASSERT_EQ(role->Clothes->KiruUnitCfg().unitName, outfit->unitName);
      const RoleBody& body = *RoleBodyOf(*role->Outermost());
      const Rect bare = body.Body->BodyPartRenderer->WorldBounds();
      const Rect torso = body.Body->ClothesRoot->WorldBounds();
      EXPECT_LE(torso.min.x, bare.min.x + kSlack) << "the left of the torso is bare";
      EXPECT_GE(torso.max.x, bare.max.x - kSlack) << "the right of the torso is bare";
      EXPECT_LE(torso.min.y, bare.min.y + kSlack) << "the underwear shows below it";
      EXPECT_GE(torso.max.y, bare.max.y - kSlack) << "the neck of the torso is bare";

      for (const RoleLimb* limb : body.Limbs()) {
        const Ref<SpriteRenderer> worn = limb->ClothesRoot;
        if (!worn->GetSprite()) continue;  // Sleeveless, or bare-legged.
        const Rect bounds = worn->WorldBounds();
        const Rect bare = limb->BodyPartRenderer->WorldBounds();
        SCOPED_TRACE(limb->BodyRoot->Name());
        EXPECT_TRUE(bounds.Overlaps(bare)) << "it is off the limb";
        if (limb->BodyType() == EBodyPart::Arm) {
          EXPECT_TRUE(bounds.Contains(limb->BodyRoot->Position())) << "the shoulder is bare";
        } else {
          // Shorts and trousers hang from the hip; socks and shoes, or bare feet, come up from the ground.
          const bool fromTheHip = bounds.max.y >= limb->BodyRoot->Position().y - kSlack;
          const bool fromTheFoot = bounds.min.y <= bare.min.y + kSlack;
          EXPECT_TRUE(fromTheHip || fromTheFoot) << "it floats on the leg";
        }
      }
    }
  }
}

}  // namespace
}  // namespace kiru
