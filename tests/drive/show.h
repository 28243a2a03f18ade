#pragma once

#include <string>

#include "engine/scene/node.h"

namespace kiru {

// Stands a template in an empty world, without its scripts, and frames it; one that brings a camera of its
// own is seen through that. `step` runs one frame.
Ref<Node> ShowTemplate(const std::string& path, const std::string& animation, const Action& step);

}  // namespace kiru
