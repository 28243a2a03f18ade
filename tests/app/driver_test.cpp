/*
 * Drives the scripted player and checks what it touches, dumps, reports and keeps between
 * launches. Most tests enter a small yard whose listeners record each picked node, run script text
 * against it, and compare the record, the dump or the thrown error. The rest use a venue, a bare
 * relaunch or a single panel.
 */
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/play_test.h"
#include "drive/script.h"
#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "interact/scene_camera.h"
#include "platform/device.h"

namespace kiru {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class DriverTest : public PlayTest {
 protected:
  // A yard in which whatever is dragged follows the finger.
  void EnterYard() {
    LaunchEmpty();
    // A test may enter the yard several times, and each run must count just its own touches.
    touched.clear();
    const Ref<Node> yard = Instantiate("driver/yard");
    Gestures& gestures = Global<Gestures>();
    gestures.AddCamera(Camera::Main());
    gestures.touchStarted.Add(yard.Get(), [this](const Gesture& gesture) {
      // Remembered by finger, since the drag listener below moves what the finger first picked and
      // not what lies under it now.
      held_[gesture.finger] = gesture.picked;
      if (gesture.picked) touched.push_back(gesture.picked->Path());
    });
    gestures.dragged.Add(yard.Get(), [this](const Gesture& gesture) {
      held_[gesture.finger]->SetXY(Camera::Main()->ScreenToWorld(gesture.position));
    });
    yard->Require<Button>("ui/button")->onClick.Add(yard.Get(), [this] { touched.push_back("button"); });
    Step();
  }

  void Play(const std::string& text) {
    std::istringstream script(text);
    RunScript(*this, script);
  }

  // Gives the node's entry in the dump, or a JSON null when the dump has no such path.
  nlohmann::json Dumped(const std::string& path) {
    const auto state = nlohmann::json::parse(Dump());
    for (const auto& node : state.at("nodes")) {
      if (node["path"] == path) return node;
    }
    return nullptr;
  }

  std::vector<std::string> touched;

 private:
  std::map<int, Ref<Node>> held_;
};

TEST_F(DriverTest, AimsAtWhatIsOnTheScreenAndInsideItsShape) {
  EnterYard();
  // The bare name ball settles on the near one of two. Quotes hold a name with a space together,
  // and pebble finds "7 pebble" by its last word.
  Play(R"(
    tap ball  # There are two.
    tap "stone arch"
    tap ui/button
    tap 560,340
    tap pebble
    tap "7 pebble")");
  EXPECT_THAT(touched, ElementsAre("yard/near/ball", "yard/stone arch", "button", "yard/near/ball",
                                   "yard/7 pebble", "yard/7 pebble"));
}

TEST_F(DriverTest, TheDumpCountsPixelsFromTheTopLeftLikeATarget) {
  EnterYard();
  Play("drag ball 1500,900 0.2");
  const auto ball = Dumped("yard/near/ball");
  const std::vector<int> rect = ball.at("rect");
  // The rect is left, top, width and height, so left plus half the width is the centre. Two pixels
  // of slack cover rounding.
  EXPECT_NEAR(rect[0] + rect[2] / 2, 1500, 2);
  EXPECT_NEAR(rect[1] + rect[3] / 2, 900, 2);
  EXPECT_EQ(ball["order"], 7);
  // A node that is not active is left out of the dump.
  EXPECT_EQ(Dumped("yard/hidden"), nullptr);
}

TEST_F(DriverTest, AStepThatCannotBeDoneNamesItsLineAndReason) {
  // Each pair is a script line and a part of its message. Part of a word, as in ebble, or just the
  // leading 7 of "7 pebble", does not name a node.
  const std::pair<const char*, const char*> cases[] = {
      {"hop", "no such command"},          {"tap", "expected tap TARGET"}, {"wait soon", "not a number"},
      {"wait -1", "not a number"},         {"tap all", "no active node"},  {"tap hidden", "no active node"},
      {"tap ebble", "no active node"},     {"tap 7", "no active node"},    {"tap far/ball", "off the screen"},
      {"until hidden 0.1", "gave up"},     {"up 3", "not down"},           {"focus maybe", "on or off"},
      {"dump /no/such/x", "cannot write"}, {"show nothing", "nothing"},    {"look 0.5", "only in a venue"}};
  EnterYard();
  for (const auto& [line, reason] : cases) {
    EXPECT_THAT([&] { Play(std::string("wait 0\n") + line); },
                ThrowsMessage<Error>(AllOf(HasSubstr("line 2"), HasSubstr(reason))));
  }
}

TEST_F(DriverTest, LosingTheFocusEndsATouch) {
  EnterYard();
  Play("down 0 ball\n focus off");
  // The canceled touch is still listed at this point, so that listeners can learn of its end. The
  // assertion guards the index below.
  ASSERT_EQ(Global<Input>().Touches().size(), 1u);
  EXPECT_EQ(Global<Input>().Touches()[0].phase, TouchPhase::Canceled);
}

TEST_F(DriverTest, TheSameSeedGivesTheSameMonkey) {
  const auto dumpAfterMonkey = [&](int seed) {
    options.seed = seed;
    EnterYard();
    Monkey(600);
    // Two monkeys that touched nothing would give equal dumps as well, so the run has to have hit
    // something.
    EXPECT_GT(touched.size(), 5u);
    EXPECT_FALSE(Global<Input>().PointerHeld());
    return Dump();
  };
  const std::string first = dumpAfterMonkey(1);
  EXPECT_EQ(dumpAfterMonkey(1), first);
  EXPECT_NE(dumpAfterMonkey(2), first);
}

// The walk back to the map plays on only until a way back shows, lest it take the result page's other button.
TEST_F(DriverTest, AMonkeyEndsWhenItsWatchSaysSoWithEveryFingerLifted) {
  EnterYard();
  int watched = 0;
  const int start = Time().FrameCount();
  // The watch says stop on its 40th call. Exactly 40 calls show that it is not asked again, and
  // fewer than 50 frames that the remaining steps of the 600 are dropped.
  Monkey(600, [&] { return ++watched == 40; });
  EXPECT_EQ(watched, 40);
  EXPECT_LT(Time().FrameCount() - start, 50);
  EXPECT_FALSE(Global<Input>().PointerHeld());
}

TEST_F(DriverTest, LooksAlongAVenueFromEndToEnd) {
  Venue(11);
  const Vec2 range = SceneCam().CameraAdaptRealRange();
  // With an empty range all three looks would end at the same place and prove nothing.
  ASSERT_LT(range.x, range.y);
  for (const auto& [fraction, x] :
       {std::pair{"0", range.x}, {"1", range.y}, {"0.5", (range.x + range.y) / 2}}) {
    Play(std::string("look ") + fraction);
    EXPECT_NEAR(SceneCam().KiruCam()->GetNode().Position().x, x, 0.01f) << "look " << fraction;
  }
  EXPECT_THAT([&] { Play("look 2"); }, ThrowsMessage<Error>(HasSubstr("from 0 to 1")));
}

TEST_F(DriverTest, ARelaunchKeepsTheDataFolderAndTakesNewOptions) {
  LaunchEmpty();
  // Written between the launches. Had the second one emptied the folder, the preference would fall
  // back to its default of 1.
  std::ofstream(Global<Device>().DataFolder() / "preferences.json") << R"({"speed": 3})";
  options.lang = "zh_TW";
  options.width = 1024;
  options.height = 768;
  LaunchEmpty();
  EXPECT_EQ(Global<Device>().Preference("speed", 1), 3);
  EXPECT_EQ(Global<Device>().Language(), SystemLanguage::ChineseTraditional);
  // The screen is measured 1920 wide whatever the window: 768 * 1920 / 1024 = 1440.
  EXPECT_EQ(Screen().Size(), Vec2(1920, 1440));
}

TEST_F(DriverTest, ShowsAPanelOverTheWholeScreen) {
  Show("driver/card");
  const Bitmap picture = Screenshot();
  // One pixel in from the corner, where a panel that fell short of the screen's edges would leave
  // its red missing.
  const auto corner = picture.rgba.begin() + PixelOffset(picture, picture.width - 2, 1);
  EXPECT_THAT(std::vector(corner, corner + 3), ElementsAre(255, 0, 0));
}

}  // namespace
}  // namespace kiru
