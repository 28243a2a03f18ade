/*
 * Checks that audio rows name sounds in the pack, and that localized rows lead to audio rows.
 */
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
  // Both languages are required, so 0 doesn't pass as none. A bad `cn` ends the row before `en` is
  // looked at.
  ForEachRow(tables.p_localizationAudio, findings, [&](const localizationAudioItem& row, WrittenRow at) {
    ExpectRow(tables.p_kiruAudio, row.cn.value, at["cn"]);
    ExpectRow(tables.p_kiruAudio, row.en.value, at["en"]);
  });
}

}  // namespace kiru::check
