#include "app/hooks.h"

#include "framework/app/app_hooks.h"
#include "services/service_hooks.h"

namespace kiru {

void ConnectHooks(AppHooks& hooks) {
  // Mini-games

  // Services
  ConnectServiceHooks(hooks);
}

}  // namespace kiru
