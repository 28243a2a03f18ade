#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/outside_file.h"

namespace kiru {

// Nothing when the path is no readable regular file of at most `mostBytes` (see engine/core/outside_file.h).
std::optional<std::string> ReadWholeFile(const std::string& path, size_t mostBytes = kMostOutsideBytes);

// Writes a temporary file beside `path`, flushes it to the disk and renames it over the old one, so that a
// kill or a full disk leaves either the old file or the new.
[[nodiscard]] std::error_code ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace kiru
