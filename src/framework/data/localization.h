#pragma once

#include <string_view>

#include "framework/data/rows.h"

// The display language. It follows the system language, which is set before the first scene and never
// changes.
namespace kiru {

inline constexpr int kChineseLanguageId = 1001;
inline constexpr int kEnglishLanguageId = 1002;

// Chinese for Simplified and Traditional; English for everything else, plain Chinese included.
int LanguageID();
// Throws before the tables are loaded.
const localizationItem& LanguageInfoCfg();
// "cn" or "en".
inline std::string_view LanguageKey() { return LanguageInfoCfg().languageKey; }

// The column of a row that the language key names.
template <class Row>
const auto& Localized(const Row& row) {
  return LanguageKey() == "cn" ? row.cn : row.en;
}

}  // namespace kiru
