#pragma once

namespace kiru {

class ComponentRegistry;

// The components that the town's content can name.
void RegisterMapComponents(ComponentRegistry& registry);

}  // namespace kiru
