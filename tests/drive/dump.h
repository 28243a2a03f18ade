#pragma once

#include <string>

namespace kiru {

// The running app as JSON: "panel", "venue" and "game" (null where there is none), the "sounds" started, and
// the active "nodes", each with its "path", its "rect" as [x, y, width, height] in a screenshot, and its
// sorting "order".
std::string DumpState();

}  // namespace kiru
