/*
 * Command-line entry: mounts the pack in an engine, runs the checks and prints the findings to
 * stderr. It exits with 2 on wrong usage, 1 on mistakes or an exception, and 0 otherwise.
 */
#include <fmt/core.h>

#include "check/checks.h"
#include "engine/core/log.h"
#include "engine/engine.h"

int main(int argc, char** argv) {
  using namespace kiru;
  if (argc < 2 || argc > 3) {
    fmt::print(
        stderr,
        "Loads a pack the way the game does, and names its mistakes.\nUsage: kiru-check PACK [SOURCES]\n");
    return 2;
  }
  try {
    const Engine engine({.pack = Pack(argv[1])});
    const check::Findings findings = check::CheckContent(argc == 3 ? argv[2] : "");
    for (const std::string& finding : findings.All()) fmt::print(stderr, "{}\n", finding);
    // TakeFailures() must come back empty too, even when there are no findings.
    return findings.All().empty() && TakeFailures().empty() ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
