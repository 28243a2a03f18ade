/*
 * Checks reading, writing, cropping and shrinking of bitmaps whose colours are premultiplied by
 * alpha. Pictures make a round trip through real files, written whole by WritePng or in bands by
 * PngWriter, and come back through DecodeImage. A second group builds PNG data by hand, with false
 * lengths or overlong contents, and measures in a child process how much memory refusing it takes.
 */
#include "engine/render/bitmaps.h"

#include <gmock/gmock.h>
#include <stb/stb_image_write.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <fstream>
#include <functional>
#include <random>
#include <sstream>

namespace kiru {
namespace {

using testing::ElementsAre;

std::string AsPng(const Bitmap& bitmap) {
  // The process id keeps test processes that run at the same time from using the same file.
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
  // A pipe in a picture's place would hold the game until something read it.
  const std::string pipe = fmt::format("{}kiru-{}.pipe", testing::TempDir(), getpid());
  ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
  EXPECT_THAT([&] { WritePng(bitmap, pipe); },
              testing::ThrowsMessage<Error>(testing::HasSubstr("no regular file")));
  std::filesystem::remove(pipe);
}

// The types of a PNG file's chunks in order, each checked against its checksum.
std::vector<std::string> CheckedChunks(std::string_view file) {
  std::vector<std::string> types;
  const auto number = [](std::string_view bytes) {
    uint32_t value = 0;
    // The cast matters where char is signed: a byte such as 0x89 would otherwise extend its sign
    // over the bits already gathered.
    for (const char byte : bytes.substr(0, 4)) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
  };
  // Skips the 8 byte signature. A chunk takes 12 bytes besides its data: length, type and
  // checksum, 4 each.
  for (std::string_view rest = file.substr(8); rest.size() >= 12;) {
    const uint32_t length = number(rest);
    // Subtracting from the size, which the loop keeps at 12 or more, cannot wrap; adding 12 to a
    // huge length could.
    if (length > rest.size() - 12) return {"cut short"};
    // The checksum covers the type and the data but not the length.
    const std::string_view typed = rest.substr(4, 4 + length);
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    if (crc != number(rest.substr(8 + length))) return {"a wrong checksum"};
    types.emplace_back(typed.substr(0, 4));
    rest.remove_prefix(12 + length);
  }
  return types;
}

// Premultiplied, as every bitmap is: noise in the top half, where no filter helps, and smooth ramps below,
// where each does; opaque, clear and translucent pixels throughout.
Bitmap Speckled(int width, int height) {
  Bitmap bitmap = TransparentBitmap(width, height);
  // Seeded from the measures, so each size gives the same picture on every run.
  std::mt19937 dice(static_cast<uint32_t>(width * 7919 + height));
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      uint8_t* pixel = &bitmap.rgba[PixelOffset(bitmap, column, row)];
      const int alpha = std::array{255, 0, 128, 255, 1, static_cast<int>(dice() % 256)}[dice() % 6];
      for (int i = 0; i < 3; ++i) {
        const int straight =
            row < height / 2 ? static_cast<int>(dice() % 256) : (column * (i + 1) + row) % 256;
        // Rounds to nearest and never exceeds alpha: 200 at alpha 128 gives (25600 + 127) / 255 =
        // 100, and 255 gives 128 itself.
        pixel[i] = static_cast<uint8_t>((straight * alpha + 127) / 255);
      }
      pixel[3] = static_cast<uint8_t>(alpha);
    }
  }
  return bitmap;
}

TEST(Bitmaps, APngWrittenABandOfRowsAtATimeHoldsTheBitmap) {
  struct Case {
    int width;
    int height;
    int bandRows;
  };
  for (const auto& [width, height, bandRows] :
       {Case{1, 1, 1}, {3, 2, 1}, {7, 5, 2}, {333, 17, 4}, {1, 40, 40}, {1, 41, 40}, {257, 301, 7}}) {
    SCOPED_TRACE(fmt::format("{} x {} in bands of {}", width, height, bandRows));
    const Bitmap bitmap = Speckled(width, height);
    const std::string path = fmt::format("{}kiru-{}-bands.png", testing::TempDir(), getpid());
    PngWriter png(path, width, height);
    const size_t rowBytes = size_t{kBytesPerPixel} * width;
    for (int top = 0; top < height; top += bandRows) {
      // The last band may be shorter: 41 rows in bands of 40 make one of 40 and one of 1.
      const size_t rows = static_cast<size_t>(std::min(bandRows, height - top));
      png.Add(std::span(bitmap.rgba).subspan(rowBytes * top, rowBytes * rows));
    }
    // Has to come before the file is read, since the picture takes its place at the path only when
    // finished.
    png.Finish();
    const std::string file = (std::ostringstream() << std::ifstream(path, std::ios::binary).rdbuf()).str();
    std::filesystem::remove(path);

    std::vector<std::string> chunks = CheckedChunks(file);
    ASSERT_GE(chunks.size(), 3u);
    EXPECT_EQ(chunks.front(), "IHDR");
    EXPECT_EQ(chunks.back(), "IEND");
    // Each chunk of image data is written as it fills, so a large picture takes several.
    const auto imageData = std::ranges::count(chunks, "IDAT");
    // Everything between the first and the last chunk is image data.
    EXPECT_EQ(imageData, static_cast<std::ptrdiff_t>(chunks.size()) - 2);
    // Only 257 x 301, with 77357 pixels, is this large.
    if (width * height > 50000) {
      EXPECT_GT(imageData, 1);
    }
    const std::optional<Bitmap> decoded = DecodeImage(file);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, width);
    EXPECT_EQ(decoded->height, height);
    EXPECT_TRUE(decoded->rgba == bitmap.rgba);
  }
}

TEST(Bitmaps, APngTakesOnlyTheRowsItWasPromised) {
  const std::string path = fmt::format("{}kiru-{}-rows.png", testing::TempDir(), getpid());
  PngWriter png(path, 2, 2);
  const std::vector<uint8_t> rows(16, 255);
  // A row is 2 * 4 = 8 bytes. Each refusal must leave the writer as it was, because the same one
  // goes on to take both rows and finish.
  EXPECT_THROW(png.Add(std::span(rows).first(12)), Error);  // a row and a half
  EXPECT_THROW(png.Finish(), Error);
  png.Add(std::span(rows).first(8));
  EXPECT_THROW(png.Add(rows), Error);  // one more than it has
  png.Add(std::span(rows).first(8));
  png.Finish();
  const std::string file = (std::ostringstream() << std::ifstream(path, std::ios::binary).rdbuf()).str();
  std::filesystem::remove(path);
  EXPECT_EQ(DecodeImage(file).value().rgba, rows);
  EXPECT_THROW(PngWriter(path, 0, 3), Error);
}

// A picture given up part way, as when drawing it fails, leaves the file it would have replaced as it was,
// and nothing beside it.
TEST(Bitmaps, APngGivenUpPartWayLeavesTheOldFileAsItWas) {
  const std::filesystem::path folder = fmt::format("{}kiru-{}-given-up", testing::TempDir(), getpid());
  std::filesystem::create_directories(folder);
  const std::filesystem::path path = folder / "shot.png";
  std::ofstream(path, std::ios::binary) << "the picture before";
  {
    // Gets 10 of its 64 rows and no Finish, so the end of this scope destroys it half done, before
    // the folder is looked at.
    PngWriter png(path, 64, 64);
    png.Add(std::vector<uint8_t>(size_t{4} * 64 * 10, 128));
  }
  const auto contents = [](const std::filesystem::path& file) {
    return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
  };
  EXPECT_EQ(contents(path), "the picture before");
  // One entry, the old picture: no partly written file is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
  std::filesystem::remove_all(folder);
}

TEST(Bitmaps, DecodesJpeg) {
  std::string file;
  // It captures nothing, so it converts to the plain function pointer the library takes; the
  // string travels through the void pointer instead.
  const auto append = [](void* to, void* data, int size) {
    static_cast<std::string*>(to)->append(static_cast<char*>(data), size);
  };
  const uint8_t grey[] = {128, 128, 128};
  stbi_write_jpg_to_func(append, &file, 1, 1, 3, grey, 100);
  // JPEG holds no alpha, so the pixel comes back opaque.
  EXPECT_THAT(DecodeImage(file).value().rgba, ElementsAre(128, 128, 128, 255));
}

TEST(Bitmaps, RefusesWhatIsDamagedHugeOrOfAnotherFormat) {
  EXPECT_FALSE(DecodeImage(""));
  EXPECT_FALSE(DecodeImage("P5 1 1 255 x"));
  // The signature and header chunk take 8 + 25 = 33 bytes, so the cut at 45 falls inside the chunk
  // that follows.
  EXPECT_FALSE(DecodeImage(AsPng(TransparentBitmap(8, 8)).substr(0, 45)));
  EXPECT_FALSE(DecodeImage(AsPng(TransparentBitmap(5000, 1))));
}

TEST(Bitmaps, CropCountsFromTheBottomLeftAndPadsWithNothing) {
  // Rows are stored from the top, so the 2s are the bottom pixel. A crop at y = 0 finds them,
  // while one from y = 1, two high, gets an empty row above the 1s.
  const Bitmap bitmap{1, 2, {1, 1, 1, 1, 2, 2, 2, 2}};
  EXPECT_THAT(Crop(bitmap, {-1, 0, 2, 1}).rgba, ElementsAre(0, 0, 0, 0, 2, 2, 2, 2));
  EXPECT_THAT(Crop(bitmap, {0, 1, 1, 2}).rgba, ElementsAre(0, 0, 0, 0, 1, 1, 1, 1));
  EXPECT_THAT(Crop(bitmap, {5, 5, 1, 1}).rgba, ElementsAre(0, 0, 0, 0));
}

// --- Pictures made to hurt the decoder

std::string BigEndian(uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

// A chunk whose stated length may lie about the data that follows.
std::string Chunk(std::string_view type, std::string_view data, uint32_t statedLength) {
  std::string typed = std::string(type) + std::string(data);
  // Computed over the real type and data, so a false length is the only thing wrong with the
  // chunk.
  const auto crc = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
  return BigEndian(statedLength) + typed + BigEndian(static_cast<uint32_t>(crc));
}
std::string Chunk(std::string_view type, std::string_view data) {
  return Chunk(type, data, static_cast<uint32_t>(data.size()));
}

// The last string needs its explicit length of 5, because it holds zero bytes at which a plain C
// string would end.
std::string PngHeader(uint32_t side) {
  return "\x89PNG\r\n\x1A\n" +
         Chunk("IHDR", BigEndian(side) + BigEndian(side) + std::string("\x08\x06\0\0\0", 5));
}

// Zeros, packed as image data.
std::string Packed(size_t zeros) {
  z_stream stream{};
  deflateInit(&stream, Z_BEST_SPEED);
  const std::vector<Bytef> block(1 << 20);
  std::string packed;
  std::vector<Bytef> out(1 << 16);
  for (size_t left = zeros;;) {
    const size_t now = std::min(left, block.size());
    left -= now;
    stream.next_in = const_cast<Bytef*>(block.data());
    stream.avail_in = static_cast<uInt>(now);
    // A full output buffer means deflate may have more to give, so it is called again with the
    // same input until it leaves room.
    do {
      stream.next_out = out.data();
      stream.avail_out = static_cast<uInt>(out.size());
      // Nothing is left once the last block has been taken, so that block is the one passed with
      // Z_FINISH, which also writes the end of the stream.
      deflate(&stream, left == 0 ? Z_FINISH : Z_NO_FLUSH);
      packed.append(reinterpret_cast<char*>(out.data()), out.size() - stream.avail_out);
    } while (stream.avail_out == 0);
    if (left == 0) break;
  }
  deflateEnd(&stream);
  return packed;
}

// How far the process's address space grows at most while `action` runs, in a child of its own.
size_t PeakGrowthOf(const std::function<void()>& action) {
  // Reads the highest address space use so far, which Linux reports in kilobytes. It never falls,
  // so the difference between two readings shows growth even if the memory was given back in
  // between.
  const auto peak = [] {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("VmPeak:")) return std::stoull(line.substr(7)) * 1024;
    }
    return 0ull;
  };
  int ends[2];
  if (pipe(ends) != 0) return SIZE_MAX;
  const pid_t child = fork();
  if (child == 0) {
    const size_t before = peak();
    action();
    // Measured before anything is sent, so the pipe adds nothing to the result.
    const size_t growth = peak() - before;
    // Leaves at once, so the child neither runs exit handlers nor carries on with the parent's
    // tests.
    _exit(write(ends[1], &growth, sizeof growth) == sizeof growth ? 0 : 1);
  }
  // With the parent's copy of the writing end closed, a child that dies early makes the read end
  // with nothing instead of waiting for ever. The growth then stays at SIZE_MAX, which fails any
  // limit.
  close(ends[1]);
  size_t growth = SIZE_MAX;
  if (read(ends[0], &growth, sizeof growth) != sizeof growth) growth = SIZE_MAX;
  close(ends[0]);
  // Collects the child, which would otherwise remain as a zombie.
  waitpid(child, nullptr, 0);
  return growth;
}

// A few bytes that claim a gigabyte, and a little image data that unpacks to hundreds of megabytes: each is
// refused before the decoder reserves what it claims.
TEST(Bitmaps, APictureIsRefusedBeforeItsClaimsCostMemory) {
  constexpr size_t kMostGrowth = 32 << 20;
  // The first states almost 1 GiB for an empty chunk. The second unpacks to 300 MiB, while 64 x 64
  // pixels need only 64 * (1 + 256) = 16448 bytes, counting a filter byte for each row.
  const std::pair<const char*, std::string> cases[] = {
      {"a chunk longer than the file",
       PngHeader(1) + Chunk("IDAT", "\x78\x9c\x63\x60") + Chunk("IDAT", "", (1u << 30) - 16)},
      {"image data that unpacks to far more than its measures hold",
       PngHeader(64) + Chunk("IDAT", Packed(300 << 20)) + Chunk("IEND", "")},
  };
  for (const auto& [what, file] : cases) {
    SCOPED_TRACE(what);
    std::optional<Bitmap> decoded;
    const size_t growth = PeakGrowthOf([&] { decoded = DecodeImage(file); });
    EXPECT_LT(growth, kMostGrowth);
    // Decoded again here, because what the child assigned to `decoded` stayed in the child's
    // memory.
    EXPECT_FALSE(DecodeImage(file));
  }
  // Whole pictures still pass the same checks.
  const std::string plain = AsPng(TransparentBitmap(300, 200));
  EXPECT_LT(PeakGrowthOf([&] { DecodeImage(plain); }), kMostGrowth);
  EXPECT_TRUE(DecodeImage(plain));
}

TEST(Bitmaps, APictureCanBeRefusedByItsMeasuresAlone) {
  const std::string wide = AsPng(TransparentBitmap(1025, 3));
  EXPECT_TRUE(DecodeImage(wide));
  EXPECT_FALSE(DecodeImage(wide, 1024));
  // The limit is inclusive: a width of 1025 passes at 1025 and fails at 1024.
  EXPECT_TRUE(DecodeImage(wide, 1025));
}

TEST(Bitmaps, ShrinkingAveragesAndKeepsTheShape) {
  Bitmap checks = TransparentBitmap(4, 2);
  // Fills columns 0 and 2 of both rows, so each 2 x 2 block holds two pixels of 200 and two of 0,
  // and averages to 100.
  for (size_t pixel = 0; pixel < 8; pixel += 2) std::fill_n(&checks.rgba[pixel * kBytesPerPixel], 4, 200);
  const Bitmap half = ShrinkToFit(checks, 2);
  EXPECT_EQ(half.width, 2);
  EXPECT_EQ(half.height, 1);
  EXPECT_THAT(half.rgba, ElementsAre(100, 100, 100, 100, 100, 100, 100, 100));
  const Bitmap icon = ShrinkToFit(TransparentBitmap(4096, 1024), 215);
  EXPECT_EQ(icon.width, 215);
  // 1024 * 215 / 4096 = 53.75, rounded to 54.
  EXPECT_EQ(icon.height, 54);
  // A picture that already fits keeps its pixels.
  EXPECT_EQ(ShrinkToFit(checks, 4).rgba, checks.rgba);
}

}  // namespace
}  // namespace kiru
