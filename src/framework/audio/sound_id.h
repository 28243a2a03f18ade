#pragma once

namespace kiru {

class Data;
struct ReadContext;

// A row of the kiruAudio table. Give each one a name where it is used, as a constexpr with its number in
// braces: the content check looks for those, and fails the build when a number has no row.
struct SoundId {
  constexpr SoundId() = default;
  constexpr explicit SoundId(int id) : value(id) {}
  bool operator==(const SoundId&) const = default;

  int value = -1;
};

// Has no row: as music, it is silence.
inline constexpr SoundId kNoSound;

void Read(const Data& data, const ReadContext&, SoundId& out);

}  // namespace kiru
