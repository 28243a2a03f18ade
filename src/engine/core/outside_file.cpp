/*
 * Opens regular files without hanging on them, reads them whole up to a limit, and words the
 * refusals. ReadOutsideFile takes its descriptor from OpenRegularFile, or passes on its refusal. A
 * non-empty `refusal` is what marks a failure, and the descriptor closes with the FileHandle that
 * holds it.
 */
#include "engine/core/outside_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include <fmt/core.h>

namespace kiru {

// The old descriptor moves to `other` and is closed when that is destroyed.
FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
  std::swap(descriptor_, other.descriptor_);
  return *this;
}

FileHandle::~FileHandle() {
  if (descriptor_ >= 0) close(descriptor_);
}

OpenedFile OpenRegularFile(const std::string& path, int flags, unsigned mode) {
  OpenedFile opened;
  // Without O_NONBLOCK, opening a pipe waits for its other end, for ever if need be.
  FileHandle file(open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, mode));
  if (!file) {
    opened.missing = errno == ENOENT;
    // ENXIO is what opening a socket gives, or opening a pipe for writing without a reader, so it
    // shares the words used below.
    opened.refusal = errno == ENXIO ? "it is no regular file" : std::strerror(errno);
    return opened;
  }
  // Asking the descriptor, not the path, describes the very file that was opened, even if the path
  // has since been replaced.
  struct stat status {};
  if (fstat(file.Get(), &status) != 0) {
    opened.refusal = std::strerror(errno);
    return opened;
  }
  if (!S_ISREG(status.st_mode)) {
    opened.refusal = S_ISDIR(status.st_mode) ? "it is a folder" : "it is no regular file";
    return opened;
  }
  // A regular file never blocks, but later writes should wait for the disk as usual.
  const int statusFlags = fcntl(file.Get(), F_GETFL);
  if (statusFlags == -1 || fcntl(file.Get(), F_SETFL, statusFlags & ~O_NONBLOCK) == -1) {
    opened.refusal = std::strerror(errno);
    return opened;
  }
  // Until here `file` owns the descriptor, so each early return above closes it.
  opened.file = std::move(file);
  opened.size = static_cast<size_t>(status.st_size);
  return opened;
}

OutsideBytes ReadOutsideFile(const std::string& path, size_t mostBytes) {
  OutsideBytes read;
  OpenedFile opened = OpenRegularFile(path, O_RDONLY);
  read.missing = opened.missing;
  read.refusal = std::move(opened.refusal);
  if (read.Refused()) return read;
  const auto tooLarge = [&] { read.refusal = fmt::format("it is larger than {}", SizeText(mostBytes)); };
  if (opened.size > mostBytes) {
    tooLarge();
    return read;
  }
  // One byte more than allowed is asked for, to see a file that has grown since.
  read.bytes.resize(opened.size + 1);
  // A read may give less than was asked, so only a count of 0 means the end.
  size_t filled = 0;
  while (filled < read.bytes.size()) {
    const ssize_t count = ::read(opened.file.Get(), read.bytes.data() + filled, read.bytes.size() - filled);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      read.refusal = std::strerror(errno);
      read.bytes.clear();
      return read;
    }
    filled += static_cast<size_t>(count);
    if (filled > mostBytes) {
      tooLarge();
      read.bytes.clear();
      return read;
    }
    // Here `filled` is at most `mostBytes`, so the buffer really grows. With a limit of 100, 11
    // bytes become 22, 44, 88, then 101, and filling byte 101 brings the refusal.
    if (filled == read.bytes.size()) read.bytes.resize(std::min(read.bytes.size() * 2, mostBytes + 1));
  }
  read.bytes.resize(filled);
  return read;
}

// The limit counts bytes of `text`, not of the escaped result: a newline counts once but prints as
// \x0a.
std::string QuoteShort(std::string_view text, size_t mostCharacters) {
  std::string quoted = "\"";
  size_t shown = 0;
  for (; shown < text.size() && shown < mostCharacters; ++shown) {
    const auto letter = static_cast<unsigned char>(text[shown]);
    if (letter == '"' || letter == '\\') {
      quoted += '\\';
      quoted += static_cast<char>(letter);
    } else if (letter < 0x20 || letter == 0x7f) {
      quoted += fmt::format("\\x{:02x}", letter);
    } else {
      // UTF-8 passes as it is; a sequence cut at the end is still only bytes on one line.
      quoted += static_cast<char>(letter);
    }
  }
  quoted += '"';
  if (shown < text.size()) quoted += fmt::format(" and {} more", SizeText(text.size() - shown));
  return quoted;
}

// Kilobytes round down: 2047 gives "1 KB", while 1572864 gives "1.5 MB".
std::string SizeText(size_t bytes) {
  constexpr size_t kKilobyte = 1024;
  if (bytes >= kKilobyte * kKilobyte && bytes % (kKilobyte * kKilobyte) == 0)
    return fmt::format("{} MB", bytes / (kKilobyte * kKilobyte));
  if (bytes >= kKilobyte * kKilobyte)
    return fmt::format("{:.1f} MB", static_cast<double>(bytes) / (kKilobyte * kKilobyte));
  if (bytes >= kKilobyte) return fmt::format("{} KB", bytes / kKilobyte);
  return fmt::format("{} bytes", bytes);
}

}  // namespace kiru
