#pragma once

#include "engine/core/routine.h"
#include "framework/panels/loading_record.h"
#include "framework/panels/ui_base.h"

namespace kiru {

// The cover for every change of place. It waits for nothing but the clock.
class UILoading final : public UIBase {
 public:
  static constexpr float WAIT_DURATION = 2.5f;  // Real seconds.

  // Shows the cover, runs the action under it when the time is up, and closes it. A request made while the
  // cover is showing is dropped, action and all. The action may be empty, and may outlive its caller.
  static void FakeLoad(Action finishHandle);

  void OnShow(const PanelArgs& args) override;
  void OnClose() override;

 private:
  Routine LoadingRoutine(Action finishHandle);

  DLoading WinData;  // Of the current showing.
  int process = 0;   // 1 once the wait has begun.
  RoutineHandle WinRoutine;
};

}  // namespace kiru
