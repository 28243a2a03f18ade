#include "engine/assets/asset_library.h"

#include "engine/assets/sprite.h"
#include "support/engine_test.h"

namespace kiru {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using AssetLibraryTest = EngineTest;

TEST_F(AssetLibraryTest, APathInAnyCaseGivesOneObjectAndAMissingOneNothing) {
  AddSprite("Toys/Ball");
  AddDocument("toys/box", "a: 1");
  const Ref<Sprite> ball = Assets().Load<Sprite>("toys/ball");
  ASSERT_TRUE(ball);
  EXPECT_EQ(Assets().Load<Sprite>("TOYS/BALL"), ball);
  EXPECT_EQ(ball->Path(), "toys/ball");
  EXPECT_FALSE(Assets().Load<Sprite>("toys/bal"));
  EXPECT_FALSE(Assets().Load<Sprite>("toys/box")) << "a document is no sprite";
  EXPECT_FALSE(Assets().Load<Sprite>(""));
  EXPECT_THAT([] { Assets().Require<Sprite>("toys/kite"); }, ThrowsMessage<Error>(HasSubstr("'toys/kite'")));
}

TEST_F(AssetLibraryTest, ASpriteRecordThatClaimsMorePiecesThanItHoldsIsRefused) {
  AddSprite("whole");
  std::string record = SpriteRecord{"whole", "whole", Assets().Require<Sprite>("whole")->Shape()}.Encode();
  record.replace(record.size() - sizeof(uint32_t), sizeof(uint32_t), sizeof(uint32_t), '\xFF');
  AddToPack(PackKind::Sprite, "damaged", record);
  EXPECT_THAT([] { Assets().Require<Sprite>("damaged"); }, ThrowsMessage<Error>(HasSubstr("cut short")));
}

}  // namespace
}  // namespace kiru
