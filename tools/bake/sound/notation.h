#pragma once

#include <optional>
#include <string_view>

namespace kiru::bake {

// The MIDI key of a note such as "C4" (middle C), "F#5" or "Bb3".
std::optional<int> NoteKey(std::string_view name);

// General MIDI's key for a drum, and its program (counted from 0) for an instrument.
std::optional<int> DrumKey(std::string_view name);
std::optional<int> InstrumentProgram(std::string_view name);

}  // namespace kiru::bake
