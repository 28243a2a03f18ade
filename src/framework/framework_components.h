#pragma once

namespace kiru {

class ComponentRegistry;

// Lets content name the framework's components.
void RegisterFrameworkComponents(ComponentRegistry& registry);

}  // namespace kiru
