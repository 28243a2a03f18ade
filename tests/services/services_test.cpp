/*
 * Runs the game against throwaway settings files and checks what it refuses, which addresses it
 * would open, how its prompts read and what it logs for analytics. Tests that need a running game
 * go through Boot, which writes the settings, launches, and swaps the browser's open hook for one
 * that appends to a shared list. They then tap buttons through Answer and compare that list, or
 * the text on the card, with what they expect. The list is not cleared between boots, so addresses
 * add up within one test. The parser tests need no game, and the pipe and analytics tests launch
 * an empty one and set the analytics file themselves.
 */
#include <sys/stat.h>

#include <fstream>

#include "drive/play_test.h"
#include "engine/core/error.h"
#include "engine/ui/text.h"
#include "framework/app/game_core.h"
#include "platform/address.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "services/analytics/analytics_module.h"
#include "services/prompts/get_new_version.h"
#include "services/prompts/my_alert.h"
#include "services/prompts/rating_prompt.h"

namespace kiru {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ServicesTest : public PlayTest {
 protected:
  void Boot(std::string_view settings) {
    options.settings = DataFolder() / "settings.json";
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before Launch.
    std::ofstream(options.settings) << settings;
    Launch();
    Global<Browser>().open = [this](const std::string& address) { opened.push_back(address); };
    Until("the main scene", [] { return static_cast<bool>(GameCore::Instance()); });
    Step(2);
  }
  void Answer(const std::string& button) {
    Wait(1);
    Tap("card/buttons/" + button);
    Step();
  }
  static std::string TextOf(std::string_view path) { return RequireActive(path)->Require<Text>()->GetText(); }

  std::vector<std::string> opened;
};

constexpr std::string_view kStores = R"({"storeAppId": "12", "platformID": "34",
    "storeAddress": "https://store.test/us/app/id", "androidStoreAddress": "market://details"})";

TEST(SettingsTest, AMistakeIsNamed) {
  // Each pair holds a faulty text and a fragment its refusal must contain. The first text breaks
  // off after a newline, which proves that lines are counted. The third differs from the known
  // bannerAdId in letter case alone, so names must match exactly.
  const std::pair<const char*, const char*> cases[] = {
      {"{\n\"bannerAdId\": }", "line 2"},
      {"[]", "one JSON object"},
      {R"({"bannerAdID": "x"})", "unknown setting \"bannerAdID\""},
      {R"({"storeAppId": 12})", "\"storeAppId\" must be a text"},
      {R"({"moreAppsAddress": "market://x"})", "http or https"},
      {R"({"privacyAddress": "file:///etc/passwd"})", "\"privacyAddress\" must be"},
  };
  for (const auto& [json, message] : cases) {
    EXPECT_THAT([json = json] { ParseSettings(json); }, testing::ThrowsMessage<Error>(HasSubstr(message)));
  }
}

// A publisher's file is quoted in a refusal only as far as a line can hold.
TEST(SettingsTest, AMistakeIsQuotedShort) {
  // Half a megabyte, 524288 characters, keeps these cases under the size limit so that the parser
  // itself has to refuse them. Only the last case, a valid 19-byte object followed by 1048576
  // spaces, is refused for its size.
  const std::string huge(1 << 19, 'k');
  const std::pair<std::string, std::string> cases[] = {
      {R"({")" + huge + R"(": "x"})", R"(unknown setting "kkkk)"},
      {R"({"bannerAdId": )" + huge + "}", "invalid literal"},
      {R"({"bannerAdId": )" + std::string(1 << 19, '9') + "}", "number overflow"},
      {R"({"bannerAdId": ")" + huge, "syntax error"},
      {std::string(100000, '['), "nested deeper than"},
      {R"({"bannerAdId": "x"})" + std::string(1 << 20, ' '), "larger than 1 MB"},
  };
  for (const auto& [json, message] : cases) {
    SCOPED_TRACE(message);
    try {
      ParseSettings(json);
      ADD_FAILURE() << "accepted";
    } catch (const Error& error) {
      EXPECT_THAT(error.what(), HasSubstr(message));
      EXPECT_LT(std::string_view(error.what()).size(), 200u);
    }
  }
}

// Neither the settings nor the analytics file can be a pipe that the start waits on for ever.
TEST_F(ServicesTest, APipeForAFileIsRefusedAtOnce) {
  // Opening a pipe normally blocks until something opens its other end, and nothing here ever
  // does. A regression would therefore show as a hang, not as a failed check.
  const std::string pipe = DataFolder() / "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
  EXPECT_THAT([&] { LoadSettings(pipe); }, testing::ThrowsMessage<Error>(HasSubstr("no regular file")));

  LaunchEmpty();
  Global<Settings>().analyticsFile = pipe;
  // A bad analytics file does not throw but is reported on stderr, so the capture has to begin
  // before Start.
  testing::internal::CaptureStderr();
  Analytics().Start();
  Wait(0.1f);
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              AllOf(HasSubstr("cannot write analytics"), HasSubstr("no regular file")));
  // Nothing is expected of this call except that it returns after the failed start.
  Analytics().EnterScene("gym");
}

TEST_F(ServicesTest, OnlyWebAndStoreAddressesAreOpened) {
  Boot("{}");
  // Just the last two get through. The scheme is matched whatever its case and the address is
  // passed on unchanged, while a bare scheme or any space or newline is refused.
  for (const char* address :
       {"", "file:///etc/passwd", "--help", "javascript:alert(1)", "https://", " http://a", "http://a b",
        "http://a\n", "HTTPS://a.test/?x=$(y)", "market://details?id=1"}) {
    OpenAddress(address);
  }
  EXPECT_THAT(opened, ElementsAre("HTTPS://a.test/?x=$(y)", "market://details?id=1"));
}

TEST_F(ServicesTest, TheSecondLaunchAsksForARatingAndWithNoStoreOpensNothing) {
  Boot("{}");
  EXPECT_FALSE(FindActive("alert"));
  // The language is set before the second boot, and the first boot's launch must still be
  // remembered for the prompt to appear.
  options.lang = "zh_CN";
  Boot("{}");
  EXPECT_EQ(TextOf("card/title"), "请给个好评吧");
  Answer("confirm");
  EXPECT_FALSE(FindActive("alert"));
  EXPECT_THAT(opened, IsEmpty());
}

TEST_F(ServicesTest, EachDialogKeepsItsOwnAnswer) {
  Boot(kStores);
  RoutineUtils::ShowHighPraise();
  Answer("postpone");
  EXPECT_THAT(opened, IsEmpty());

  RoutineUtils::ShowHighPraise();
  for (const int index : {-1, -2, -3}) MyAlert::Instance().CallBack(index);
  Node::Make("")->Add<GetNewVersion>()->RemindUpdate();
  MyAlert::Instance().CallBack(-2);
  Answer("confirm");
  Answer("confirm");
  // The addresses are put together from kStores: the android address gains "?id=12", the other
  // store address gains platformID 34 for the update, and storeAppId 12 with the review query for
  // the rating. The postponed first prompt adds nothing.
  EXPECT_THAT(opened,
              ElementsAre("market://details?id=12&showAllReviews=true", "https://store.test/us/app/id34",
                          "https://store.test/us/app/id12?mt=8&action=write-review"));

  MyAlert::Instance().ShowAlertDialog({"title", "message"});
  EXPECT_FALSE(FindActive("alert"));
}

TEST_F(ServicesTest, BothPromptsSpeakTheGamesLanguageWordForWord) {
  using Texts = std::array<const char*, 4>;  // Title, message, the postponing and the confirming button.
  // Texts are compared character for character, so a change of wording or spacing in a prompt has
  // to be repeated here. Each prompt is postponed before the next is shown, otherwise TextOf could
  // read the wrong card.
  const struct {
    const char* lang;
    Texts rating, update;
  } cases[] = {
      {"en",
       {"Rate this game", "Rate this game please! We appreciate your comments as they means a lot to us!",
        "Remind Me Later", "Rate it Now"},
       {"New Version Available", "A new version is available.Please update now.", "Later", "Update"}},
      {"zh_TW",
       {"请给个好评吧", "有了大家的支持我们会更加努力的做出更多的精品游戏，动动小手给个好评吧，谢谢",
        "稍后提醒", "给好评"},
       {"新版本发布啦", "新功能，快去体验吧!", "稍后", "去更新"}},
  };
  for (const auto& [lang, rating, update] : cases) {
    SCOPED_TRACE(lang);
    options.lang = lang;
    Boot("{}");
    // From the second launch on, the game asks by itself.
    if (FindActive("alert")) Answer("postpone");
    const std::pair<Action, Texts> prompts[] = {
        {RoutineUtils::ShowHighPraise, rating},
        {[] { Node::Make("")->Add<GetNewVersion>()->RemindUpdate(); }, update}};
    for (const auto& [show, texts] : prompts) {
      show();
      const std::vector<std::string> shown{TextOf("card/title"), TextOf("card/message"),
                                           TextOf("buttons/postpone/Text"), TextOf("buttons/confirm/Text")};
      EXPECT_THAT(shown, testing::ElementsAreArray(texts));
      Answer("postpone");
    }
  }
}

TEST_F(ServicesTest, TheTitleOffersLinksOnlyWhenTheirAddressesAreSet) {
  Boot("{}");
  EXPECT_FALSE(FindActive("btn_moreapp") || FindActive("btn_privacy") || FindActive("privacy"));

  const auto settings = R"({"privacyAddress": "https://a.test/p", "developerAddress": "market://dev"})";
  options.lang = "zh";
  Boot(settings);
  // This is the second launch, so the rating prompt stands in the way first.
  Answer("postpone");
  EXPECT_EQ(TextOf("accept/Text"), "接受");
  // Five taps open three addresses. The first btn_moreapp is without effect while the privacy card
  // is up, policy opens the privacy address, accept opens nothing, and then both title buttons
  // work.
  for (const char* button : {"btn_moreapp", "policy", "accept", "btn_moreapp", "btn_privacy"}) Tap(button);
  EXPECT_THAT(opened, ElementsAre("https://a.test/p", "market://dev", "https://a.test/p"));

  options.lang = "zh_CN";
  Boot(settings);
  // The acceptance outlives the relaunch, so the card does not come back.
  EXPECT_FALSE(FindActive("privacy"));
  EXPECT_EQ(TextOf("btn_privacy/Text"), "Privacy Policy");
}

TEST_F(ServicesTest, AnalyticsDropsEarlyEventsAndTimesAStayFromItsLastEntry) {
  LaunchEmpty();
  const std::string file = Global<Settings>().analyticsFile = DataFolder() / "events.jsonl";
  Analytics().Start();
  Analytics().EnterScene("gym");
  Analytics().EnterScene("pool");
  Wait(1);
  Analytics().EnterScene("pool");
  Wait(2);
  // Both early entries go unlogged, yet their times are kept: gym is left 3 seconds after its
  // entry. Pool was entered again after 1 second, so its stay counts 2. The second exit from pool
  // finds no open stay and writes nothing.
  for (const char* scene : {"pool", "pool", "gym"}) Analytics().ExitScene(scene);
  Analytics().MinigameEnterTimes("\"体操\"");
  EXPECT_EQ(ReadWholeFile(file), R"({"event":"pool进入"}
{"event":"pool","parameters":{"time":2.0}}
{"event":"pool退出"}
{"event":"gym","parameters":{"time":3.0}}
{"event":"gym退出"}
{"event":"\"体操\"小游戏进入次数"}
)");
}

}  // namespace
}  // namespace kiru
