#include "engine/render/bitmaps.h"

#include <fcntl.h>
#include <stb/stb_image.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/outside_file.h"
#include "engine/core/routine.h"

namespace kiru {
namespace {

constexpr int kAlpha = 3;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
// Length, type and checksum.
constexpr size_t kPngChunkFrame = 12;
constexpr size_t kInflateBlock = 64 << 10;

// The decoder knows many more formats, but pictures come from the network, so it is shown only these two.
bool IsPngOrJpeg(std::string_view file) {
  return file.starts_with(kPngSignature) || file.starts_with("\xFF\xD8\xFF");
}

uint32_t BigEndian32(std::string_view bytes) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[i]);
  return value;
}

// How many bytes a PNG's image data may unpack to: a filter byte and the packed samples of each row, with
// room to spare for the seven passes of an interlaced picture.
uint64_t MostUnpackedBytes(std::string_view header) {
  const uint64_t width = BigEndian32(header.substr(0, 4));
  const uint64_t height = BigEndian32(header.substr(4, 4));
  const int depth = static_cast<uint8_t>(header[8]);
  const int channels =
      std::array{1, 0, 3, 1, 2, 0, 4}.at(std::min<size_t>(static_cast<uint8_t>(header[9]), 6));
  const uint64_t rowBytes = (width * std::max(channels, 1) * depth + 7) / 8 + 1;
  return 2 * rowBytes * height + 1024;
}

// stb's decoder reserves room for a chunk by the length it claims, and for image data by doubling as it
// unpacks, before it finds out that the file is short or the data too much. So every chunk is measured
// against the file first, and the image data is unpacked once without being kept.
bool PngStaysInBounds(std::string_view file) {
  std::string_view rest = file.substr(kPngSignature.size());
  uint64_t mostUnpacked = 0;
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return false;
  const Finally end([&stream] { inflateEnd(&stream); });
  std::vector<Bytef> sink(kInflateBlock);
  uint64_t unpacked = 0;
  bool finished = false;
  while (rest.size() >= kPngChunkFrame) {
    const uint32_t length = BigEndian32(rest);
    if (length > rest.size() - kPngChunkFrame) return false;
    const std::string_view type = rest.substr(4, 4);
    const std::string_view data = rest.substr(8, length);
    rest.remove_prefix(kPngChunkFrame + length);
    if (type == "IHDR" && length >= 13) mostUnpacked = MostUnpackedBytes(data);
    if (type == "IEND") return true;
    if (type != "IDAT" || finished) continue;
    if (mostUnpacked == 0) return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    while (stream.avail_in > 0 && !finished) {
      stream.next_out = sink.data();
      stream.avail_out = static_cast<uInt>(sink.size());
      const int status = inflate(&stream, Z_NO_FLUSH);
      if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) return false;
      unpacked += sink.size() - stream.avail_out;
      if (unpacked > mostUnpacked) return false;
      finished = status == Z_STREAM_END;
      if (status == Z_BUF_ERROR && stream.avail_out != 0) break;
    }
  }
  return false;
}

// Replaces each colour channel by `convert(channel, alpha)`.
template <class Convert>
void ConvertColors(Bitmap& bitmap, Convert convert) {
  uint8_t* const end = bitmap.rgba.data() + bitmap.rgba.size();
  for (uint8_t* pixel = bitmap.rgba.data(); pixel != end; pixel += kBytesPerPixel) {
    const int alpha = pixel[kAlpha];
    if (alpha == 255) continue;
    for (int i = 0; i < kAlpha; ++i) pixel[i] = static_cast<uint8_t>(convert(pixel[i], alpha));
  }
}

}  // namespace

Bitmap TransparentBitmap(int width, int height) {
  Bitmap bitmap{std::max(width, 0), std::max(height, 0), {}};
  bitmap.rgba.resize(PixelOffset(bitmap, 0, bitmap.height));
  return bitmap;
}

Bitmap Crop(const Bitmap& bitmap, const PixelRect& rect) {
  Bitmap part = TransparentBitmap(rect.width, rect.height);
  const int top = bitmap.height - rect.y - rect.height;
  const int left = std::max(rect.x, 0);
  const int columns = std::min(rect.x + rect.width, bitmap.width) - left;
  if (columns <= 0) return part;
  for (int row = std::max(top, 0); row < std::min(top + rect.height, bitmap.height); ++row) {
    std::copy_n(&bitmap.rgba[PixelOffset(bitmap, left, row)], columns * kBytesPerPixel,
                &part.rgba[PixelOffset(part, left - rect.x, row - top)]);
  }
  return part;
}

std::optional<Bitmap> DecodeImage(std::string_view file, int mostSide) {
  if (!IsPngOrJpeg(file) || file.size() > INT_MAX) return std::nullopt;
  const auto* bytes = reinterpret_cast<const stbi_uc*>(file.data());
  const int size = static_cast<int>(file.size());
  int width = 0;
  int height = 0;
  if (!stbi_info_from_memory(bytes, size, &width, &height, nullptr)) return std::nullopt;
  if (width <= 0 || height <= 0 || std::max(width, height) > std::min(mostSide, kLongestDecodedSide))
    return std::nullopt;
  if (file.starts_with(kPngSignature) && !PngStaysInBounds(file)) return std::nullopt;

  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
      stbi_load_from_memory(bytes, size, &width, &height, nullptr, kBytesPerPixel), stbi_image_free);
  if (!decoded) return std::nullopt;
  Bitmap bitmap = TransparentBitmap(width, height);
  std::copy_n(decoded.get(), bitmap.rgba.size(), bitmap.rgba.begin());
  ConvertColors(bitmap, [](int channel, int alpha) { return (channel * alpha + 127) / 255; });
  return bitmap;
}

Bitmap ShrinkToFit(Bitmap bitmap, int longestSide) {
  const int longest = std::max(bitmap.width, bitmap.height);
  if (longest <= longestSide || longestSide <= 0) return bitmap;
  const auto scaled = [&](int side) {
    return std::max(1, static_cast<int>((static_cast<int64_t>(side) * longestSide + longest / 2) / longest));
  };
  Bitmap small = TransparentBitmap(scaled(bitmap.width), scaled(bitmap.height));
  // Each pixel is the mean of the source pixels whose columns and rows map onto it; the colours are
  // premultiplied, so the mean is a true blend.
  for (int row = 0; row < small.height; ++row) {
    const int top = row * bitmap.height / small.height;
    const int bottom = std::max(top + 1, (row + 1) * bitmap.height / small.height);
    for (int column = 0; column < small.width; ++column) {
      const int left = column * bitmap.width / small.width;
      const int right = std::max(left + 1, (column + 1) * bitmap.width / small.width);
      std::array<uint32_t, kBytesPerPixel> sum{};
      for (int y = top; y < bottom; ++y) {
        const uint8_t* pixel = &bitmap.rgba[PixelOffset(bitmap, left, y)];
        for (int x = left; x < right; ++x, pixel += kBytesPerPixel) {
          for (int i = 0; i < kBytesPerPixel; ++i) sum[i] += pixel[i];
        }
      }
      const uint32_t count = static_cast<uint32_t>((bottom - top) * (right - left));
      uint8_t* out = &small.rgba[PixelOffset(small, column, row)];
      for (int i = 0; i < kBytesPerPixel; ++i) out[i] = static_cast<uint8_t>((sum[i] + count / 2) / count);
    }
  }
  return small;
}

void WritePng(const Bitmap& bitmap, const std::filesystem::path& path) {
  PngWriter png(path, bitmap.width, bitmap.height);
  png.Add(bitmap.rgba);
  png.Finish();
}

namespace {

// PNG filters a row by one of five ways of telling each byte from those before it, to the left and above.
enum PngFilter : uint8_t { kNone, kSub, kUp, kAverage, kPaeth, kPngFilters };
// The compressed stream goes out in image data chunks of this size.
constexpr size_t kImageDataChunk = 64 << 10;
// zlib's default, which makes screenshots a quarter smaller than the writer before it, and sooner.
constexpr int kPngCompression = 6;

uint8_t PaethPredictor(int left, int above, int aboveLeft) {
  const int estimate = left + above - aboveLeft;
  const int toLeft = std::abs(estimate - left);
  const int toAbove = std::abs(estimate - above);
  const int toAboveLeft = std::abs(estimate - aboveLeft);
  if (toLeft <= toAbove && toLeft <= toAboveLeft) return static_cast<uint8_t>(left);
  return static_cast<uint8_t>(toAbove <= toAboveLeft ? above : aboveLeft);
}

void PutBigEndian32(uint8_t* to, uint32_t value) {
  for (int i = 3; i >= 0; --i, value >>= 8) to[i] = static_cast<uint8_t>(value);
}

}  // namespace

struct PngWriter::Encoder {
  std::string path;
  // Where the picture is written until it is whole, beside the file it then replaces.
  std::string draft;
  OpenedFile file;
  bool finished = false;
  int height = 0;
  int rows = 0;
  size_t rowBytes = 0;
  z_stream stream{};
  bool deflating = false;
  // The row above and the row being written, in straight colours.
  std::vector<uint8_t> above;
  std::vector<uint8_t> row;
  // The row filtered each way, each after the byte that names its filter.
  std::array<std::vector<uint8_t>, kPngFilters> filtered;
  std::vector<uint8_t> packed = std::vector<uint8_t>(kImageDataChunk);
  size_t packedBytes = 0;

  ~Encoder() {
    if (deflating) deflateEnd(&stream);
    if (file.file && !finished) unlink(draft.c_str());
  }

  void Write(std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
      const ssize_t written = write(file.file.Get(), bytes.data(), bytes.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) Fail("cannot write '{}': {}", path, std::strerror(errno));
      bytes = bytes.subspan(static_cast<size_t>(written));
    }
  }

  void WriteChunk(std::string_view type, std::span<const uint8_t> data) {
    std::array<uint8_t, 8> head{};
    PutBigEndian32(head.data(), static_cast<uint32_t>(data.size()));
    std::copy(type.begin(), type.end(), head.begin() + 4);
    uLong crc = crc32(0, head.data() + 4, 4);
    if (!data.empty()) crc = crc32(crc, data.data(), static_cast<uInt>(data.size()));
    std::array<uint8_t, 4> tail{};
    PutBigEndian32(tail.data(), static_cast<uint32_t>(crc));
    Write(head);
    Write(data);
    Write(tail);
  }

  // Compresses the bytes, writing out each chunk that fills; with Z_FINISH, the end of the stream too.
  void Deflate(std::span<const uint8_t> bytes, int flush) {
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    for (;;) {
      stream.next_out = packed.data() + packedBytes;
      stream.avail_out = static_cast<uInt>(packed.size() - packedBytes);
      const int status = deflate(&stream, flush);
      if (status == Z_STREAM_ERROR) Fail("cannot encode a picture for '{}'", path);
      packedBytes = packed.size() - stream.avail_out;
      const bool ended = status == Z_STREAM_END;
      if (packedBytes == packed.size() || (ended && packedBytes > 0)) {
        WriteChunk("IDAT", std::span(packed).first(packedBytes));
        packedBytes = 0;
      }
      if (flush == Z_FINISH ? ended : stream.avail_in == 0 && stream.avail_out > 0) return;
    }
  }

  void AddRow(const uint8_t* rgba) {
    std::copy_n(rgba, rowBytes, row.begin());
    for (size_t pixel = 0; pixel < rowBytes; pixel += kBytesPerPixel) {
      const int alpha = row[pixel + kAlpha];
      if (alpha == 255) continue;
      for (size_t i = pixel; i < pixel + kAlpha; ++i)
        row[i] = static_cast<uint8_t>(alpha == 0 ? 0 : std::min((row[i] * 255 + alpha / 2) / alpha, 255));
    }
    // Each way, and the one whose bytes, taken as signed, lie nearest to nothing is written: the rule of
    // thumb that the format's makers give.
    int best = kNone;
    uint64_t bestSum = UINT64_MAX;
    for (int filter = kNone; filter < kPngFilters; ++filter) {
      uint8_t* out = filtered[static_cast<size_t>(filter)].data();
      *out++ = static_cast<uint8_t>(filter);
      uint64_t sum = 0;
      for (size_t i = 0; i < rowBytes; ++i) {
        const int left = i >= kBytesPerPixel ? row[i - kBytesPerPixel] : 0;
        const int up = above[i];
        const int upLeft = i >= kBytesPerPixel ? above[i - kBytesPerPixel] : 0;
        int predicted = 0;
        switch (filter) {
          case kSub:
            predicted = left;
            break;
          case kUp:
            predicted = up;
            break;
          case kAverage:
            predicted = (left + up) / 2;
            break;
          case kPaeth:
            predicted = PaethPredictor(left, up, upLeft);
            break;
          default:
            break;
        }
        const auto byte = static_cast<uint8_t>(row[i] - predicted);
        out[i] = byte;
        sum += static_cast<uint64_t>(std::abs(static_cast<int8_t>(byte)));
      }
      if (sum < bestSum) std::tie(best, bestSum) = std::pair{filter, sum};
    }
    Deflate(filtered[static_cast<size_t>(best)], Z_NO_FLUSH);
    std::swap(above, row);
  }
};

PngWriter::PngWriter(const std::filesystem::path& path, int width, int height)
    : encoder_(std::make_unique<Encoder>()) {
  Encoder& png = *encoder_;
  png.path = path.string();
  if (width <= 0 || height <= 0) Fail("cannot write an empty picture to '{}'", png.path);
  png.height = height;
  png.rowBytes = size_t{kBytesPerPixel} * static_cast<size_t>(width);
  png.above.assign(png.rowBytes, 0);
  png.row.resize(png.rowBytes);
  for (std::vector<uint8_t>& way : png.filtered) way.resize(png.rowBytes + 1);
  if (deflateInit(&png.stream, kPngCompression) != Z_OK) Fail("cannot encode a picture for '{}'", png.path);
  png.deflating = true;
  // A pipe or anything else but a regular file in the picture's place is refused, as it would be if it were
  // written to; a link to a regular file is followed.
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (std::filesystem::exists(status)) {
    if (!std::filesystem::is_regular_file(status)) Fail("cannot write '{}': no regular file", png.path);
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) {
      const std::filesystem::path target = std::filesystem::canonical(path, error);
      if (!error) png.path = target.string();
    }
  }
  // A picture given up part way leaves the file it would replace as it was. A pipe in the draft's place is
  // refused rather than waited on.
  png.draft = png.path + ".part";
  png.file = OpenRegularFile(png.draft, O_WRONLY | O_CREAT | O_TRUNC);
  if (!png.file.refusal.empty()) Fail("cannot write '{}': {}", png.draft, png.file.refusal);

  png.Write(std::span(reinterpret_cast<const uint8_t*>(kPngSignature.data()), kPngSignature.size()));
  // Eight bits a channel, red, green, blue and alpha, compressed, filtered, not interlaced.
  std::array<uint8_t, 13> header{0, 0, 0, 0, 0, 0, 0, 0, 8, 6, 0, 0, 0};
  PutBigEndian32(header.data(), static_cast<uint32_t>(width));
  PutBigEndian32(header.data() + 4, static_cast<uint32_t>(height));
  png.WriteChunk("IHDR", header);
}

PngWriter::~PngWriter() = default;

void PngWriter::Add(std::span<const uint8_t> rgba) {
  Encoder& png = *encoder_;
  const size_t rows = rgba.size() / png.rowBytes;
  if (rgba.size() % png.rowBytes != 0 || rows > static_cast<size_t>(png.height - png.rows))
    Fail("'{}' is given {} bytes that are not its next rows", png.path, rgba.size());
  for (size_t row = 0; row < rows; ++row) png.AddRow(rgba.data() + row * png.rowBytes);
  png.rows += static_cast<int>(rows);
}

void PngWriter::Finish() {
  Encoder& png = *encoder_;
  if (png.rows != png.height) Fail("'{}' has {} of its {} rows", png.path, png.rows, png.height);
  png.Deflate({}, Z_FINISH);
  png.WriteChunk("IEND", {});
  png.file.file = FileHandle();
  if (std::rename(png.draft.c_str(), png.path.c_str()) != 0) {
    const std::string why = std::strerror(errno);
    unlink(png.draft.c_str());
    Fail("cannot write '{}': {}", png.path, why);
  }
  png.finished = true;
}

}  // namespace kiru
