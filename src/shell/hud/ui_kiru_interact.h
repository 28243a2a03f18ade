#pragma once

#include "framework/panels/ui_base.h"
#include "roles/role_drawer.h"
#include "services/ads/interstitial_request.h"
#include "shell/hud/drawer_switch.h"
#include "shell/hud/role_drawer.h"

namespace kiru {

// The HUD over every venue: the way back to the town, the mini-games' button and the role drawer. It stays
// loaded for the run, and is only switched off for the map and the games.
class UIKiruInteract final : public UIBase, public IRoleDrawer {
 public:
  // Empty until the title has handed over.
  static Ref<UIKiruInteract> Find();

  void OnInit() override;
  // The first showing starts the toy box and fills the drawer.
  void OnShow(const PanelArgs& args) override;
  void OnDispose() override;

  bool IsReadyForRoles() const override;
  std::optional<Vec3> DrawerPointAt(Vec2 screenPos) const override {
    return drawer_->DrawerPointAt(screenPos);
  }
  void AddRoleAtPos(IKiruUnit& role, Vec3 position) override { drawer_->AddRoleAtPos(role, position); }
  void AddRoleAtPosImmediately(IKiruUnit& role, Vec3 position) override {
    drawer_->AddRoleAtPosImmediately(role, position);
  }

  ESwitchState SwitchState() const { return switch_->State(); }
  void SetSwitchState(ESwitchState state) { switch_->SetSwitchState(state); }
  bool IfSwitchAnimPlaying() const { return switch_->IfSwitchAnimPlaying(); }
  const RoleDrawer& Drawer() const { return *drawer_; }
  int GetCurRolesMaxOrder() const { return drawer_->GetCurRolesMaxOrder(); }

  // Slides the drawer shut, if it is open. The second is the same for callers that hold a handler.
  void HideRolePanel();
  void HideRolePanelHandle() { HideRolePanel(); }
  // Every re-layout sizes the drawer's content itself, so there is nothing left to fit.
  void FitContent() {}
  // Plays the sound for a panel's opening or closing.
  static void PanelStateChange(bool open);

  Ref<Node> btn_gametarget;  // Where won medals fly to.

 private:
  void AddEvent();
  static bool MayGoBack();
  void BtnBackClickHandle();
  void BackToBigmap();
  void BtnGameHandle();
  void ForceToHideRolePanelHandle();
  void OnSceneLoadedHandle();
  void LoadCurSceneRoleOriginData(AbsKiruScene& scene);

  Owned<DrawerSwitch> switch_;
  Owned<RoleDrawer> drawer_;
  InterstitialRequest adRoutine;
};

}  // namespace kiru
