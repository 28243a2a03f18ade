/*
 * Maps the system language to a row id of the localization table and fetches that row, on which
 * the choice of localised columns rests.
 */
#include "framework/data/localization.h"

#include "framework/data/data_manager.h"
#include "platform/device.h"

namespace kiru {

int LanguageID() {
  const SystemLanguage language = Global<Device>().Language();
  const bool chinese =
      language == SystemLanguage::ChineseSimplified || language == SystemLanguage::ChineseTraditional;
  return chinese ? kChineseLanguageId : kEnglishLanguageId;
}

const localizationItem& LanguageInfoCfg() {
  const localizationItem* row = Tables().GetLocalizationItemByID(LanguageID());
  // A missing row has to stop here, since callers get a reference and cannot test it for null.
  if (!row) Fail("the localization table has no row {}", LanguageID());
  return *row;
}

}  // namespace kiru
