#pragma once

#include <string>
#include <string_view>

#include "framework/save/save_fields.h"

// One JSON file on disk. Neither operation throws: trouble is one line on standard error and a false result.
namespace kiru::SaveFile {

// The data folder followed by `fileName`, which begins with a slash.
std::string PathOf(std::string_view fileName);

// False when the file is missing or unreadable. A damaged file is set aside as its name plus ".damaged", or
// with a number after that when the name is taken; whatever could be read of it takes its place.
bool Load(const std::string& path, const SaveFields::Visit& persist);

// Whatever happens meanwhile, the path holds either the old file or the whole new one.
bool Save(const std::string& path, const SaveFields::Visit& persist);

}  // namespace kiru::SaveFile
