/*
 * Loads sprites and textures by path from content the tests add themselves, and checks whether one
 * shared object, an empty reference or an error comes back. The first test covers lookup: Load
 * answers a miss with an empty reference, Require with an error that names the path. The second
 * encodes sound data, spoils chosen bytes or measures, stores each result in the pack and expects
 * Require to refuse it.
 */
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

TEST_F(AssetLibraryTest, ADamagedPictureOrSpriteRecordIsRefused) {
  AddSprite("whole");  // 4 pixels square
  const SpriteShape shape = Assets().Require<Sprite>("whole")->Shape();
  std::string claimsTooMany = SpriteRecord{"whole", "whole", shape}.Encode();
  // The last four bytes now read as 4294967295, a count far beyond what the record holds, so
  // decoding runs out of bytes.
  claimsTooMany.replace(claimsTooMany.size() - sizeof(uint32_t), sizeof(uint32_t), sizeof(uint32_t), '\xFF');
  std::string wideAndShort = Texture::Encode(Bitmap{4, 4, std::vector<uint8_t>(64)});
  wideAndShort.replace(0, sizeof(int), sizeof(int), '\xFF');  // a width of -1

  const struct {
    PackKind kind;
    std::string bytes;
    std::string_view error;
  } cases[] = {
      {PackKind::Sprite, claimsTooMany, "cut short"},
      {PackKind::Sprite, SpriteRecord{"whole", "whole", shape, {{{0, 0}, {5, 4}}}}.Encode(), "outside"},
      {PackKind::Sprite, SpriteRecord{"whole", "whole", shape, {{{1, 1}, {1, 3}}}}.Encode(), "outside"},
      {PackKind::Texture, wideAndShort, "damaged"},
  };
  int number = 0;
  for (const auto& [kind, bytes, error] : cases) {
    // Each case gets its own path, damaged1 to damaged4, so none can meet the record of another.
    const std::string path = fmt::format("damaged{}", ++number);
    AddToPack(kind, path, bytes);
    const auto load = [kind, path] {
      if (kind == PackKind::Sprite) return (void)Assets().Require<Sprite>(path);
      (void)Assets().Require<Texture>(path);
    };
    EXPECT_THAT(load, ThrowsMessage<Error>(HasSubstr(std::string(error))));
  }
  EXPECT_TRUE(Assets().Require<Sprite>("whole")) << "the sound one is still read";
}

}  // namespace
}  // namespace kiru
