/*
 * Launches the game on its real content and checks what starting up does: the tables are loaded,
 * launches counted, services started, a language chosen and voice lines let through or held back.
 * Launch sets up a run and LoadMain carries out the start, so hooks are put in place between the
 * two. The last test uses the lighter framework fixture and feeds the tables small documents of
 * its own.
 */
#include "engine/scene/script.h"
#include "framework/app/app_handle.h"
#include "framework/app/app_hooks.h"
#include "framework/audio/audio_module.h"
#include "framework/data/data_manager.h"
#include "framework/data/localization.h"
#include "framework/events/game_event_dispatcher.h"
#include "framework/game_content_test.h"
#include "framework/save/player_manager.h"

namespace kiru {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

using StartupTest = GameContentTest;
using TablesTest = FrameworkTest;

TEST_F(StartupTest, EveryTableIsInThePack) {
  // A table that is missing or malformed is named in the log, so silence means that each one was
  // found and read.
  EXPECT_EQ(StderrOf([&] { LoadMain(); }), "");
}

TEST_F(StartupTest, LaunchesAreCountedAndOnlyTheSecondAsksForARating) {
  // The count lives in the save and so carries over from one launch to the next, while prompts
  // starts at 0 each time round.
  for (int launch = 1; launch <= 3; ++launch) {
    Launch();
    int prompts = 0;
    Global<AppHooks>().showHighPraise = [&] { ++prompts; };
    LoadMain();
    EXPECT_EQ(Player().enterGameTimes, launch);
    EXPECT_EQ(prompts, launch == 2);
  }
}

TEST_F(StartupTest, ServicesStartAfterTheSavesAndOnlyAdsHearOfTheFocus) {
  // Each callback leaves a note under the service's name, so one list shows the order across both
  // services as well as any call that should not have come.
  struct Service : IModule {
    void Start() override { Global<Witness>().notes.push_back(name + " start"); }
    void Update() override { Global<Witness>().notes.push_back(name + " tick"); }
    void OnFocusChange(bool) override { Global<Witness>().notes.push_back(name + " focus"); }
    std::string name;
  } ads, analytics;
  ads.name = "ads";
  analytics.name = "analytics";
  Global<AppHooks>().adsModule = [&]() -> IModule& { return ads; };
  Global<AppHooks>().analyticsModule = [&]() -> IModule& { return analytics; };
  Global<AppHooks>().loadMinigameData = Global<Witness>().Noting("medals");
  LoadMain();
  Script::NotifyFocus(false);
  // The medals are loaded before either service starts. The list is compared whole, so a focus
  // note from analytics or a tick from either would fail it.
  EXPECT_THAT(Global<Witness>().notes, ElementsAre("medals", "ads start", "analytics start", "ads focus"));
}

TEST_F(StartupTest, PlainChineseIsEnglishToTheTablesButNotToTheSwitches) {
  // The key names the language used by the tables, and the flag says whether the switches show
  // their Chinese side. The two part ways for "zh", which reads "en" from the tables but still
  // shows Chinese.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"zh_CN", "cn", true}, {"zh_TW", "cn", true}, {"zh", "en", true}, {"de_DE", "en", false}};
  for (const auto& [locale, key, showsChinese] : cases) {
    SCOPED_TRACE(locale);
    Launch(LanguageOfLocale(locale));
    LoadMain();
    EXPECT_EQ(LanguageKey(), key);

    // One switch picks among its children by name, the other from an explicit pair of nodes. Both
    // must agree for each locale.
    const Ref<Node> byName = Build("{LanguageCtrller: {}, /zh: {}, /en: {}, /other: {}}");
    const Ref<Node> byPair = Build("{I18NItems: [{EN: en, ZH: zh}], /zh: {}, /en: {}}");
    Step();
    for (const Ref<Node>& node : {byName, byPair}) {
      EXPECT_EQ(node->Find("zh")->IsActive(), showsChinese);
      EXPECT_EQ(node->Find("en")->IsActive(), !showsChinese);
    }
    // A child named for neither outcome stays hidden in every case.
    EXPECT_FALSE(byName->Find("other")->IsActive());
  }
}

TEST_F(StartupTest, AVoiceLineIsSpokenOnceAndOnlyThroughAnOpenGate) {
  constexpr int kLine = -5;
  constexpr SoundId kChinese{11009};
  Launch(SystemLanguage::ChineseSimplified);
  LoadMain();
  // The test makes its own row and gives it only a Chinese sound, which the language chosen at
  // launch selects.
  Tables().p_localizationAudio.Dict[kLine].cn = kChinese;

  // The id one lower has no row, so it plays nothing and must not count as spoken.
  Events().Dispatch<EGameEvent::GAME_COMMON_AUDIO_EVENT>(kLine - 1);
  Events().Dispatch<EGameEvent::GAME_AUDIO_EVENT_CHECK_STATE>(false);
  Events().Dispatch<EGameEvent::GAME_COMMON_AUDIO_EVENT>(kLine);
  EXPECT_TRUE(Audio().LiveSounds().empty());
  // A line held back by the closed gate is not marked as spoken; otherwise it could not be heard
  // once the gate opens.
  EXPECT_FALSE(AppHost().HasSpoken(kLine) || AppHost().HasSpoken(kLine - 1));

  Events().Dispatch<EGameEvent::GAME_AUDIO_EVENT_CHECK_STATE>(true);
  Events().Dispatch<EGameEvent::GAME_COMMON_AUDIO_EVENT_WITH_FINISHHANDLE>({kLine, witness.Noting("spoken")});
  // The repeat adds no second sound: the list below holds just the one that the event before it
  // started.
  Events().Dispatch<EGameEvent::GAME_COMMON_AUDIO_EVENT>(kLine);
  EXPECT_THAT(Audio().LiveSounds().Keys(), ElementsAre(Field(&AudioIndex::AudioCfgID, kChinese)));
  Wait(2);
  EXPECT_THAT(witness.notes, ElementsAre("spoken"));
}

TEST_F(TablesTest, RowsKeepTheirOrderAndAMissingTableIsEmpty) {
  // The rows are out of numerical order on purpose: 9 must stay ahead of 2, as in the document. A
  // row's id comes from its key, which is why row 2 has one without stating it.
  AddDocument("binconfigdata/kiruRole", "{9: {name: deer, roleEnterAudioId: 4}, 2: {name: cat}}");
  // A key with no value still makes a row, so looking it up succeeds.
  AddDocument("binconfigdata/kiruEatableBehaviour", "{100100: }");
  AddDocument("binconfigdata/npc", "[not, a, table]");
  // Both faults are logged by name: miniGame was never added, and npc is a list where a table is
  // wanted.
  EXPECT_THAT(StderrOf([] { Tables().LoadAll(); }), AllOf(HasSubstr("miniGame"), HasSubstr("npc")));
  EXPECT_THAT(Tables().p_kiruRole.Dict.Keys(), ElementsAre(9, 2));
  EXPECT_EQ(Tables().GetKiruRoleItemByID(9)->roleEnterAudioId.value, 4);
  EXPECT_EQ(Tables().GetKiruRoleItemByID(2)->id, 2);
  EXPECT_TRUE(Tables().GetKiruEatableBehaviourItemByID(100100));

  SetLogEnabled(true);
  EXPECT_THAT(StderrOf([] { EXPECT_FALSE(Tables().GetKiruUnitItemByID(7)); }),
              HasSubstr("can't find the id 7 in kiruUnit"));
}

}  // namespace
}  // namespace kiru
