#include "app/hooks.h"

#include "framework/app/app_hooks.h"

namespace kiru {

void ConnectHooks([[maybe_unused]] AppHooks& hooks) {
  // Mini-games

  // Services
}

}  // namespace kiru
