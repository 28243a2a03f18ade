/*
 * Drives the ads module through whole app runs and checks what each request answers, when it
 * answers, and that sound and time come back. A scripted network builds ads that report what the
 * fixture's Scenario lists, inside the call or from threads. Requests run as routines on the
 * module and push their answers into one vector, so its order is the order of arrival. Other tests
 * boot with ad ids in the settings and tap the cards that appear. The network keeps a reference to
 * the fixture's scenario, so a scenario must be in place before the module starts.
 */
#include <fstream>
#include <map>
#include <thread>

#include "drive/play_test.h"
#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "framework/app/game_core.h"
#include "framework/audio/audio_module.h"
#include "platform/ads/ad_network.h"
#include "platform/settings.h"
#include "services/ads/ads_module.h"
#include "services/ads/interstitial_request.h"

namespace kiru {
namespace {

using enum AdReport;
using State = AdsModule::EAdState;
using Reports = std::vector<AdReport>;
using testing::ElementsAre;
using testing::IsEmpty;
using namespace std::chrono_literals;

// Enough steps after Start for both interstitials to be made when loads report at once; the tests
// index into that pair.
constexpr int kFramesToFillPools = 12;

// What each ad reports inside its load and its show, or soon after on a thread of its own. The test sends
// anything later by hand.
struct Scenario {
  class ScriptedAd : public Ad {
   public:
    // The two using lines make the base's reporting public, so that a test can send a report by
    // hand or from a thread of its own.
    ScriptedAd(AdFormat format, Scenario& scenario) : Ad(format), scenario_(scenario) {}
    using Ad::MakeReporter;
    using Ad::Report;

    // Set before any report of the show goes out, so it tells that the module asked for the show,
    // whatever the ad then reported.
    bool shown = false;

   private:
    void StartLoad() override { Send(scenario_.inLoad); }
    void StartShow() override {
      shown = true;
      Send(scenario_.inShow);
    }
    // Without threads the reports arrive before StartLoad or StartShow has returned. With threads,
    // the reporter is made here on the caller's thread and the list is copied, so the thread never
    // touches the ad itself.
    void Send(const Reports& reports) {
      if (!scenario_.onThreads) {
        for (const AdReport report : reports) Report(report);
        return;
      }
      scenario_.threads.emplace_back([reporter = MakeReporter(), reports] {
        for (const AdReport report : reports) {
          std::this_thread::sleep_for(1ms);
          reporter(report);
        }
      });
    }

    Scenario& scenario_;
  };

  Reports inLoad{Loaded};
  Reports inShow{Opening};
  bool onThreads = false;
  // Ads in the order they were made. An entry stays after its ad is destroyed and then tests
  // false, so the size counts every ad ever made and an index keeps meaning the same ad.
  std::map<AdFormat, std::vector<Ref<ScriptedAd>>> made;
  // Declared last, so the threads are joined before the rest of the scenario is destroyed.
  std::vector<std::jthread> threads;
};

class ScriptedNetwork : public AdNetwork {
 public:
  explicit ScriptedNetwork(Scenario& scenario) : scenario_(scenario) {}

  // The callback is dropped without being called; the module still asks for its ads.
  void Initialize(Action) override {}
  Owned<Ad> CreateAd(AdFormat format, const std::string&) override {
    Owned<Scenario::ScriptedAd> ad = Create<Scenario::ScriptedAd>(format, scenario_);
    scenario_.made[format].emplace_back(ad);
    return ad;
  }

 private:
  Scenario& scenario_;
};

class AdsTest : public PlayTest {
 protected:
  // Can be called again within a test: it launches anew, replaces the scenario in place and
  // forgets old answers. The network has to be set before Start, or the first ads would not be
  // scripted ones.
  void StartScripted(Scenario with = {}) {
    LaunchEmpty();
    scenario = std::move(with);
    answers.clear();
    SetAdNetwork(std::make_unique<ScriptedNetwork>(scenario));
    Ads().Start();
    Step(kFramesToFillPools);
  }

  // The whole app, on the cards.
  void BootWith(std::string_view json) {
    // The settings file must be written before Launch, which is handed its path through the
    // options.
    options.settings = DataFolder() / "settings.json";
    std::ofstream(options.settings) << json;
    Launch();
  }
  void UntilMain() {
    Until("the main scene", [] { return static_cast<bool>(GameCore::Instance()); });
    Step(kFramesToFillPools);
  }

  AdsModule::FinishHandle Note() {
    return [this](State state) { answers.push_back(state); };
  }
  RoutineHandle AskInterstitial() { return StartRoutine(Ads(), Ads().ReqInterstitialAdRoutine(Note())); }
  RoutineHandle AskVideo() { return StartRoutine(Ads(), Ads().ReqVideoAdRoutine(Note())); }
  auto& Interstitials() { return scenario.made[AdFormat::Interstitial]; }
  void LeaveAndReturn() {
    Focus(false);
    Focus(true);
    Wait(0.3f);
  }

  Scenario scenario;
  std::vector<State> answers;
};

// The failure comes a frame after the request, not inside it. Turning the banner on and coming
// back from the background show nothing either.
TEST_F(AdsTest, ByDefaultNothingShowsAndARequestFailsInTheNextFrame) {
  UntilMain();
  AskInterstitial();
  EXPECT_THAT(answers, IsEmpty());
  Step();
  EXPECT_THAT(answers, ElementsAre(State::Fail));

  Ads().SetBannerAdState(true);
  LeaveAndReturn();
  EXPECT_FALSE(Audio().Mute());
  EXPECT_FALSE(FindActive("ad_card") || FindActive("ad_banner"));
}

TEST_F(AdsTest, ASecondRequestFailsAtOnceAndTheFirstEndsWithItsAd) {
  StartScripted();
  ASSERT_EQ(Interstitials().size(), 2);
  AskInterstitial();
  AskInterstitial();
  EXPECT_THAT(answers, ElementsAre(State::Fail));
  Step();
  // The show starts on the second step after the request, not on the first.
  EXPECT_FALSE(Interstitials()[0]->shown);
  Step();
  EXPECT_TRUE(Interstitials()[0]->shown);

  // The ad has reported Opening, so passing the time allowed for opening does not end its request.
  // By now a third ad has been made to refill the pool.
  Wait(Ad::kSecondsToOpen + 1);
  EXPECT_EQ(answers.size(), 1);
  EXPECT_EQ(Interstitials().size(), 3);
  // The thread is joined before the step, so the report is already waiting when the loop next
  // runs.
  std::thread(Interstitials()[0]->MakeReporter(), Closed).join();
  Step();
  EXPECT_THAT(answers, ElementsAre(State::Fail, State::Success));
  EXPECT_FALSE(Interstitials()[0]);
}

// With an empty inLoad each load waits for the test. The second ad is made only after the first
// has failed, and the failed one still holds its place, so the count stays at 2 until a request
// drops it and shows the second.
TEST_F(AdsTest, AFailedLoadKeepsItsPlaceUntilARequestPassesOverIt) {
  StartScripted({.inLoad = {}});
  Interstitials()[0]->Report(FailedToLoad);
  Step(kFramesToFillPools);
  Interstitials().at(1)->Report(Loaded);
  Step(kFramesToFillPools);
  EXPECT_EQ(Interstitials().size(), 2);

  AskInterstitial();
  Step(2);
  EXPECT_FALSE(Interstitials()[0]);
  EXPECT_TRUE(Interstitials()[1]->shown);
}

TEST_F(AdsTest, ASilentLoadIsGivenUpInRealTimeAndItsLateReportCountsForNothing) {
  StartScripted({.inLoad = {}});
  // Game time stands still, so only a limit kept in real time can run out here. The two waits
  // straddle it: one second short of it there is still one ad, one second past it the second is
  // loading.
  Time().SetScale(0);
  const auto lateReporter = Interstitials()[0]->MakeReporter();
  Wait(AdsModule::AD_TIME_OUT_TIME - 1);
  EXPECT_EQ(Interstitials().size(), 1);
  Wait(2);
  lateReporter(Loaded);
  Step(kFramesToFillPools);

  AskInterstitial();
  Step();
  EXPECT_THAT(answers, ElementsAre(State::Fail));
  ASSERT_EQ(Interstitials().size(), 2);
  EXPECT_TRUE(Interstitials()[1]->IsLoading());
}

// A reward counts even when it comes after Closed, and a video closed without one answers
// DirectClose. A doubled Closed adds no second answer, and an Opening after Closed must not leave
// the sound off.
TEST_F(AdsTest, HoweverAShowGoesItsRequestIsAnsweredOnceWithTheSoundOn) {
  const struct {
    Reports inShow;
    State interstitial, video;
  } cases[] = {
      {{Opening, Closed, Closed}, State::Success, State::DirectClose},
      {{Opening, EarnedReward, Closed}, State::Success, State::Success},
      {{Opening, Closed, EarnedReward}, State::Success, State::Success},
      {{Closed, Opening}, State::Success, State::DirectClose},
      {{Opening, FailedToShow}, State::Fail, State::Fail},
      {{}, State::Fail, State::Fail},
  };
  for (const auto& [inShow, interstitial, video] : cases) {
    SCOPED_TRACE(testing::PrintToString(inShow));
    StartScripted({.inShow = inShow});
    AskInterstitial();
    // The last case reports nothing, so its request ends only when the time to open has run out.
    // The wait must outlast that, or the two requests would overlap.
    Wait(Ad::kSecondsToOpen + 1);
    AskVideo();
    Wait(Ad::kSecondsToOpen + 1);
    EXPECT_THAT(answers, ElementsAre(interstitial, video));
    EXPECT_FALSE(Audio().Mute());
  }
}

TEST_F(AdsTest, ReportsFromTheNetworksOwnThreadsAreTakenWhileTheLoopRuns) {
  StartScripted({.inShow = {Opening, EarnedReward, Closed}, .onThreads = true});
  const auto stepUntil = [this](const std::function<bool()>& condition) {
    // Each turn sleeps a real millisecond, since the reporting threads need real time to get on.
    for (int i = 0; i < 5000 && !condition(); ++i, Step()) std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(condition());
  };
  stepUntil([this] {
    const auto& videos = scenario.made[AdFormat::Rewarded];
    return Interstitials().size() == 2 && Interstitials()[1]->IsLoaded() && !videos.empty() &&
           videos[0]->IsLoaded();
  });
  // Both requests are pending at once and both succeed: an interstitial does not block a video.
  AskInterstitial();
  AskVideo();
  stepUntil([this] { return answers.size() == 2; });
  EXPECT_THAT(answers, ElementsAre(State::Success, State::Success));
  EXPECT_FALSE(Audio().Mute());
}

TEST_F(AdsTest, StoppingARewardedRequestUnmutesAndFreesTheModule) {
  // The default show reports Opening and nothing more, so the video would stay open and muted
  // until it is stopped.
  StartScripted();
  const RoutineHandle request = AskVideo();
  Step(kFramesToFillPools);
  EXPECT_TRUE(Audio().Mute());
  request.Stop();
  EXPECT_FALSE(Audio().Mute());
  // A live handle means the new request is pending rather than refused at once. The stopped one
  // never answers.
  EXPECT_TRUE(AskVideo());
  EXPECT_THAT(answers, IsEmpty());
}

TEST_F(AdsTest, ACardWhoseRequestIsStoppedGoesAndLetsTimeRunAgain) {
  BootWith(R"({"interstitialAdId": "between", "videoAdId": "video"})");
  UntilMain();
  // Both kinds run in the same app, so the video also proves that the stopped interstitial left
  // nothing behind.
  for (const bool video : {false, true}) {
    const RoutineHandle request = video ? AskVideo() : AskInterstitial();
    Until("ad_card");
    ASSERT_EQ(Time().Scale(), 0);
    request.Stop();
    Step();
    EXPECT_FALSE(FindActive("ad_card"));
    EXPECT_EQ(Time().Scale(), 1);
    EXPECT_FALSE(Audio().Mute());
  }
  EXPECT_THAT(answers, IsEmpty());
}

TEST_F(AdsTest, AButtonsRequestNeverStaysPendingOrBlocksAnother) {
  StartScripted({.inLoad = {FailedToLoad}});
  InterstitialRequest first, second;
  Owned<Object> owner = Create<Object>();
  std::string log;
  const auto note = [&](char c) { return [&log, c] { log += c; }; };

  // No ad ever loads, so each request ends by failing, yet its callback runs. The repeated start
  // of a pending request is ignored; second finds the module busy and finishes at once, so 'b' is
  // logged before 'a'.
  first.Start(*owner, note('a'));
  first.Start(*owner, note('!'));
  second.Start(*owner, note('b'));
  EXPECT_TRUE(first.IsPending());
  EXPECT_FALSE(second.IsPending());
  Step();
  EXPECT_EQ(log, "ba");

  // A stopped request does not call back and frees the module for second. Replacing the owner then
  // ends second's request silently, so first can start again.
  first.Start(*owner, note('!'));
  first.Stop();
  second.Start(*owner, note('!'));
  EXPECT_TRUE(second.IsPending());
  owner = Create<Object>();
  // The callback destroys the very owner its request runs on; second must still be able to start
  // afterwards.
  first.Start(*owner, [&] { owner = Create<Object>(); });
  EXPECT_TRUE(first.IsPending());
  Step();
  second.Start(*owner, note('c'));
  EXPECT_TRUE(second.IsPending());
  Step();
  EXPECT_EQ(log, "bac");
}

TEST_F(AdsTest, EveryKindOfCardShowsAndCloses) {
  BootWith(R"({"splashAdId": "splash", "openAdId": "open", "interstitialAdId": "between",
               "videoAdId": "video", "bannerAdId": "banner"})");
  const auto close = [this](const char* unit) {
    EXPECT_EQ(Until("ad_card/canvas/card/unit")->Require<Text>()->GetText(), unit);
    EXPECT_EQ(Time().Scale(), 0);
    Tap("ad_card/canvas/card/btn_close");
    Step(kFramesToFillPools);
    EXPECT_EQ(Time().Scale(), 1);
  };
  // The splash card holds the boot: ten seconds on there is still no main scene, until the card is
  // closed.
  Wait(10);
  EXPECT_FALSE(GameCore::Instance());
  close("splash");
  UntilMain();

  LeaveAndReturn();
  EXPECT_TRUE(Audio().Mute());
  close("open");
  EXPECT_FALSE(Audio().Mute());

  AskInterstitial();
  Until("ad_card");
  // Leaving while a card is up must not bring an open ad on return, neither at once nor after this
  // card has closed.
  LeaveAndReturn();
  close("between");
  Wait(1);
  EXPECT_FALSE(FindActive("ad_card")) << "an ad counted as going to the background";

  AskVideo();
  // Closing only after the reward shows makes the answer Success instead of DirectClose.
  Until("card/reward");
  close("video");
  EXPECT_THAT(answers, ElementsAre(State::Success, State::Success));

  // The repeated values check that asking twice for the same state changes nothing.
  for (const bool wanted : {false, true, true, false, false, true}) {
    Ads().SetBannerAdState(wanted);
    EXPECT_EQ(static_cast<bool>(FindActive("ad_banner")), wanted);
  }
  Tap("ad_banner/canvas/card/btn_close");
  EXPECT_FALSE(FindActive("ad_banner"));
}

TEST_F(AdsTest, AnUnrulyNetworkNeverHangsTheBootMutesForGoodOrKillsAButton) {
  unrulyAds = true;
  // The seed sits in the launch options, so each boot of the loop runs with its own.
  for (options.seed = 0; options.seed < 12; ++options.seed) {
    SCOPED_TRACE(options.seed);
    BootWith(R"({"splashAdId": "splash"})");
    UntilMain();
    for (int round = 0; round < 3; ++round) {
      answers.clear();
      AskInterstitial();
      LeaveAndReturn();
      AskVideo();
      Until("both answers and the sound", [this] { return answers.size() == 2 && !Audio().Mute(); });
    }
  }
}

TEST_F(AdsTest, TheTestSceneWritesEveryStepAndReport) {
  LaunchEmpty();
  // The ids must be set before the scene is loaded. The first tap closes the splash ad, the second
  // the open ad, and the last line of the text shows that another open ad is loaded after that.
  Global<Settings>().testSplashAdId = "S";
  Global<Settings>().testOpenAdId = "O";
  Scenes().Load("TestAdmob");
  Tap(Until("btn_close"));
  Step(3);
  LeaveAndReturn();
  Tap("btn_close");
  Step(3);
  EXPECT_EQ(Until("txt")->Require<Text>()->GetText(),
            "\ninit splash S\ncall show splash timeout 6f\ncall cache O\nopen ad loaded\nSplash Complete"
            "\ntry to show open ad\nopen ad showed\nopen ad complete\nopen ad loaded");
}

}  // namespace
}  // namespace kiru
