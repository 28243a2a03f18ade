#pragma once

namespace kiru {

class ComponentRegistry;

// The result page and the widgets that the games share.
void RegisterGameFrameComponents(ComponentRegistry& registry);

}  // namespace kiru
