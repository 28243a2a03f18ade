#pragma once

namespace kiru {

class ComponentRegistry;

// The result page, the widgets that the games share, the postcard designer and the stand-alone select board.
void RegisterGameFrameComponents(ComponentRegistry& registry);

}  // namespace kiru
