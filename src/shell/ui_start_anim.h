#pragma once

#include <vector>

#include "engine/core/routine.h"
#include "framework/panels/ui_base.h"

namespace kiru {

class Animator;
class Armature;

struct DStartAnim {
  static constexpr UIPanelID kPanelId = UIPanelID::StartAnim;
  Action FinishHandle;
};

// The wordless story of the first launch. Each of its pages has one animator, which brings the page on and
// acts it out, and one armature, for the flourish at its end.
class UIStartAnim final : public UIBase {
 public:
  void OnInit() override;
  void OnShow(const PanelArgs& args) override;
  void OnClose() override;

 private:
  Routine AnimRoutine(Action finishHandle);

  DStartAnim WinData;  // Of the current showing.
  std::vector<Ref<Animator>> animators;
  std::vector<Ref<Armature>> dbanims;
  size_t curAnimInd = 0;  // The page being shown.
  RoutineHandle WinRoutine;
};

}  // namespace kiru
