#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace kiru {

// Nothing when the path is no readable file.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Writes a temporary file beside `path`, flushes it to the disk and renames it over the old one, so that a
// kill or a full disk leaves either the old file or the new.
[[nodiscard]] std::error_code ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace kiru
