/*
 * Runs the HUD shown over a venue: it builds the role drawer and its switch, turns button clicks
 * into panel and scene changes, and puts a scene's recorded roles back in place. OnInit builds the
 * parts and subscribes to events, and OnShow then starts the interact manager and fills the
 * drawer. When a scene has loaded, its records pull roles out of that drawer and into the scene.
 * Going back to the town runs through an interstitial and a fake load, and much of it reaches the
 * town, and this HUD again, as events.
 */
#include "shell/hud/ui_kiru_interact.h"

#include "framework/app/app_handle.h"
#include "framework/audio/audio_module.h"
#include "framework/events/game_event_dispatcher.h"
#include "framework/panels/gui_module.h"
#include "framework/ui/uui_event_mult_listener.h"
#include "holders/kiru_holder_decorator.h"
#include "interact/catchers/kiru_dropper_catcher_base.h"
#include "interact/kiru_interact_manager.h"
#include "minigames/frame/mini_game_manager.h"
#include "services/analytics/analytics_module.h"
#include "services/prompts/rating_prompt.h"
#include "shell/ui_loading.h"

namespace kiru {
namespace {

// Compared for equality with the count of scene loads, so the prompt is asked for at the second
// load and not at later ones.
constexpr int kRatingPromptVisit = 2;
constexpr SoundId kPanelOpens{11010};
constexpr SoundId kPanelCloses{11011};

// No other line may start while this one is spoken.
void SpeakFirstEntryLine(int line) {
  if (AppHost().HasSpoken(line)) return;
  const auto setVoiceGate = [](bool open) {
    Events().Dispatch<EGameEvent::GAME_AUDIO_EVENT_CHECK_STATE>(open);
  };
  Events().Dispatch<EGameEvent::GAME_COMMON_AUDIO_EVENT_WITH_FINISHHANDLE>(
      {line, [=] { setVoiceGate(true); }});
  // A line that did not start would never open the gate again.
  if (AppHost().HasSpoken(line)) setVoiceGate(false);
}

// Tells whether a recorded place can still be filled. A holder or catcher must exist in the scene
// and carry the matching decorator; a unit of the right index but the wrong kind does not count.
bool HasContainer(const AbsKiruScene& scene, const DSceneRolePos& place) {
  const Ref<IKiruUnit> container = scene.FindUnit(place.ContainerIndex);
  switch (place.StoreType) {
    case ERoleStoreType::Holder:
      return container && container->GetTargetBehaviourDecorator<KiruHolderDecorator>();
    case ERoleStoreType::DropperCatcher:
      return container && container->GetTargetBehaviourDecorator<KiruDropperCatcherBehaviourDecoratorBase>();
    default:
      return true;  // It needs none.
  }
}

}  // namespace

Ref<UIKiruInteract> UIKiruInteract::Find() {
  return Gui().GetExistedPanel<UIKiruInteract>(UIPanelID::KiruInteract);
}

void UIKiruInteract::OnInit() {
  Node& root = GetNode();
  // The switch comes first because the drawer keeps a reference to it. OnDispose lets them go in
  // the opposite order.
  switch_ = Create<DrawerSwitch>(*root.Require("b"));
  drawer_ = Create<RoleDrawer>(*this, *root.Require("b"), *switch_);
  btn_gametarget = root.Require("tr/btn_game/target");

  UUIEventMultListener::Get(root.Require("tl/btn_back"))
      ->OnClick.Add(this, &UIKiruInteract::BtnBackClickHandle);
  UUIEventMultListener::Get(root.Require("tr/btn_game"))->OnClick.Add(this, &UIKiruInteract::BtnGameHandle);
  UUIEventMultListener::Get(root.Require("b/btn_switch"))
      ->OnClick.Add(switch_.get(), &DrawerSwitch::BtnSwitchHandle);
  AddEvent();
}

void UIKiruInteract::OnShow(const PanelArgs& args) {
  UIBase::OnShow(args);
  Interact().Init();
  drawer_->InitRoles();
  Events().Dispatch<EGameEvent::UPDATE_KIRUROOT_STATE>(true);
  // Follows InitRoles, which shows the roles; the other way round the row could be left visible
  // under a closed drawer.
  GetNode().Require("b/roles")->SetActive(false);
}

void UIKiruInteract::OnDispose() {
  // The roles go back to the pool while the drawer still exists to return them.
  drawer_->Dispose();
  drawer_.reset();
  switch_.reset();
}

void UIKiruInteract::AddEvent() {
  using enum EGameEvent;
  GameEventDispatcher& events = Events();
  events.AddEventListener<ON_SCENE_LOAD_FINISH>(this, &UIKiruInteract::OnSceneLoadedHandle);
  events.AddEventListener<ON_SCENE_START_TO_HIDE>(this, &UIKiruInteract::HideRolePanel);
  events.AddEventListener<FORCE_TO_HIDE_ROLE_PANEL>(this, &UIKiruInteract::ForceToHideRolePanelHandle);
  events.AddEventListener<UPDATE_MAIN_PANEL_STATE>(this, [this](bool shown) { GetNode().SetActive(shown); });
  // The flag says that the map is being shown, so the HUD takes its opposite.
  events.AddEventListener<QTRGameEvent::KIRUSCENE_TO_BIGMAP>(
      this, [this](bool toMap) { GetNode().SetActive(!toMap); });
  events.AddEventListener<UPDATE_ROLEPANEL_SWITCHBTN_STATE>(
      this, [this](bool valid) { switch_->ifBtnSwitchValid = valid; });
  events.AddEventListener<ROLE_PANEL_AUTO_HIDE_STATE>(
      this, [this](bool valid) { switch_->ifValidAutoHide = valid; });
}

// An open drawer is not enough: while the switch is moving, or neighbours still slide aside after
// a drop, this is false.
bool UIKiruInteract::IsReadyForRoles() const {
  return SwitchState() == ESwitchState::On && !switch_->IfSwitchAnimPlaying() &&
         drawer_->CanAcceptUserInput();
}

void UIKiruInteract::HideRolePanel() {
  if (SwitchState() == ESwitchState::On) SetSwitchState(ESwitchState::Off);
}

void UIKiruInteract::PanelStateChange(bool open) { Audio().PlaySound(open ? kPanelOpens : kPanelCloses); }

// Unlike HideRolePanel, this does not look at the switch's state first, and the scene is told to
// move down even if the drawer was shut.
void UIKiruInteract::ForceToHideRolePanelHandle() {
  switch_->ForceRolePanelHide();
  Events().Dispatch<EGameEvent::KIRUSCENE_MOVE_DOWN>();
}

// Not while the hub lies over the HUD, which a finger that came down before it opened could still click
// through; nor once a toy's or the hub's road into a game has begun, perhaps while the interstitial was
// pending.
bool UIKiruInteract::MayGoBack() {
  return !Gui().GetExistedPanel(UIPanelID::AllGames) && !MiniGameManager::Instance().IsBusy();
}

void UIKiruInteract::BtnBackClickHandle() {
  // Asked here so that a refused click requests no interstitial, and again in the callback because
  // a game may have begun in between.
  if (!MayGoBack()) return;
  adRoutine.Start(*this, [this] {
    if (MayGoBack()) BackToBigmap();
  });
}

void UIKiruInteract::BackToBigmap() {
  // May be empty. The reset event is sent regardless, but the analytics call below needs a scene
  // to name.
  const Ref<AbsKiruScene> scene = Interact().CurScene();
  Events().Dispatch<EGameEvent::RESET_CURRENT_SCENE_STATE>(scene);
  Events().Dispatch<EGameEvent::FORCE_TO_HIDE_ROLE_PANEL>();
  UILoading::FakeLoad([] {
    // The town's root must be active again before new townspeople are made under it.
    Events().Dispatch<BXGGameEvent::AWAKE_BIGMAP>();
    Events().Dispatch<BXGGameEvent::REGENERATE_NEW_NPC>();
    Events().Dispatch<QTRGameEvent::KIRUSCENE_TO_BIGMAP>(true);
  });
  if (scene) Analytics().ExitScene(scene->KiruSceneCfg().sceneName);
  // The load's callback sends the same event. Hearing it twice is harmless to the HUD, which just
  // sets itself inactive again.
  Events().Dispatch<QTRGameEvent::KIRUSCENE_TO_BIGMAP>(true);
}

void UIKiruInteract::BtnGameHandle() {
  Analytics().LogBtnMinigameClickTimes();
  Gui().ShowPanel(UIPanelID::AllGames);
}

// Takes its settings from the loaded scene's own row, so CurScene must already be the new scene
// when the event arrives.
void UIKiruInteract::OnSceneLoadedHandle() {
  const kiruSceneItem& row = CurScene().KiruSceneCfg();
  Analytics().EnterScene(row.sceneName);
  if (Interact().LoadSceneTimes() == kRatingPromptVisit) RoutineUtils::ShowHighPraise();
  Audio().PlayBgm(row.sceneBgmId);
  SpeakFirstEntryLine(row.firstEnterAudio);
  LoadCurSceneRoleOriginData(CurScene());
  // Set last, after the recorded roles have left the row.
  switch_->ifBtnSwitchValid = true;
}

// Records are never dropped, so a role that was put back in the drawer returns to its place too.
void UIKiruInteract::LoadCurSceneRoleOriginData(AbsKiruScene& scene) {
  for (const DSceneRolePos& place : scene.SceneRolePosDict.Values()) {
    // A role whose container is gone stays in the drawer, and its record is kept.
    if (!HasContainer(scene, place)) continue;
    // Empty when the role is not in the drawer, so one that is already out is not placed a second
    // time.
    if (const Ref<KiruRoleItem> item = drawer_->HaulOutRoleImmediately(place.RoleIndex)) {
      item->RestoreInScene(scene, place);
    }
  }
  // One sort after the loop covers all the restored roles.
  scene.ReOrder(0, true);
  // These roles were taken out by code and not by a finger, so none may stay marked as the one
  // being hauled.
  KiruRoleItem::Statics().CurHaulOutRole = nullptr;
}

}  // namespace kiru
