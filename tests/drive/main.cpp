/*
 * Runs one script against one Driver and turns the outcome into an exit status. The options write
 * straight into the driver's fields, which is why parsing comes before the first command can
 * launch the app.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "drive/driver.h"
#include "drive/script.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "platform/host.h"

int main(int argc, char** argv) {
  using namespace kiru;
  host::GiveBackLargeBlocks();  // as the game does
  // The work sits in a lambda so that the driver is destroyed before the check for leaks below.
  const int status = [&] {
    try {
      Driver driver;
      std::string scriptFile;
      CLI::App commandLine("Plays Kiru with no window, by a script of one command a line.", "kiru-drive");
      commandLine.add_option("SCRIPT", scriptFile, "Standard input if left out")->check(CLI::ExistingFile);
      DeclareOptions(commandLine, driver.options);
      commandLine.add_option("--seed", driver.options.seed, "Seeds the game and the monkey")->type_name("N");
      commandLine.add_option("--pack", driver.packName, "Another pack, such as kiru-test.pack")
          ->type_name("FILE");
      commandLine.add_flag("--unruly-ads", driver.unrulyAds, "Play with an ad network that misbehaves");
      commandLine.footer(ScriptHelp());
      // On a bad option or a call for help this macro returns from the lambda, not from main, so
      // the leak check still runs.
      CLI11_PARSE(commandLine, argc, argv);

      std::ifstream file(scriptFile);
      if (!scriptFile.empty() && !file) Fail("cannot read {}", scriptFile);
      RunScript(driver, scriptFile.empty() ? std::cin : file);
      // Quits before the failures are counted, so that those reported while closing down count
      // too.
      driver.Quit();
      if (!TakeFailures().empty()) Fail("failures were reported");
      return EXIT_SUCCESS;
    } catch (const std::exception& error) {
      fmt::print(stderr, "kiru-drive: {}\n", error.what());
      return EXIT_FAILURE;
    }
  }();
  host::CheckForLeaksNow();
  return status;
}
