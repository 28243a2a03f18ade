#pragma once

namespace kiru {

struct AppHooks;

// The services' part in start-up: consent, the splash ad, the two modules and the rating prompt.
// The settings must have been read.
void ConnectServiceHooks(AppHooks& hooks);

}  // namespace kiru
