/*
 * Loads and saves one JSON file by running the caller's visit over its text. Loading sorts the
 * result into whole, partial or unreadable; the last two move the file aside under a free name,
 * and a partial one is then written anew from what was read.
 */
#include "framework/save/save_file.h"

#include <filesystem>
#include <system_error>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/outside_file.h"
#include "platform/device.h"
#include "platform/files.h"

namespace kiru::SaveFile {
namespace {

namespace fs = std::filesystem;

// A full or read-only folder fails every save, and one line says it all.
struct WriteTrouble {
  bool reported = false;
};

// Says where the file went.
std::string SetAside(const std::string& path) {
  std::error_code error;
  std::string target = path + ".damaged";
  // Looks at the link itself, so a link that leads nowhere also counts as a taken name.
  for (int number = 2; fs::exists(fs::symlink_status(target, error)); ++number)
    target = fmt::format("{}.damaged.{}", path, number);
  fs::rename(path, target, error);
  return error ? "it cannot be set aside: " + error.message() : "it is kept as " + target;
}

}  // namespace

std::string PathOf(std::string_view fileName) {
  return Global<Device>().DataFolder().string().append(fileName);
}

bool Load(const std::string& path, const SaveFields::Visit& persist) {
  const OutsideBytes file = ReadOutsideFile(path);
  if (file.missing) return false;
  std::string why = file.refusal;
  const SaveFields::Outcome outcome =
      file.Refused() ? SaveFields::Outcome::Unreadable : SaveFields::Read(file.bytes, "Datas", persist, &why);
  if (outcome == SaveFields::Outcome::Unreadable) {
    Warn("{} cannot be read ({}), so it starts afresh; {}", path, why, SetAside(path));
    return false;
  }
  if (outcome == SaveFields::Outcome::Partial) {
    Warn("{} can be read only in part; {}", path, SetAside(path));
    // The same visit now runs the other way, writing the values it has just filled in.
    Save(path, persist);
  }
  return true;
}

bool Save(const std::string& path, const SaveFields::Visit& persist) {
  const std::error_code error = ReplaceFile(path, SaveFields::Write(persist));
  bool& reported = Global<WriteTrouble>().reported;
  if (error && !reported) Warn("{} cannot be written ({}); playing on without saving", path, error.message());
  // A success clears the flag, so the next failure after it is reported again.
  reported = static_cast<bool>(error);
  return !error;
}

}  // namespace kiru::SaveFile
