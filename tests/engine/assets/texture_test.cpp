#include "engine/assets/texture.h"

#include <numeric>

#include "support/engine_test.h"

namespace kiru {
namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::ThrowsMessage;

using TextureTest = EngineTest;

// Every byte different, so that a pixel out of place shows.
Bitmap Counting(int width, int height, uint8_t from) {
  Bitmap bitmap{width, height, std::vector<uint8_t>(size_t{4} * width * height)};
  std::iota(bitmap.rgba.begin(), bitmap.rgba.end(), from);
  return bitmap;
}

TEST_F(TextureTest, PagesAreUnpackedIntoOneScratchAndPicturesReadInPlace) {
  const Bitmap large = Counting(5, 3, 0);
  const Bitmap small = Counting(2, 2, 100);
  AddToPack(PackKind::Texture, "pages/large", Texture::Encode(large));
  AddToPack(PackKind::Texture, "pages/small", Texture::Encode(small));
  const Ref<Texture> largePage = Assets().Require<Texture>("pages/large");
  const Ref<Texture> smallPage = Assets().Require<Texture>("pages/small");

  std::vector<uint8_t> scratch;
  const std::span<const uint8_t> first = largePage->Pixels(scratch);
  EXPECT_THAT(first, ElementsAreArray(large.rgba));
  const uint8_t* const memory = scratch.data();
  const std::span<const uint8_t> second = smallPage->Pixels(scratch);
  EXPECT_THAT(second, ElementsAreArray(small.rgba))
      << "only the page's own bytes, not the larger page's tail";
  EXPECT_EQ(second.data(), memory) << "a smaller page needs no new memory";
  EXPECT_THAT(largePage->Pixels(scratch), ElementsAreArray(large.rgba));
  EXPECT_EQ(scratch.data(), memory);

  const Owned<Texture> picture = Create<Texture>(Counting(3, 1, 7));
  const std::span<const uint8_t> inPlace = picture->Pixels(scratch);
  EXPECT_EQ(inPlace.data(), picture->EditPixels().rgba.data());
  EXPECT_THAT(inPlace, ElementsAreArray(Counting(3, 1, 7).rgba));
  EXPECT_THAT(largePage->Pixels(scratch), ElementsAreArray(large.rgba)) << "the scratch was left alone";
}

TEST_F(TextureTest, APageCutShortIsDamagedEitherWay) {
  std::string bytes = Texture::Encode(Counting(4, 4, 0));
  bytes.resize(bytes.size() - 3);
  AddToPack(PackKind::Texture, "pages/cut", bytes);
  const Ref<Texture> page = Assets().Require<Texture>("pages/cut");
  std::vector<uint8_t> scratch;
  EXPECT_THAT([&] { page->Pixels(scratch); }, ThrowsMessage<Error>(HasSubstr("'pages/cut' is damaged")));
  EXPECT_THAT([&] { page->Pixels(); }, ThrowsMessage<Error>(HasSubstr("'pages/cut' is damaged")));
}

}  // namespace
}  // namespace kiru
