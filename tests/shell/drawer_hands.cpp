/*
 * Turns the drawer gestures of a child into finger events for the tests. The helpers look the HUD
 * up afresh on each use, so it must be on the screen. Those that end a gesture also wait, so that
 * the caller finds the drawer settled; LiftFromDrawer leaves its finger down for the caller to
 * lift.
 */
#include "shell/drawer_hands.h"

#include "engine/core/screen.h"
#include "engine/ui/ui_rect.h"
#include "interact/model/kiru_unit.h"
#include "shell/hud/ui_kiru_interact.h"

namespace kiru {
namespace {

constexpr float kSlideSeconds = 0.6f;
constexpr float kLandingSeconds = 1.5f;
constexpr float kLiftPixels = 30;

const std::vector<Ref<KiruRoleItem>>& Items() { return UIKiruInteract::Find()->Drawer().Items(); }

}  // namespace

void SwitchDrawer(Driver& driver) {
  driver.Tap("b/btn_switch");
  driver.Wait(kSlideSeconds);
}

std::vector<std::string> RolesInDrawer() {
  std::vector<std::string> names;
  for (const Ref<KiruRoleItem>& item : Items()) names.push_back(item->Role().KiruUnitCfg().unitName);
  return names;
}

Ref<IKiruUnit> MiddleRoleOfDrawer() {
  const float middle = UIKiruInteract::Find()->GetNode().Position().x;
  const auto distance = [&](const Ref<KiruRoleItem>& item) { return std::abs(item->WorldX() - middle); };
  // The drawer must hold at least one role, since the result is dereferenced unchecked.
  return (*std::ranges::min_element(Items(), {}, distance))->Role();
}

void LiftFromDrawer(Driver& driver, int finger, const IKiruUnit& role) {
  // A role in the drawer hangs two levels below its slot, so this holds only while it is in there.
  const Pixel grip = Target(role.TrsKiru()->Parent()->Parent()).Aim();
  driver.Down(finger, grip);
  driver.Move(finger, Pixel{grip.x, grip.y - kLiftPixels});
}

void PullFromDrawer(Driver& driver, const IKiruUnit& role, const Target& to) {
  LiftFromDrawer(driver, 0, role);
  driver.Glide(0, to);
  driver.Up(0);
  driver.Wait(kLandingSeconds);
}

void PutIntoDrawer(Driver& driver, const IKiruUnit& role, int finger) {
  driver.Down(finger, role.TrsKiru()->Require("bodyRoot/body/body"));
  driver.Glide(finger, Pixel::FromScreen({Screen().Size().x / 2, 100}));
  driver.Up(finger);
  driver.Wait(kSlideSeconds);
}

}  // namespace kiru
