/*
 * Runs the Boot scene with replaced app hooks and checks that logos, consent and splash ad lead to
 * a single load of Main. LoadBoot starts each run and counts those loads in `mainLoads`. The last
 * test compares version strings and needs no engine.
 */
#include <thread>

#include "engine/audio/audio_source.h"
#include "framework/app/app_hooks.h"
#include "framework/app/game_core.h"
#include "framework/boot/game_start_anim.h"
#include "framework/boot/store_version.h"
#include "framework/game_content_test.h"

namespace kiru {
namespace {

using testing::ElementsAre;

constexpr float kLongerThanTheLogos = 3;

class BootTest : public GameContentTest {
 protected:
  Ref<GameStartAnim> LoadBoot() {
    mainLoads = 0;
    // Added before the load so that no scene is missed. Each call adds another listener, so a test
    // that calls LoadBoot again needs a Launch in between.
    Scenes().sceneLoaded.Add(&witness, [this](Scene& scene) { mainLoads += scene.Name() == "Main"; });
    Scenes().Load("Boot");
    Step();
    return Scenes().FindComponent<GameStartAnim>();
  }

  int mainLoads = 0;
};

TEST_F(BootTest, ThreeLogosPlayInTurnAndThenMainIsLoaded) {
  Global<AppHooks>().showSplashAd = [](float, Action, Action) { ADD_FAILURE() << "a splash ad was shown"; };
  const Ref<GameStartAnim> logos = LoadBoot();
  // With this set the logos skip the splash ad, and the hook above fails the test if it is called
  // anyway.
  logos->ifSplash = true;
  const Ref<Node> boot = logos->GetNode();
  std::vector<std::string> shown;
  bool jinglePlayed = false;
  int frames = 0;
  // `boot` turns empty when its scene goes, which ends the loop; 600 frames are the limit if that
  // never happens.
  for (; boot && frames < 600; ++frames, Step()) {
    jinglePlayed |= boot->Require<AudioSource>()->IsPlaying();
    for (const Ref<Node>& logo : boot->Require("logos")->Children()) {
      // A logo stays active over many frames, so its name is added only when it differs from the
      // last one.
      if (logo->IsActive() && (shown.empty() || shown.back() != logo->Name())) shown.push_back(logo->Name());
    }
  }
  EXPECT_THAT(shown, ElementsAre("sun", "rainbow", "word"));
  EXPECT_TRUE(jinglePlayed);
  EXPECT_LT(frames, 150);
  EXPECT_TRUE(GameCore::Instance());
}

TEST_F(BootTest, NothingStartsBeforeConsentIsSettled) {
  Action settle;
  // The callback is kept and not called, which leaves the consent open for as long as the test
  // wants.
  Global<AppHooks>().askTrackingConsent = [&](Action done) { settle = done; };
  Global<AppHooks>().initAds = witness.Noting("ads");
  LoadBoot();
  Wait(kLongerThanTheLogos);
  EXPECT_TRUE(witness.notes.empty());
  settle();
  Wait(kLongerThanTheLogos);
  EXPECT_THAT(witness.notes, ElementsAre("ads"));
  EXPECT_EQ(mainLoads, 1);
}

TEST_F(BootTest, HoweverTheSplashAdEndsMainIsLoadedOnce) {
  enum Ending { InsideTheCall, OnAnotherThread, FailureAlone, FailureThenCompletion };
  for (const Ending ending : {InsideTheCall, OnAnotherThread, FailureAlone, FailureThenCompletion}) {
    SCOPED_TRACE(ending);
    // A fresh engine for each ending, so hooks and scene listeners don't carry over.
    Launch();
    Action complete, fail;
    Global<AppHooks>().showSplashAd = [&](float, Action onComplete, Action onFailed) {
      complete = onComplete;
      fail = onFailed;
      if (ending == InsideTheCall) complete();
    };
    LoadBoot()->ifSplash = false;
    Wait(kLongerThanTheLogos);
    // The bool counts as 1 or 0: Main is loaded by now only if the ad completed inside the call.
    EXPECT_EQ(mainLoads, ending == InsideTheCall);

    if (ending == OnAnotherThread) std::thread(complete).join();
    if (ending == FailureAlone || ending == FailureThenCompletion) fail();
    Step(3);
    // A completion that follows a failure must not load Main a second time.
    if (ending == FailureThenCompletion) complete();
    Step(3);
    EXPECT_EQ(mainLoads, 1);
  }
}

// The first version in the record counts: 1.3 beats 1.2.9 at the second part, and the later "7" is
// ignored. Against 1.3.0 just two parts are compared and they are equal, so the answer is false,
// as it is for a record without a readable version.
TEST(StoreVersionTest, ComparesThePartsThatBothHave) {
  EXPECT_TRUE(IsNewerThanStore("1.3", R"({"results":[{"version": "1.2.9"},{"version":"7"}]})"));
  for (const char* record :
       {R"({"version":"1.3.0"})", R"({"version":"2"})", R"({"version":"beta"})", "{}", ""}) {
    EXPECT_FALSE(IsNewerThanStore("1.3", record)) << record;
  }
}

}  // namespace
}  // namespace kiru
