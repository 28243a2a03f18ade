#include "shell/ui_loading.h"

#include "engine/core/error.h"
#include "framework/panels/gui_module.h"

namespace kiru {

void UILoading::FakeLoad(Action finishHandle) { Gui().ShowPanel(DLoading{std::move(finishHandle)}); }

void UILoading::OnShow(const PanelArgs& args) {
  UIBase::OnShow(args);
  if (const DLoading* data = args.Get<DLoading>()) {
    WinData = *data;
    process = 0;
    // The routine keeps its own copy: the action may outlive this panel.
    WinRoutine = StartRoutine(*this, LoadingRoutine(WinData.FinishHandle));
  }
}

void UILoading::OnClose() {
  UIBase::OnClose();
  WinRoutine.Stop();
}

Routine UILoading::LoadingRoutine(Action finishHandle) {
  process = 1;
  co_await RealSeconds{WAIT_DURATION};
  // An action that fails must not leave the child under the cover for good.
  if (finishHandle) Guarded("the cover's finish action", finishHandle);
  // The action may have disposed this panel, and even asked for a new cover, which is not ours to close.
  if (IsAlive()) Gui().ClosePanel(UIPanelID::Loading, EUIpanelCloseType::Default);
}

}  // namespace kiru
