#pragma once

#include <string>

#include "engine/core/data.h"

namespace kiru::bake {

// Throws BakeError, naming `file`: on bad syntax, and on a key that one map has twice.
Data ParseYaml(const std::string& text, const std::string& file);

}  // namespace kiru::bake
