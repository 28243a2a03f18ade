#pragma once

#include <optional>
#include <vector>

#include "engine/ui/pointer_handler.h"
#include "framework/panels/ui_base.h"
#include "shell/menus/role_item.h"

namespace kiru {

// A start menu of characters, each of whom leads to a venue. The game does not show it: the town has its job.
class UISelectScene final : public UIBase {
 public:
  void OnInit() override;
  void OnShow(const PanelArgs& args) override;
  void OnClose() override;

  Ref<Node> btn_gametarget;  // Where won medals fly to.

 private:
  void ListenToTouch(Ref<Node> go_touch);
  void UpdatePanelStateHandle(bool shown);
  Routine AnimRoutine();

  std::vector<Owned<RoleItem>> Roles;
  static constexpr int kMakingItems = 0;
  static constexpr int kReady = 1;

  int process = kMakingItems;
  bool ifDrag = false;
  std::optional<PointerEvent> draggingData;  // The latest of the running drag.
  RoutineHandle WinRoutine;
};

}  // namespace kiru
