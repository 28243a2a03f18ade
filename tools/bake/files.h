#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kiru::bake {

// Throws when the file cannot be read.
std::string ReadFile(const std::filesystem::path& file);

// Makes the folder if need be. Readers see the old file or the new one, never half of it.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace kiru::bake
