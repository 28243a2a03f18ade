/*
 * Shows and closes a panel by moving and scaling its root to values from GameConfig; the node
 * itself is not switched off.
 */
#include "framework/panels/ui_base.h"

#include "engine/scene/node.h"
#include "engine/ui/ui_rect.h"
#include "framework/app/game_config.h"

namespace kiru {

void UIBase::OnShow(const PanelArgs&) {
  RTransform().SetAnchoredPosition(GameConfig::ShowUIPanelPos);
  GetNode().SetLocalScale(GameConfig::ShowUIPanelScale);
}

void UIBase::OnClose() {
  RTransform().SetAnchoredPosition(GameConfig::HideUIPanelPos);
  GetNode().SetLocalScale(GameConfig::HideUIPanelScale);
}

void UIBase::ExtraPanelIndexHandle() { GetNode().SetAsLastSibling(); }

// Adds the UiRect if the root has none.
UiRect& UIBase::RTransform() const { return *GetNode().GetOrAdd<UiRect>(); }

}  // namespace kiru
