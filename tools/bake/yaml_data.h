#pragma once

#include <string>

#include "engine/core/data.h"

namespace YAML {
class Node;
}

namespace kiru::bake {

// Both throw BakeError, naming `file`: on bad syntax, and on a key that one map has twice.
YAML::Node ParseYaml(const std::string& text, const std::string& file);
Data ToData(const YAML::Node& root, const std::string& file);

}  // namespace kiru::bake
