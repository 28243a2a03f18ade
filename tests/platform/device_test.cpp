/*
 * Checks how a locale name is turned into a language, and how a stored preference is read from a
 * file in the data folder. Both work from tables of cases, and each failure prints the input that
 * caused it.
 */
#include "platform/device.h"

#include <gtest/gtest.h>

#include <fstream>

#include "drive/temp_folder.h"

namespace kiru {
namespace {

TEST(Language, TellsTheThreeKindsOfChineseApart) {
  using enum SystemLanguage;
  // The script or the region decides between the two kinds, and a bare zh stays plain Chinese. An
  // encoding after the dot is ignored, HK alone does not make English Chinese, and zhx shows that
  // matching the first two letters is not enough.
  const std::pair<const char*, SystemLanguage> cases[] = {{"zh_CN.UTF-8", ChineseSimplified},
                                                          {"zh-Hans-HK", ChineseSimplified},
                                                          {"zh_TW", ChineseTraditional},
                                                          {"zh-hant", ChineseTraditional},
                                                          {"zh", Chinese},
                                                          {"zh.UTF-8", Chinese},
                                                          {"en_HK", English},
                                                          {"zhx", Other},
                                                          {"de_DE@euro", Other},
                                                          {"", Other}};
  for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

TEST(Device, APreferenceFallsBackUnlessTheFileHoldsANumberForIt) {
  const TempFolder folder;
  Device device;
  device.SetDataFolder(folder.Path());
  // No file has been written yet, so the fallback of 1 comes back.
  EXPECT_EQ(device.Preference("speed", 1), 1);

  const std::pair<const char*, float> cases[] = {{R"({"speed": 2.5})", 2.5f},
                                                 {R"({"speed": "fast"})", 1},
                                                 {R"({"other": 3})", 1},
                                                 {"[4]", 1},
                                                 {"{\"sp", 1},
                                                 // Beyond what a float holds: no speed the game could use.
                                                 {R"({"speed": 1e39})", 1},
                                                 {R"({"speed": -1e300})", 1},
                                                 {R"({"speed": 3.4e38})", 3.4e38f}};
  for (const auto& [text, value] : cases) {
    // The stream is a temporary, closed at the end of this statement, so the text is on file
    // before it is read. One device serves all the cases, so a value remembered from an earlier
    // file would fail the next.
    std::ofstream(folder.Path() / "preferences.json") << text;
    EXPECT_EQ(device.Preference("speed", 1), value) << text;
  }
}

}  // namespace
}  // namespace kiru
