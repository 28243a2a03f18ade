#pragma once

#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "framework/panels/ui_base.h"

namespace kiru {

class BaseAdapter;
class Text;

// An entry of the picker's list: a tap loads its scene in place of all others.
class TestScene : public Object {
 public:
  explicit TestScene(std::string sceneName) : target(std::move(sceneName)) {}
  void Init(Ref<Node> view);

 private:
  Ref<Node> Obj;
  Ref<Text> txt_info;
  std::string target;
};

// A developer's picker, with a button for each mini-game scene. The game does not show it.
class UISelectTest final : public UIBase {
 public:
  void OnInit() override;
  void OnShow(const PanelArgs& args) override;
  void OnClose() override;

  // For the list "scenes", which is empty unless a developer fills it.
  std::vector<Owned<TestScene>> MiniGames;
  Ref<BaseAdapter> ba_scene;

 private:
  void AddButton(const std::string& sceneName);
  Routine ChangeScene(std::string name);

  Ref<Node> buttons_;  // Outside the panel, and there only while it is shown.
  std::string loadedScene;
  RoutineHandle changeRoutine;
};

}  // namespace kiru
