/*
 * Declares the command-line options and binds them to the fields of Options, which CLI11 fills
 * during parsing. The size goes through ReadSize, as one text sets two fields.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <sstream>

namespace kiru {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

void ReadSize(const std::string& text, Options& options) {
  std::istringstream in(text);
  char by = 0;
  in >> options.width >> by >> options.height;
  const auto fits = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
  // Reading must stop exactly at the end of the text: 1280x720 passes, 1280x720px leaves letters
  // over and 1280x has no height. Both limits are allowed, so 64x8192 passes and 63x720 does not.
  if (in.fail() || !in.eof() || by != 'x' || !fits(options.width) || !fits(options.height)) {
    throw CLI::ValidationError("--size", "expected a size in pixels such as 1280x720, not \"" + text + "\"");
  }
}

}  // namespace

void DeclareOptions(CLI::App& commandLine, Options& options) {
  commandLine.add_option("--data-dir", options.dataDir, "Keep saves in this folder")->type_name("DIR");
  commandLine.add_option("--lang", options.lang, "Use this language, such as en or zh_CN")
      ->type_name("LOCALE");
  commandLine
      .add_option_function<std::string>(
          "--size", [&options](const std::string& text) { ReadSize(text, options); }, "The window's size")
      ->type_name("WxH");
  commandLine.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  commandLine.add_option("--settings", options.settings, "Read settings from this JSON file")
      ->type_name("FILE")
      ->check(CLI::ExistingFile.description(""));
}

}  // namespace kiru
