#pragma once

namespace kiru {

// A row of the kiruUnit table that the code relies on. Give each one where it is used, with its number in
// braces: `constexpr UnitId kBall{18084};`, or `UnitId{18084}` in a list. The content check looks for those,
// and fails the build when no content pins the number (`id:` of a thing or a placement). It reads as its
// number.
struct UnitId {
  constexpr explicit UnitId(int id) : value(id) {}
  constexpr operator int() const { return value; }

  int value;
};

}  // namespace kiru
