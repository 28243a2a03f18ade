#pragma once

namespace kiru {

class PanelRegistry;

// Gives each panel id its class.
void RegisterPanels(PanelRegistry& registry);

}  // namespace kiru
