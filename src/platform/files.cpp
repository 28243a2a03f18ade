/*
 * Reads whole files up to a size limit and replaces files by way of a draft. ReplaceFile has
 * WriteToDisk finish the draft before the rename, and failures come back as values: an empty
 * optional or an error code.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

namespace kiru {
namespace {

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteToDisk(const std::string& path, std::string_view bytes) {
  // Whatever lay at the path before (a left-over draft, or a pipe or link put there) is replaced, not opened.
  if (unlink(path.c_str()) != 0 && errno != ENOENT) return LastError();
  // O_EXCL makes this fail if something has appeared at the path since the unlink, even a link.
  const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (descriptor < 0) return LastError();
  const File file(fdopen(descriptor, "wb"));
  // A failed fdopen does not take over the descriptor, so it is closed here.
  if (!file) close(descriptor);
  // The order matters: fwrite may only fill a buffer, fflush hands it to the system and fsync
  // waits for the disk. The first failure ends the chain.
  const bool written = file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                       std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
  return written ? std::error_code() : LastError();
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, size_t mostBytes) {
  OutsideBytes file = ReadOutsideFile(path, mostBytes);
  if (file.Refused()) return std::nullopt;
  return std::move(file.bytes);
}

std::error_code ReplaceFile(const std::string& path, std::string_view bytes) {
  const std::string temporary = path + ".tmp";
  std::error_code error = WriteToDisk(temporary, bytes);
  if (!error && std::rename(temporary.c_str(), path.c_str()) != 0) error = LastError();
  // No draft stays behind after a failure. The error was stored before this call, which may change
  // errno.
  if (error) unlink(temporary.c_str());
  return error;
}

}  // namespace kiru
