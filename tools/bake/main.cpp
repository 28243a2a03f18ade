/*
 * Parses the command line, then either paints a contact sheet of drawings or bakes content folders
 * into a pack. For a pack, the sources are gathered once and serve both the bake and the optional
 * depfile. An exception from either path ends as a message on stderr and exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "bake/baker.h"
#include "bake/files.h"
#include "bake/preview.h"

namespace {

using namespace kiru::bake;
using std::filesystem::path;

std::string EscapedForMake(const path& file) {
  std::string escaped;
  for (const char c : std::filesystem::absolute(file).string()) {
    if (c == ' ' || c == '#') escaped += '\\';
    if (c == '$') escaped += '$';
    escaped += c;
  }
  return escaped;
}

void WriteDepfile(const path& depfile, const path& pack, const Sources& sources) {
  std::string rule = EscapedForMake(pack) + ":";
  for (const path& file : sources.everything) rule += " \\\n " + EscapedForMake(file);
  WriteFileAtomically(depfile, rule + "\n");
}

}  // namespace

// Setting text loads the system's font configuration, which is never freed. Without this the sanitizer build
// would stop at the first drawing with a word in it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libpango"; }

int main(int argc, char** argv) {
  std::vector<path> inputs;
  path pack, cache, depfile, sheet;
  bool eachPart = false;

  CLI::App app{"Bakes content folders into the pack that the game loads."};
  app.add_option("inputs", inputs, "Content folders, or the drawings to preview")
      ->required()
      ->check(CLI::ExistingPath);
  CLI::Option_group* mode = app.add_option_group("What to make");
  mode->add_option("-o,--output", pack, "The pack");
  CLI::Option* preview = mode->add_option("--preview", sheet, "A contact sheet of drawings, as a PNG");
  // Exactly one of the two must be given, so once parsing succeeds without a preview, the pack was
  // named.
  mode->require_option(1);
  app.add_flag("--parts", eachPart, "Preview each part by itself")->needs(preview);
  app.add_option("--cache", cache, "Where to keep finished work; by default beside the pack")
      ->envname("KIRU_BAKE_CACHE");
  app.add_option("--depfile", depfile, "Lists what the pack was made from, for the build system");
  CLI11_PARSE(app, argc, argv);

  try {
    if (*preview) {
      WritePreview(sheet, inputs, eachPart ? PreviewStyle::EachPart : PreviewStyle::Assembled);
      return 0;
    }
    const Sources sources(inputs);
    // With the pack at "out/game.pack" and no cache given, finished work goes to "out/bake-cache".
    Bake(sources, Cache(cache.empty() ? pack.parent_path() / "bake-cache" : cache)).Write(pack);
    // Comes last, so a bake that throws leaves no new depfile behind.
    if (!depfile.empty()) WriteDepfile(depfile, pack, sources);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
