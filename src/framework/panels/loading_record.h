#pragma once

#include "engine/core/object.h"
#include "framework/panels/ui_panel_id.h"

namespace kiru {

// Shows the cover for a change of place, shell/ui_loading.h, and runs the action under it when the time is
// up. A request made while the cover is showing is dropped, action and all.
struct DLoading {
  static constexpr UIPanelID kPanelId = UIPanelID::Loading;
  Action FinishHandle;
};

}  // namespace kiru
