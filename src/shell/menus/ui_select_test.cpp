/*
 * Offers scenes to load in two ways. Entries of the adapter's list replace everything with their
 * scene, while the buttons made in OnShow load theirs on top of what is running, after unloading
 * the one picked before. The second way runs as a routine, with loadedScene carrying the name from
 * one change to the next.
 */
#include "shell/menus/ui_select_test.h"

#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/data/data_manager.h"
#include "framework/events/game_event_dispatcher.h"
#include "framework/ui/base_adapter.h"
#include "framework/ui/uui_event_mult_listener.h"

namespace kiru {

void TestScene::Init(Ref<Node> view) {
  Obj = view;
  txt_info = Obj->Require<Text>("txt");
  txt_info->SetText(target);
  UUIEventMultListener::Get(Obj)->OnClick.Add(this, [this] { Scenes().Load(target, LoadMode::Single); });
}

void UISelectTest::OnInit() {
  ba_scene = GetNode().GetInChildren<BaseAdapter>(Include::Inactive);
  ba_scene->Bind<TestScene>([](Ref<Node> view, TestScene& item, int) { item.Init(view); });
}

void UISelectTest::OnShow(const PanelArgs& args) {
  UIBase::OnShow(args);
  buttons_ = Instantiate("shell/menus/scene_buttons");
  for (const auto& [id, game] : Tables().p_miniGame.Dict) {
    // Some games are panels, and have no scene.
    if (Assets().Load<Template>("scenes/" + game.sceneName)) AddButton(game.sceneName);
  }
}

void UISelectTest::OnClose() {
  UIBase::OnClose();
  if (buttons_) buttons_->Destroy();
}

void UISelectTest::AddButton(const std::string& sceneName) {
  const Ref<Node> button =
      buttons_->Require("canvas/templates/item")->Clone(buttons_->Require("canvas/buttons"));
  button->SetName(sceneName);
  button->Require<Text>("txt")->SetText(sceneName);
  button->Require<Button>()->onClick.Add(this, [this, sceneName] {
    // A tap while a change is under way is dropped, as two changes at once would both work on
    // loadedScene.
    if (!changeRoutine) changeRoutine = StartRoutine(*this, ChangeScene(sceneName));
  });
}

// The name is taken by value so that the routine owns it across its waits, whatever happens to the
// button's copy.
Routine UISelectTest::ChangeScene(std::string name) {
  if (!loadedScene.empty()) {
    const auto unloading = Scenes().Unload(loadedScene);
    while (!unloading->isDone) co_await NextFrame{};
  }
  const auto loading = Scenes().Load(name, LoadMode::Additive);
  while (!loading->isDone) co_await NextFrame{};
  // Recorded only once loading is done, so the next change unloads a scene that is really there.
  loadedScene = name;

  co_await NextFrame{};
  Events().Dispatch<EGameEvent::UPDATE_BASECAMERA_STATE>(false);
  Events().Dispatch<EGameEvent::UPDATE_UICAMERA_STATE>(false);
}

}  // namespace kiru
