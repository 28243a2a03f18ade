/*
 * Turns a phrase of struck keys into the bytes of a one-track MIDI file, measures how long such a
 * file lasts, and renders one to stereo samples by running FluidSynth. WriteMidi collects its
 * messages sorted by tick, then writes them out with the gaps between them. MidiSeconds goes the
 * other way: MidiReader eats a view of the bytes from the front, and ScanTrack adds up the gaps of
 * a track. PlayMidi exchanges files with the synthesizer through a scratch folder that lives as
 * long as the call.
 */
#include "bake/sound/midi.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "bake/sound/programs.h"

namespace kiru::bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

constexpr int kNoteOff = 0x80;
constexpr int kNoteOn = 0x90;
constexpr int kProgramChange = 0xC0;
constexpr int kChannelPressure = 0xD0;
constexpr int kSystemExclusive = 0xF0;
constexpr int kMeta = 0xFF;
constexpr int kMetaEndOfTrack = 0x2F;
constexpr int kMetaTempo = 0x51;
constexpr int kDrumChannel = 9;
constexpr int kVelocity = 100;
constexpr int kDefaultQuarterMicroseconds = 500'000;
constexpr int kTicksAQuarter = 500;  // At the default tempo, a tick is then a millisecond.
// The track ends this long after its last event, 1.5 seconds at the default tempo, which leaves
// the notes time to decay.
constexpr int kRingOutTicks = 1500;

std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (const int value : values) bytes += static_cast<char>(value);
  return bytes;
}

// The highest byte comes first: 500 in two bytes is 0x01 0xF4. Bits above the given size are
// dropped.
std::string BigEndian(std::size_t value, int size) {
  std::string bytes;
  while (size-- > 0) bytes += static_cast<char>(value >> (8 * size));
  return bytes;
}

// Seven bits go in a byte, the highest group first, and a set top bit says that more follow: 1500
// becomes 0x8B 0x5C. The value must not be negative, as the loop would then stop after one byte.
std::string VariableLength(int value) {
  std::string bytes = Bytes({value & 0x7F});
  while ((value >>= 7) > 0) bytes.insert(0, Bytes({(value & 0x7F) | 0x80}));
  return bytes;
}

int Ticks(float seconds) { return static_cast<int>(std::lround(seconds * 1000)); }

class MidiReader {
 public:
  // Holds only a view, so the bytes must outlive the reader and all that it hands out.
  explicit MidiReader(std::string_view bytes) : bytes_(bytes) {}

  bool AtEnd() const { return bytes_.empty(); }

  std::string_view Take(std::size_t size) {
    // Without this check substr would quietly return fewer bytes than were asked for.
    if (size > bytes_.size()) throw std::runtime_error("a MIDI file ends too early");
    const std::string_view taken = bytes_.substr(0, size);
    bytes_.remove_prefix(size);
    return taken;
  }

  int Number(std::size_t size) {
    int value = 0;
    for (const char byte : Take(size)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
  }

  int VariableNumber() {
    for (int value = 0;;) {
      const int byte = Number(1);
      value = value << 7 | (byte & 0x7F);
      if (byte < 0x80) return value;
    }
  }

  // Skips the four-letter tag unchecked, then reads the length. The returned reader cannot run
  // past its chunk, and this one already stands behind it.
  MidiReader Chunk() {
    Take(4);
    return MidiReader(Take(Number(4)));
  }

 private:
  std::string_view bytes_;
};

// Returns the track's length in ticks, and notes the tempo if the track sets one.
int ScanTrack(MidiReader track, int& quarterMicroseconds) {
  int ticks = 0;
  // Kept from one event to the next, for messages that leave their status out.
  int status = 0;
  while (!track.AtEnd()) {
    ticks += track.VariableNumber();
    const int first = track.Number(1);
    if (first >= kSystemExclusive) {
      // Both kinds carry a length before their data, but only a meta event has a type byte before
      // that.
      const int type = first == kMeta ? track.Number(1) : 0;
      MidiReader data(track.Take(track.VariableNumber()));
      // The caller shares this variable among the tracks, so the last tempo read wins. The bytes
      // 07 A1 20 are 500000 microseconds.
      if (type == kMetaTempo) quarterMicroseconds = data.Number(3);
      continue;
    }
    // A message may leave its status out when it repeats the one before.
    const bool hasStatus = first >= kNoteOff;
    if (hasStatus) status = first & 0xF0;
    const int dataSize = status == kProgramChange || status == kChannelPressure ? 1 : 2;
    // With no status byte, `first` was itself the first byte of data, so one fewer is left to
    // skip.
    track.Take(hasStatus ? dataSize : dataSize - 1);
  }
  return ticks;
}

}  // namespace

std::string WriteMidi(const Notes& notes) {
  const bool drums = notes.program == Notes::kDrums;
  const int channel = drums ? kDrumChannel : 0;
  std::multimap<int, std::string> events;
  // Events of one tick keep the order they were added in, so the instrument is chosen before a
  // note at tick 0 sounds.
  events.emplace(0, Bytes({kProgramChange | channel, drums ? 0 : notes.program}));
  std::map<int, int> nextStrike;  // By key. A key is let go before it is struck again.
  // Goes from the last step to the first, so that a key's following strike is known when its end
  // is set.
  for (std::size_t step = notes.steps.size(); step-- > 0;) {
    const int start = Ticks(static_cast<float>(step) * notes.stepSeconds);
    for (const int key : notes.steps[step]) {
      int end = start + Ticks(notes.holdSeconds);
      // With steps of 0.1 s and a hold of 0.4 s, a key struck at steps 0 and 1 ends first at tick
      // 99 instead of 400. Otherwise the old note's release would cut off the new one.
      if (nextStrike.contains(key)) end = std::min(end, nextStrike[key] - 1);
      nextStrike[key] = start;
      events.emplace(start, Bytes({kNoteOn | channel, key, kVelocity}));
      events.emplace(end, Bytes({kNoteOff | channel, key, 0}));
    }
  }
  // The map is never empty here, thanks to the program change, so a phrase without steps still
  // gives a valid track.
  events.emplace(events.rbegin()->first + kRingOutTicks, Bytes({kMeta, kMetaEndOfTrack, 0}));

  std::string track;
  int now = 0;
  for (const auto& [tick, message] : events) {
    track += VariableLength(tick - now) + message;
    now = tick;
  }
  // Format 0, one track, and the ticks in a quarter. No tempo is written, so players use the
  // default.
  const std::string header = BigEndian(0, 2) + BigEndian(1, 2) + BigEndian(kTicksAQuarter, 2);
  return "MThd" + BigEndian(header.size(), 4) + header + "MTrk" + BigEndian(track.size(), 4) + track;
}

double MidiSeconds(std::string_view midi) {
  MidiReader file(midi);
  MidiReader header = file.Chunk();
  header.Take(4);
  const double ticksAQuarter = header.Number(2);
  int quarterMicroseconds = kDefaultQuarterMicroseconds;
  int ticks = 0;
  while (!file.AtEnd()) ticks = std::max(ticks, ScanTrack(file.Chunk(), quarterMicroseconds));
  // One note held for 0.4 s ends its track at tick 1900, which is 3.8 quarters, rounded to 4, or 2
  // seconds.
  return std::round(ticks / ticksAQuarter) * quarterMicroseconds / 1e6;
}

std::array<Samples, 2> PlayMidi(std::string_view midi, Reverb reverb) {
  // Given a wrong path FluidSynth would play silence and report success.
  if (!std::filesystem::exists(kSoundFont)) throw std::runtime_error(std::string(kSoundFont) + " is missing");
  const ScratchFolder scratch;
  // The MIDI file is written while this list is built, so it is there before the program starts.
  RunProgram({"fluidsynth", "-niq",
              "-f",         "/dev/null",
              "-C",         "0",
              "-R",         reverb == Reverb::On ? "1" : "0",  //
              "-o",         "synth.reverb.room-size=0.45",
              "-o",         "synth.dynamic-sample-loading=1",  //
              "-r",         std::to_string(kSampleRate),
              "-T",         "raw",
              "-O",         "float",
              "-F",         scratch.Path("out.raw"),
              kSoundFont,   scratch.Write("in.mid", midi)});
  const Samples interleaved = scratch.ReadSamples("out.raw");
  std::array<Samples, 2> channels;
  // The samples alternate between left and right, so even indexes go left.
  for (std::size_t i = 0; i < interleaved.size(); ++i) channels[i % 2].push_back(interleaved[i]);
  return channels;
}

}  // namespace kiru::bake
