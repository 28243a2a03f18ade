#pragma once

namespace kiru {

class ComponentRegistry;
struct AppHooks;

// The services' part in start-up: consent, the splash ad, the two modules and the rating prompt.
void ConnectServiceHooks(AppHooks& hooks);

}  // namespace kiru
