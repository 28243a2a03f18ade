/*
 * Turns lines of text into calls on a Driver. RunScript reads a line, RunLine splits it into
 * words, looks the first one up in kCommands, checks how many arguments follow and calls that
 * entry's function. The functions read their words through Arguments, by position. Whatever goes
 * wrong on the way is thrown, and RunScript throws it again with the line's number and text. The
 * same table feeds the help text, so an entry's usage string is both what the user reads and the
 * rule by which arguments are counted.
 */
#include "drive/script.h"

#include <charconv>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "drive/driver.h"
#include "engine/core/error.h"

namespace kiru {
namespace {

// The words after a command's name.
struct Arguments {
  // Reads a word as a number that is zero or more. The whole word has to be used up, so "12px"
  // fails, and so does "1.5" where an int is wanted. Numbers too large for the type, "inf" and
  // "nan" fail as well. The index is not checked here: Accepts has to have made sure that the word
  // is there.
  template <class Number>
  Number Amount(size_t i) const {
    const std::string& word = words[i];
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(value) || value < 0) {
      Fail("'{}' is not a number that will do here", word);
    }
    return value;
  }
  int Int(size_t i) const { return Amount<int>(i); }
  // The fallback is for a word that was left out. One that is there but is no number still fails.
  float Seconds(size_t i, float fallback = 0) const { return i < words.size() ? Amount<float>(i) : fallback; }
  std::string Text(size_t i) const { return i < words.size() ? words[i] : ""; }
  Target TargetAt(size_t i) const { return Target::Parse(words[i]); }
  bool OnOrOff(size_t i) const {
    if (words[i] != "on" && words[i] != "off") Fail("expected on or off, not '{}'", words[i]);
    return words[i] == "on";
  }

  std::vector<std::string> words;
};

void WriteText(const std::string& file, const std::string& text) {
  // The flush comes before the stream is tested, so that text still in the buffer cannot fail to
  // be written unnoticed. A file that does not open fails the same test.
  if (!(std::ofstream(file) << text << std::flush)) Fail("cannot write {}", file);
}

struct Command {
  std::string_view name;
  // One word for each argument, in brackets if it may be left out.
  std::string_view usage;
  std::string_view does;
  void (*run)(Driver&, const Arguments&);

  // Counts the arguments from the usage string: one more than its spaces, less one for each
  // bracket that may be left out. "TARGET TARGET [SECONDS]" has two spaces and one bracket, so it
  // takes two or three words. A usage must therefore have single spaces between its words and none
  // inside a word.
  bool Accepts(size_t count) const {
    const size_t most = usage.empty() ? 0 : std::ranges::count(usage, ' ') + 1;
    return count <= most && count >= most - std::ranges::count(usage, '[');
  }
};

// The positions that a function reads must agree with its usage. Optional words come last and are
// read with Seconds or Text, which put up with a missing word; the other readers do not. The
// functions capture nothing, as they are kept as plain function pointers.
const Command kCommands[] = {
    {"wait", "SECONDS", "step frames", [](Driver& driver, const Arguments& a) { driver.Wait(a.Seconds(0)); }},
    {"until", "TARGET [SECONDS]", "step until the node is active",
     [](Driver& driver, const Arguments& a) {
       driver.Until(a.Text(0), a.Seconds(1, Driver::kDefaultTimeout));
     }},
    {"down", "F TARGET", "put finger F down",
     [](Driver& driver, const Arguments& a) { driver.Down(a.Int(0), a.TargetAt(1)); }},
    {"move", "F TARGET", "move it, in one frame",
     [](Driver& driver, const Arguments& a) { driver.Move(a.Int(0), a.TargetAt(1)); }},
    {"up", "F", "lift it", [](Driver& driver, const Arguments& a) { driver.Up(a.Int(0)); }},
    {"tap", "TARGET", "touch and let go",
     [](Driver& driver, const Arguments& a) { driver.Tap(a.TargetAt(0)); }},
    {"drag", "TARGET TARGET [SECONDS]", "drag from one to the other",
     [](Driver& driver, const Arguments& a) {
       driver.Drag(a.TargetAt(0), a.TargetAt(1), a.Seconds(2, Driver::kDefaultDragSeconds));
     }},
    {"focus", "on|off", "come to the front, or go to the background",
     [](Driver& driver, const Arguments& a) { driver.Focus(a.OnOrOff(0)); }},
    {"map", "", "go to the town map", [](Driver& driver, const Arguments&) { driver.Map(); }},
    {"venue", "ID", "go into a venue", [](Driver& driver, const Arguments& a) { driver.Venue(a.Int(0)); }},
    {"look", "FRACTION", "point the venue's camera along its pan, from 0 (left) to 1 (right)",
     [](Driver& driver, const Arguments& a) { driver.Look(a.Amount<float>(0)); }},
    {"game", "ID", "start a mini-game", [](Driver& driver, const Arguments& a) { driver.Game(a.Int(0)); }},
    {"intro", "ID", "start a mini-game, and stop while its intro card shows",
     [](Driver& driver, const Arguments& a) { driver.Intro(a.Int(0)); }},
    {"show", "TEMPLATE [ANIMATION]", "one template alone on a plain ground",
     [](Driver& driver, const Arguments& a) { driver.Show(a.Text(0), a.Text(1)); }},
    {"shot", "FILE.png", "save the picture",
     [](Driver& driver, const Arguments& a) { driver.Shot(a.Text(0)); }},
    {"wardrobe", "PREFIX", "every role in every hat and outfit, on pages of pictures",
     [](Driver& driver, const Arguments& a) { driver.Wardrobe(a.Text(0)); }},
    {"dump", "FILE.json", "save the state",
     [](Driver& driver, const Arguments& a) { WriteText(a.Text(0), driver.Dump()); }},
    {"monkey", "FRAMES", "seeded random play with up to five fingers, and checks after it",
     [](Driver& driver, const Arguments& a) { driver.MonkeyAndCheck(a.Int(0)); }},
};

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  // A # starts a comment only where a word would start, so "a#b" stays one word. Skipping the
  // spaces first also ends the loop at trailing blanks, instead of adding an empty word.
  while ((in >> std::ws).good() && in.peek() != '#') {
    // A word in double quotes may hold spaces, and a backslash in it escapes a quote. Reading
    // fails if the line ends before the closing quote.
    if (!(in >> std::quoted(words.emplace_back()))) Fail("a quote is not closed");
  }
  return words;
}

void RunLine(Driver& driver, const std::string& line) {
  const std::vector<std::string> words = Words(line);
  if (words.empty()) return;
  const Command* command = std::ranges::find(kCommands, words.front(), &Command::name);
  if (command == std::end(kCommands)) Fail("there is no such command");
  // This has to come before the call, because most readers in Arguments index the words unchecked.
  // The command's own name is not counted.
  if (!command->Accepts(words.size() - 1)) Fail("expected {} {}", command->name, command->usage);
  command->run(driver, {{words.begin() + 1, words.end()}});
}

}  // namespace

void RunScript(Driver& driver, std::istream& script) {
  std::string line;
  // Blank lines and comments are counted too, so that the number is the one an editor shows.
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      RunLine(driver, line);
    } catch (const std::exception& error) {
      // Thrown from inside the handler, this leaves the loop, and the lines after it are not run.
      Fail("line {}: {}: {}", number, line, error.what());
    }
  }
}

std::string ScriptHelp() {
  std::string help = "Commands:\n";
  for (const Command& command : kCommands) {
    // Name and usage are padded together to 30 columns; a longer pair would run into its
    // description.
    help += fmt::format("  {:<30}{}\n", fmt::format("{} {}", command.name, command.usage), command.does);
  }
  return help +
         "\nA TARGET is X,Y in a screenshot, or the end of an active node's path, in double quotes if it has "
         "spaces.";
}

}  // namespace kiru
