#include "engine/render/bitmaps.h"

#include <gmock/gmock.h>
#include <stb/stb_image_write.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace kiru {
namespace {

using testing::ElementsAre;

std::string AsPng(const Bitmap& bitmap) {
  const std::string path = fmt::format("{}kiru-{}.png", testing::TempDir(), getpid());
  WritePng(bitmap, path);
  std::string file = (std::ostringstream() << std::ifstream(path, std::ios::binary).rdbuf()).str();
  std::filesystem::remove(path);
  return file;
}

TEST(Bitmaps, PngKeepsTranslucentPixels) {
  const Bitmap bitmap{1, 3, {10, 20, 30, 255, 100, 50, 0, 128, 0, 0, 0, 0}};
  const std::optional<Bitmap> decoded = DecodeImage(AsPng(bitmap));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->height, 3);
  EXPECT_EQ(decoded->rgba, bitmap.rgba);
  EXPECT_THROW(WritePng(bitmap, "/no/such/folder/a.png"), Error);
}

TEST(Bitmaps, DecodesJpeg) {
  std::string file;
  const auto append = [](void* to, void* data, int size) {
    static_cast<std::string*>(to)->append(static_cast<char*>(data), size);
  };
  const uint8_t grey[] = {128, 128, 128};
  stbi_write_jpg_to_func(append, &file, 1, 1, 3, grey, 100);
  EXPECT_THAT(DecodeImage(file).value().rgba, ElementsAre(128, 128, 128, 255));
}

TEST(Bitmaps, RefusesWhatIsDamagedHugeOrOfAnotherFormat) {
  EXPECT_FALSE(DecodeImage(""));
  EXPECT_FALSE(DecodeImage("P5 1 1 255 x"));
  EXPECT_FALSE(DecodeImage(AsPng(TransparentBitmap(8, 8)).substr(0, 45)));
  EXPECT_FALSE(DecodeImage(AsPng(TransparentBitmap(5000, 1))));
}

TEST(Bitmaps, CropCountsFromTheBottomLeftAndPadsWithNothing) {
  const Bitmap bitmap{1, 2, {1, 1, 1, 1, 2, 2, 2, 2}};
  EXPECT_THAT(Crop(bitmap, {-1, 0, 2, 1}).rgba, ElementsAre(0, 0, 0, 0, 2, 2, 2, 2));
  EXPECT_THAT(Crop(bitmap, {0, 1, 1, 2}).rgba, ElementsAre(0, 0, 0, 0, 1, 1, 1, 1));
  EXPECT_THAT(Crop(bitmap, {5, 5, 1, 1}).rgba, ElementsAre(0, 0, 0, 0));
}

}  // namespace
}  // namespace kiru
