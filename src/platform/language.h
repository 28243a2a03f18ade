#pragma once

#include <string_view>

namespace kiru {

// `Chinese` is a locale that says neither which script nor which region: plain "zh".
enum class SystemLanguage { English, Chinese, ChineseSimplified, ChineseTraditional, Other };

// Reads POSIX and BCP 47 spellings alike: "zh_CN.UTF-8", "zh-Hant-HK", "en".
SystemLanguage LanguageOfLocale(std::string_view locale);

// True for all three kinds of Chinese.
constexpr bool IsAnyChinese(SystemLanguage language) {
  return language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified ||
         language == SystemLanguage::ChineseTraditional;
}

}  // namespace kiru
