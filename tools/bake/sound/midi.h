#pragma once

#include <array>
#include <string>
#include <string_view>

#include "bake/sound/recipe.h"
#include "bake/sound/samples.h"

namespace kiru::bake {

// The bytes of a standard MIDI file that plays the phrase.
std::string WriteMidi(const Notes& notes);

// The length of a standard MIDI file of one tempo, to the nearest quarter note.
double MidiSeconds(std::string_view midi);

enum class Reverb { Off, On };

// Plays a standard MIDI file on the General MIDI instruments until the last note has rung out: left, then
// right.
std::array<Samples, 2> PlayMidi(std::string_view midi, Reverb reverb);

}  // namespace kiru::bake
