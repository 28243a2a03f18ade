#include "engine/assets/texture.h"

#include "engine/assets/pack.h"

#include <cstring>
#include <numeric>
#include <random>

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

// The rows [first, first + count) of a bitmap.
std::vector<uint8_t> Rows(const Bitmap& bitmap, int first, int count) {
  const auto begin = bitmap.rgba.begin() + ptrdiff_t{4} * bitmap.width * first;
  return {begin, begin + ptrdiff_t{4} * bitmap.width * count};
}

TEST_F(TextureTest, APageComesBackWholeOrBandByBandThroughOneScratch) {
  constexpr int kRows = Texture::kBandRows;
  const Bitmap page = Counting(3, 2 * kRows + 5, 0);
  AddToPack(PackKind::Texture, "pages/tall", Texture::Encode(page));
  const Ref<Texture> tall = Assets().Require<Texture>("pages/tall");
  ASSERT_EQ(tall->BandCount(), 3);
  EXPECT_THAT(tall->Pixels().rgba, ElementsAreArray(page.rgba));

  std::vector<uint8_t> scratch;
  EXPECT_THAT(tall->Band(0, scratch), ElementsAreArray(Rows(page, 0, kRows)));
  const uint8_t* const memory = scratch.data();
  EXPECT_THAT(tall->Band(2, scratch), ElementsAreArray(Rows(page, 2 * kRows, 5)))
      << "the last band has only the rows that are left";
  EXPECT_THAT(tall->Band(1, scratch), ElementsAreArray(Rows(page, kRows, kRows)));
  EXPECT_EQ(scratch.data(), memory) << "bands of one size need no new memory";
  EXPECT_THAT([&] { tall->Band(3, scratch); }, ThrowsMessage<Error>(HasSubstr("no band 3")));

  const Owned<Texture> picture = Create<Texture>(Counting(2, kRows + 1, 7));
  const std::span<const uint8_t> inPlace = picture->Band(1, scratch);
  EXPECT_EQ(inPlace.data(), picture->EditPixels().rgba.data() + size_t{4} * 2 * kRows);
  EXPECT_THAT(inPlace, ElementsAreArray(Rows(Counting(2, kRows + 1, 7), kRows, 1)));
  EXPECT_THAT(tall->Band(1, scratch), ElementsAreArray(Rows(page, kRows, kRows)))
      << "the scratch was left alone";
}

TEST_F(TextureTest, ADamagedPageIsRefused) {
  const std::string bytes = Texture::Encode(Counting(4, Texture::kBandRows + 4, 0));
  std::string cut = bytes;
  cut.resize(cut.size() - 3);
  AddToPack(PackKind::Texture, "pages/cut", cut);
  EXPECT_THAT([&] { Assets().Require<Texture>("pages/cut"); },
              ThrowsMessage<Error>(HasSubstr("'pages/cut' is damaged")));
  AddToPack(PackKind::Texture, "pages/long", bytes + "x");
  EXPECT_THAT([&] { Assets().Require<Texture>("pages/long"); },
              ThrowsMessage<Error>(HasSubstr("'pages/long' is damaged")));

  // The second band's packed size is right but its bytes are not: the first band still comes back.
  // After the measures, each band is its packed size and its bytes: the second's first bytes claim more
  // than a band holds.
  std::string scrambled = bytes;
  uint32_t firstSize = 0;
  std::memcpy(&firstSize, scrambled.data() + 2 * sizeof(int), sizeof firstSize);
  const size_t second = 2 * sizeof(int) + sizeof firstSize + firstSize + sizeof(uint32_t);
  std::fill_n(scrambled.begin() + static_cast<ptrdiff_t>(second), 4, '\xff');
  AddToPack(PackKind::Texture, "pages/scrambled", scrambled);
  const Ref<Texture> page = Assets().Require<Texture>("pages/scrambled");
  std::vector<uint8_t> scratch;
  EXPECT_NO_THROW(page->Band(0, scratch));
  EXPECT_THAT([&] { page->Band(1, scratch); },
              ThrowsMessage<Error>(HasSubstr("'pages/scrambled' is damaged")));
  EXPECT_THAT([&] { page->Pixels(); }, ThrowsMessage<Error>(HasSubstr("'pages/scrambled' is damaged")));
}

// Unpacking a band gives back the memory of its packed bytes; they are read from the file again when it is
// unpacked again, and memory that is no pack's is never given back.
TEST_F(TextureTest, ForgottenPackBytesComeBackFromTheFileAndOthersAreLeftAlone) {
  constexpr int kPage = 4096;
  std::string bytes(16 * kPage, '\0');
  std::iota(bytes.begin(), bytes.end(), char{1});
  AddToPack(PackKind::Document, "long", bytes);
  const std::string_view mapped = *Assets().GetPack().Find(PackKind::Document, "long");
  ForgetPackBytes(mapped);
  EXPECT_EQ(mapped, bytes);

  std::string heap = bytes;
  ForgetPackBytes(heap);
  EXPECT_EQ(heap, bytes) << "memory outside a pack is not given back";
  ForgetPackBytes(std::string_view(mapped.data() + 1, mapped.size() + kPage));
  EXPECT_EQ(mapped, bytes) << "nor bytes that run past the end of the pack";

  const Bitmap noise = Counting(512, 3 * Texture::kBandRows, 3);
  AddToPack(PackKind::Texture, "pages/noise", Texture::Encode(noise));
  const Ref<Texture> page = Assets().Require<Texture>("pages/noise");
  std::vector<uint8_t> scratch;
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_THAT(page->Band(1, scratch),
                ElementsAreArray(Rows(noise, Texture::kBandRows, Texture::kBandRows)));
  }
}

// The system maps in the bytes round each that is read, so both reading a page's band sizes and unpacking a
// band leave more of the page in memory than was read.
TEST_F(TextureTest, APageLeavesNoPackedBytesInMemoryOnceLoadedOrUnpacked) {
  constexpr int kBands = 8;
  Bitmap noise = Counting(512, kBands * Texture::kBandRows, 0);
  std::mt19937 dice(5);
  for (uint8_t& byte : noise.rgba) byte = static_cast<uint8_t>(dice());
  AddToPack(PackKind::Texture, "pages/noise", Texture::Encode(noise));
  const Ref<Texture> page = Assets().Require<Texture>("pages/noise");
  const std::string_view packed = *Assets().GetPack().Find(PackKind::Texture, "pages/noise");
  ASSERT_GT(packed.size(), size_t{kBands} * 60000);
  // The first and the last page may hold the bytes of other entries too.
  const size_t kEnds = 2 * static_cast<size_t>(sysconf(_SC_PAGESIZE));
  EXPECT_LE(BytesInMemory(packed), kEnds) << "loaded";
  std::vector<uint8_t> scratch;
  for (const int band : {3, 0, 7, 4}) {
    EXPECT_THAT(page->Band(band, scratch),
                ElementsAreArray(Rows(noise, band * Texture::kBandRows, Texture::kBandRows)));
    EXPECT_LE(BytesInMemory(packed), kEnds) << "band " << band << " unpacked";
  }
}

}  // namespace
}  // namespace kiru
