#pragma once

#include <string_view>

#include "drive/driver.h"

// Walks the avatar about the town as a child does, with one finger on the joystick. The map must be showing.
// Points are in the map's own space. A rating prompt in the way is put off first.
// A walk that does not arrive throws.
namespace kiru {

Vec2 AvatarPosition();

// Goes round what is solid, and keeps clear of doors and trees.
void WalkTo(Driver& driver, Vec2 goal);
// Walks into the door "1" to "9", and waits until the cover has gone.
void WalkIntoHouse(Driver& driver, std::string_view house);
// Straight ahead, whatever is in the way.
void PushJoystick(Driver& driver, Vec2 direction, float seconds);

}  // namespace kiru
