#pragma once

namespace kiru {

class ComponentRegistry;

// Names every component of the game that content can use.
void RegisterGameComponents(ComponentRegistry& registry);

}  // namespace kiru
