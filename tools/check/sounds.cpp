#include <fstream>
#include <regex>

#include "check/checks.h"
#include "check/row_check.h"
#include "engine/assets/asset_library.h"

namespace kiru::check {

void CheckSounds(Findings& findings) {
  const DataManager& tables = Tables();
  ForEachRow(tables.p_kiruAudio, findings, [](const kiruAudioItem& row, WrittenRow at) {
    if (!Assets().GetPack().Find(PackKind::Sound, row.audioPath)) {
      at["audioPath"].Fail("there is no sound at '{}'", row.audioPath);
    }
  });
  ForEachRow(tables.p_localizationAudio, findings, [&](const localizationAudioItem& row, WrittenRow at) {
    ExpectRow(tables.p_kiruAudio, row.cn.value, at["cn"]);
    ExpectRow(tables.p_kiruAudio, row.en.value, at["en"]);
  });
}

void CheckSoundConstants(const std::filesystem::path& code, Findings& findings) {
  const std::regex constant(R"(\bSoundId ?\w*\{([1-9]\d{0,8})\})");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(code)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path());
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
      if (line.find("SoundId") == std::string::npos) continue;
      for (std::sregex_iterator match(line.begin(), line.end(), constant), end; match != end; ++match) {
        if (Tables().p_kiruAudio.Dict.Find(std::stoi(match->str(1)))) continue;
        findings.Add(fmt::format("{}:{}: no sounds: entry has the id {}", entry.path().string(), number,
                                 match->str(1)));
      }
    }
  }
}

}  // namespace kiru::check
