#pragma once

namespace kiru {

struct AppHooks;

// Connects start-up to the subsystems above the framework.
void ConnectHooks(AppHooks& hooks);

}  // namespace kiru
