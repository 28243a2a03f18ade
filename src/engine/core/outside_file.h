#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

// Whatever the game reads from outside itself (its pack, saves, settings, a server's answers) may be hostile:
// a pipe that never ends, a device that never stops, a file of a gigabyte, a name a megabyte long. These are
// the rules every such reader keeps, so that each refuses in one short line and none of them hangs.
namespace kiru {

// A file descriptor that closes itself.
class FileHandle {
 public:
  FileHandle() = default;
  explicit FileHandle(int descriptor) : descriptor_(descriptor) {}
  FileHandle(FileHandle&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  FileHandle& operator=(FileHandle&& other) noexcept;
  ~FileHandle();

  int Get() const { return descriptor_; }
  explicit operator bool() const { return descriptor_ >= 0; }

 private:
  int descriptor_ = -1;
};

struct OpenedFile {
  FileHandle file;
  // Set when the file could not be opened or is no regular file: why, in a few words.
  std::string refusal;
  bool missing = false;
  size_t size = 0;
};

// Opens a regular file with the flags of open(2). A pipe, a device, a socket or a folder is refused without
// waiting on it; a link is followed only to a regular file.
OpenedFile OpenRegularFile(const std::string& path, int flags, unsigned mode = 0644);

struct OutsideBytes {
  std::string bytes;
  std::string refusal;
  bool missing = false;
  bool Refused() const { return !refusal.empty(); }
};

// The real save and settings files are well under a kilobyte.
inline constexpr size_t kMostOutsideBytes = 1 << 20;

// The whole of a regular file of at most `mostBytes`; a file that grows while it is read is refused too.
OutsideBytes ReadOutsideFile(const std::string& path, size_t mostBytes = kMostOutsideBytes);

// At most the first `mostCharacters` of a text, in double quotes, with anything unprintable escaped: what an
// error message may say of a text that was refused.
std::string QuoteShort(std::string_view text, size_t mostCharacters = 40);

// "1 MB", "300 KB" or "12 bytes".
std::string SizeText(size_t bytes);

}  // namespace kiru
