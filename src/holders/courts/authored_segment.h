#pragma once

#include "engine/scene/node.h"
#include "interact/segment_geometry.h"

namespace kiru {

// In the world, from the child "s" to the child "e" of the node at that path.
inline KiruInteractUtils::Segment AuthoredSegment(const Node& root, std::string_view path) {
  const Ref<Node> line = root.Require(path);
  return {line->Require("s")->Position(), line->Require("e")->Position()};
}

}  // namespace kiru
