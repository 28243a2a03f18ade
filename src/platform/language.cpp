/*
 * Sorts a locale name into the few languages the game tells apart. The name is cut into lower-case
 * subtags; the first decides the language, and for Chinese the subtags are then searched from left
 * to right for a script or region.
 */
#include "platform/language.h"

#include <cctype>
#include <string>
#include <vector>

namespace kiru {
namespace {

// "zh_CN.UTF-8" gives {"zh", "cn"}.
std::vector<std::string> Subtags(std::string_view locale) {
  // One empty subtag to begin with keeps front() valid for an empty locale, which ends up as
  // Other.
  std::vector<std::string> subtags(1);
  for (const unsigned char c : locale.substr(0, locale.find_first_of(".@"))) {
    if (c == '_' || c == '-') {
      subtags.emplace_back();
    } else {
      subtags.back() += static_cast<char>(std::tolower(c));
    }
  }
  return subtags;
}

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
  const std::vector<std::string> subtags = Subtags(locale);
  if (subtags.front() == "en") return SystemLanguage::English;
  if (subtags.front() != "zh") return SystemLanguage::Other;

  // A script comes before a region and so overrules it: zh-Hans-HK is Simplified.
  for (const std::string& subtag : subtags) {
    // The first match wins: zh-Hant-CN stops at "hant", while zh_SG has no script and is settled
    // by its region.
    if (subtag == "hans" || subtag == "cn" || subtag == "sg") return SystemLanguage::ChineseSimplified;
    if (subtag == "hant" || subtag == "tw" || subtag == "hk" || subtag == "mo") {
      return SystemLanguage::ChineseTraditional;
    }
  }
  return SystemLanguage::Chinese;
}

}  // namespace kiru
