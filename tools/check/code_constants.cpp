/*
 * Scans source text for sound and unit numbers written as constants, and reports those without a
 * table row. ForEachConstant finds the numbers, and the two callbacks look them up.
 */
#include <fstream>
#include <regex>

#include "check/checks.h"
#include "framework/data/data_manager.h"

namespace kiru::check {
namespace {

// Calls `visit(number, where)` for each `Type name{number}` and `Type{number}` in the sources.
template <class Visit>
void ForEachConstant(const std::filesystem::path& code, const std::string& type, Visit visit) {
  // `SoundId click{12}` and `SoundId{12}` both give 12, while `SoundId{0}` is passed over. At most
  // nine digits match, so std::stoi below can't overflow. Lines are matched one at a time, so a
  // constant split over two is not seen.
  const std::regex constant("\\b" + type + R"( ?\w*\{([1-9]\d{0,8})\})");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(code)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path());
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
      // A plain search spares most lines the much slower regex.
      if (line.find(type) == std::string::npos) continue;
      for (std::sregex_iterator match(line.begin(), line.end(), constant), end; match != end; ++match) {
        visit(std::stoi(match->str(1)), fmt::format("{}:{}", entry.path().string(), number));
      }
    }
  }
}

}  // namespace

void CheckCodeConstants(const std::filesystem::path& code, Findings& findings) {
  ForEachConstant(code, "SoundId", [&](int id, const std::string& where) {
    if (!Tables().p_kiruAudio.Dict.Find(id))
      findings.Add(fmt::format("{}: no sounds: entry has the id {}", where, id));
  });
  ForEachConstant(code, "UnitId", [&](int id, const std::string& where) {
    if (!Tables().p_kiruUnit.Dict.Find(id))
      findings.Add(fmt::format("{}: no thing has the unit id {}: pin it with `id: {}`", where, id, id));
  });
}

}  // namespace kiru::check
