#pragma once

#include <string>
#include <vector>

#include "drive/driver.h"

// What a child does with the HUD's drawer. Roles are named by their unit row's unitName.
namespace kiru {

class IKiruUnit;

// Taps the switch and waits out the slide.
void SwitchDrawer(Driver& driver);
// In slot order.
std::vector<std::string> RolesInDrawer();
// The one nearest to the middle of the screen.
Ref<IKiruUnit> MiddleRoleOfDrawer();
// Brings a finger down on the role's slot and moves it straight up, far enough to lift it out.
void LiftFromDrawer(Driver& driver, int finger, const IKiruUnit& role);
// Lifts it out, lets go there, and waits for it to land.
void PullFromDrawer(Driver& driver, const IKiruUnit& role, const Target& to);
// Drags a role of the venue by its body into the open drawer.
void PutIntoDrawer(Driver& driver, const IKiruUnit& role, int finger = 0);

}  // namespace kiru
