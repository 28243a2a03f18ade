/*
 * Turns the names of notes, drums and instruments into MIDI numbers. A note is worked out from its
 * letter, accidental and octave digit, while drums and instruments are looked up in fixed tables.
 * An unknown name gives an empty result, which leaves the error to the caller.
 */
#include "bake/sound/notation.h"

#include <map>

namespace kiru::bake {
namespace {

using Names = std::map<std::string_view, int>;

// clang-format off
const Names kInstruments = {
    {"piano", 0},      {"celesta", 8},    {"glockenspiel", 9}, {"music_box", 10},  {"vibraphone", 11},
    {"marimba", 12},   {"xylophone", 13}, {"chimes", 14},      {"organ", 16},      {"harmonica", 22},
    {"guitar", 24},    {"bass", 32},      {"pizzicato", 45},   {"harp", 46},       {"timpani", 47},
    {"choir", 52},     {"trumpet", 56},   {"trombone", 57},    {"tuba", 58},       {"clarinet", 71},
    {"flute", 73},     {"ocarina", 79},   {"banjo", 105},      {"kalimba", 108},   {"steel_drum", 114}};

const Names kDrums = {
    {"kick", 36},      {"stick", 37},      {"snare", 38},       {"hand_clap", 39},  {"hi_hat", 42},
    {"low_tom", 45},   {"crash", 49},      {"high_tom", 50},    {"tambourine", 54}, {"splash_cymbal", 55},
    {"cowbell", 56},   {"high_bongo", 60}, {"low_bongo", 61},   {"maracas", 70},    {"guiro", 74},
    {"claves", 75},    {"wood_block", 76}, {"triangle", 81},    {"jingle_bell", 83}};
// clang-format on

std::optional<int> Find(const Names& names, std::string_view name) {
  const auto found = names.find(name);
  return found == names.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

std::optional<int> NoteKey(std::string_view name) {
  // The spaces stand for the black keys, so a letter's position is its distance from C in
  // semitones: G is at 7.
  constexpr std::string_view kScale = "C D EF G A B";
  // A space has to be refused here, because the search in the scale would find it.
  if (name.size() < 2 || name.front() == ' ' || name.back() < '0' || name.back() > '8') return std::nullopt;
  const std::size_t letter = kScale.find(name.front());
  const std::string_view accidental = name.substr(1, name.size() - 2);
  if (letter == kScale.npos || !(accidental.empty() || accidental == "#" || accidental == "b"))
    return std::nullopt;
  // "C4" gives 12 * 5 + 0 = 60, and "Bb3" gives 12 * 4 + 11 - 1 = 58.
  return 12 * (name.back() - '0' + 1) + static_cast<int>(letter) + (accidental == "#") - (accidental == "b");
}

std::optional<int> DrumKey(std::string_view name) { return Find(kDrums, name); }

std::optional<int> InstrumentProgram(std::string_view name) { return Find(kInstruments, name); }

}  // namespace kiru::bake
