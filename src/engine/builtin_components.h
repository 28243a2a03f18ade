#pragma once

namespace kiru {

class ComponentRegistry;

// Gives the engine's own components the names that content knows them by.
void RegisterBuiltinComponents(ComponentRegistry& registry);

}  // namespace kiru
