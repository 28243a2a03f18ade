#pragma once

#include <iosfwd>
#include <string>

namespace kiru {

class Driver;

// Runs one command a line; blank lines and what follows a # are passed over. It stops at the first step that
// fails, and throws with that line's number.
void RunScript(Driver& driver, std::istream& script);

// The commands, one a line, for --help.
std::string ScriptHelp();

}  // namespace kiru
