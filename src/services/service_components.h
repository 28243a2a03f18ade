/*
 * Declares the call that puts the services' components into a registry.
 */
#pragma once

namespace kiru {

class ComponentRegistry;

void RegisterServiceComponents(ComponentRegistry& registry);

}  // namespace kiru
