#include "engine/core/global.h"

#include <vector>

namespace kiru {
namespace {

struct GlobalEntry {
  Object* object;
  void (*reset)();
};

constinit std::vector<GlobalEntry> globals;

}  // namespace

void detail::AddGlobal(Object* object, void (*reset)()) { globals.push_back({object, reset}); }

void ResetGlobals() {
  for (size_t i = globals.size(); i-- > 0;) {
    if (Object* object = globals[i].object) object->Destroy();
  }
  FreeDestroyedObjects();
  // Tearing down may reach for a global that is already gone. It is then made anew, and goes next.
  while (!globals.empty()) {
    const GlobalEntry entry = globals.back();
    globals.pop_back();
    entry.reset();
    FreeDestroyedObjects();
  }
}

}  // namespace kiru
