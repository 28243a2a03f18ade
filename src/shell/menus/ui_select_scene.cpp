/*
 * Runs the character menu as a panel: each showing starts a routine that makes one RoleItem per
 * child of "select", marks the panel ready and then loops, one step a frame. The touch handlers do
 * not reach the characters directly. They record the drag in ifDrag and draggingData, from which
 * the routine sends hover events, while a lift without a drag sends the click event at once.
 * OnShow and OnClose must stay paired, since one adds the event listener and starts the routine
 * and the other undoes both.
 */
#include "shell/menus/ui_select_scene.h"

#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_rect.h"
#include "framework/audio/audio_module.h"
#include "framework/events/game_event_dispatcher.h"
#include "framework/panels/gui_module.h"
#include "framework/ui/uui_event_mult_listener.h"
#include "services/analytics/analytics_module.h"
#include "services/prompts/rating_prompt.h"

namespace kiru {
namespace {

constexpr SoundId SELECT_SCENE_BGM{11010};
constexpr std::array BallDefPos{Vec2(-812, -141), Vec2(-299, -410), Vec2(253, -391), Vec2(851, -157)};

void BtnGameHandle() {
  Analytics().LogBtnMinigameClickTimes();
  Gui().ShowPanel(UIPanelID::AllGames);
}

}  // namespace

void UISelectScene::OnInit() {
  Node& root = GetNode();
  btn_gametarget = root.Require("tl/btn_game/target");
  ListenToTouch(root.Require("touch"));
  UUIEventMultListener::Get(root.Require("tl/btn_game"))->OnClick.Add(this, [] { BtnGameHandle(); });
  UUIEventMultListener::Get(root.Require("ball"))->OnClick.Add(this, [] { RoutineUtils::OpenReviewPage(); });
  root.Require<UiRect>("ball")->SetAnchoredPosition(Random().Pick(BallDefPos));
}

void UISelectScene::OnShow(const PanelArgs& args) {
  UIBase::OnShow(args);
  Audio().PlayBgm(SELECT_SCENE_BGM);
  Events().AddEventListener<EGameEvent::UPDATE_SELECTSCNE_PANEL_STATE>(
      this, &UISelectScene::UpdatePanelStateHandle);
  // Must come before the start of the routine, whose first step already sets kReady. Set
  // afterwards, it would undo that and every touch would be ignored.
  process = kMakingItems;
  WinRoutine = StartRoutine(*this, AnimRoutine());
}

void UISelectScene::OnClose() {
  UIBase::OnClose();
  Events().RemoveEventListener<EGameEvent::UPDATE_SELECTSCNE_PANEL_STATE>(
      this, &UISelectScene::UpdatePanelStateHandle);
  WinRoutine.Stop();
  Roles.clear();
  // A drag cut short by closing must not go on sending hovers in the next showing.
  ifDrag = false;
  draggingData.reset();
}

// Touches count only once the characters are there.
void UISelectScene::ListenToTouch(Ref<Node> go_touch) {
  // Wraps a handler so that readiness is tested at each touch, not when the listener is added,
  // which happens before there are any characters.
  const auto whenReady = [this](auto handler) {
    return [this, handler](Ref<Node>, const PointerEvent& event) {
      if (process == kReady) handler(event);
    };
  };
  const auto follow = [this](const PointerEvent& event) { draggingData = event; };
  UUIEventMultListener& touch = *UUIEventMultListener::Get(go_touch);
  touch.OnDownWithData.Add(this, whenReady([this](const PointerEvent&) { ifDrag = false; }));
  touch.OnBeginDragWithData.Add(this, whenReady([this, follow](const PointerEvent& event) {
                                  ifDrag = true;
                                  follow(event);
                                }));
  touch.OnDragWithData.Add(this, whenReady(follow));
  touch.OnDragEndWithData.Add(this, whenReady(follow));
  touch.OnUpWithData.Add(this, whenReady([this](const PointerEvent& event) {
                           // Down then up is a click. Down, drag, up gives hovers only, because
                           // the drag has set ifDrag by then.
                           if (!ifDrag) Events().Dispatch<QTRGameEvent::CLICK_ROLE_ITEM>(event);
                           ifDrag = false;
                           draggingData.reset();
                         }));
}

void UISelectScene::UpdatePanelStateHandle(bool shown) {
  GetNode().SetActive(shown);
  if (shown) Audio().PlayBgm(SELECT_SCENE_BGM);
}

// The characters are made in its first step, which runs inside the showing.
Routine UISelectScene::AnimRoutine() {
  Roles.clear();
  for (const Ref<Node>& child : GetNode().Require("select")->Children()) {
    // The size before the push is the new item's index, so the first child gets 0, the second 1,
    // and so on.
    Roles.push_back(Create<RoleItem>(*child, Roles.size()));
  }
  process = kReady;
  while (true) {
    co_await NextFrame{};
    // At most one hover goes out per frame, however many drag events came in. A finger held still
    // in a drag keeps sending its last position.
    if (ifDrag && draggingData) Events().Dispatch<QTRGameEvent::HOVER_ROLE_ITEM>(*draggingData);
  }
}

}  // namespace kiru
