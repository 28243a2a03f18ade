#include <algorithm>
#include <cmath>
#include <deque>
#include <fstream>
#include <map>
#include <vector>

#include "drive/target.h"
#include "engine/assets/sprite.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_rect.h"
#include "framework/audio/audio_module.h"
#include "framework/panels/gui_module.h"
#include "minigames/game_test.h"
#include "minigames/gymnastics/ui_game_ticao.h"
#include "platform/device.h"

namespace kiru {
namespace {

constexpr int kGame = MiniGameId::kGymnastics;
constexpr float kGrid = 16;  // pixels between the points that a tracer may step on

// How a player traces: pixels a frame, a wobble across the path, and a pause before each outline.
struct Tracer {
  float pixelsPerFrame = 40;
  float wobble = 0;
  float pauseSeconds = 0;
};

class GymnasticsTest : public GameTest {
 protected:
  Ref<UIGameTicao> Panel() const { return Gui().GetExistedPanel<UIGameTicao>(UIPanelID::Ticao); }
  bool Playing() const { return Panel() && Panel()->process == UIGameTicao::kToStart; }
  Ref<Node> Outline() const { return Panel()->GetNode().Require("routine"); }

  static Pixel PixelOf(const Ref<Node>& node) {
    return Pixel::FromScreen(Gui().UICamera()->WorldToScreen(Vec2(node->Position())));
  }
  bool OnOutline(Pixel pixel) const {
    const Ref<Node> outline = Outline();
    for (const UiHit& hit : Pointers().RayCast(pixel.ToScreen()))
      if (hit.node == outline) return true;
    return false;
  }

  // The shortest way along the shown outline from its start marker to its end marker, as a child sees it.
  std::vector<Pixel> WayAlong() {
    const Pixel start = PixelOf(Panel()->GetNode().Require("s"));
    const std::pair key(std::lround(start.x), std::lround(start.y));
    if (!ways_.contains(key)) ways_[key] = FindWay();
    return ways_[key];
  }

  std::vector<Pixel> FindWay() const {
    const Pixel from = PixelOf(Panel()->GetNode().Require("s"));
    const Pixel to = PixelOf(Panel()->GetNode().Require("e"));
    using Cell = std::pair<int, int>;
    const auto cellOf = [](Pixel p) { return Cell(std::lround(p.x / kGrid), std::lround(p.y / kGrid)); };
    const auto pixelOf = [](Cell c) { return Pixel{c.first * kGrid, c.second * kGrid}; };
    std::map<Cell, Cell> came;
    std::deque<Cell> open{cellOf(from)};
    came[open.front()] = open.front();
    const Cell goal = cellOf(to);
    while (!open.empty() && !came.contains(goal)) {
      const Cell at = open.front();
      open.pop_front();
      for (const Cell step : {Cell(1, 0), Cell(-1, 0), Cell(0, 1), Cell(0, -1)}) {
        const Cell next(at.first + step.first, at.second + step.second);
        if (came.contains(next) || !OnOutline(pixelOf(next))) continue;
        came[next] = at;
        open.push_back(next);
      }
    }
    EXPECT_TRUE(came.contains(goal)) << "the outline does not join its markers";
    std::vector<Pixel> way;
    for (Cell at = goal; came.contains(goal) && at != came[at]; at = came[at])
      way.insert(way.begin(), pixelOf(at));
    way.insert(way.begin(), from);
    way.push_back(to);
    return Centred(way);
  }

  // The shortest way hugs the inside of each bend: move every point across to the middle of the stroke.
  std::vector<Pixel> Centred(const std::vector<Pixel>& way) const {
    std::vector<Pixel> centred{way.front()};
    for (size_t i = 2; i + 2 < way.size(); i += 2) {
      const Pixel a = way[i - 2], b = way[i + 2], p = way[i];
      const float length = std::hypot(b.x - a.x, b.y - a.y);
      if (length == 0) continue;
      const float nx = -(b.y - a.y) / length, ny = (b.x - a.x) / length;
      const auto reach = [&](float sign) {
        float d = 0;
        while (d < 300 && OnOutline(Pixel{p.x + sign * nx * (d + 2), p.y + sign * ny * (d + 2)})) d += 2;
        return d;
      };
      const float shift = (reach(1) - reach(-1)) / 2;
      centred.push_back(Pixel{p.x + nx * shift, p.y + ny * shift});
    }
    centred.push_back(way.back());
    return centred;
  }

  // Traces one outline with one finger, as long as the game is on; gives whether it scored.
  bool TraceOnce(const Tracer& tracer, RandomSource& chance) {
    const int before = Panel()->finishNum;
    Wait(tracer.pauseSeconds);
    if (!Playing()) return false;
    const std::vector<Pixel> way = WayAlong();
    Down(0, way.front());
    const float phase = chance.Range(0.0f, 6.3f);
    float walked = 0;
    for (size_t i = 1; i < way.size() && Panel() && Panel()->finishNum == before; ++i) {
      const Pixel a = way[i - 1], b = way[i];
      const float length = std::hypot(b.x - a.x, b.y - a.y);
      for (float t = 0; t < length; t += tracer.pixelsPerFrame) {
        walked += tracer.pixelsPerFrame;
        const float off = tracer.wobble * std::sin(phase + walked / 90);
        const float nx = -(b.y - a.y) / length, ny = (b.x - a.x) / length;
        Move(0, Pixel{a.x + (b.x - a.x) * t / length + nx * off, a.y + (b.y - a.y) * t / length + ny * off});
      }
    }
    if (Panel() && Panel()->finishNum == before) Move(0, way.back());
    Up(0);
    return Panel() && Panel()->finishNum > before;
  }

  // Plays until the result page.
  void Play(const Tracer& tracer, uint64_t seed = 1) {
    RandomSource chance(seed);
    Until(
        "the first outline", [this] { return Playing(); }, 15);
    while (!IsResultShown()) {
      if (Playing()) {
        TraceOnce(tracer, chance);
      } else {
        Step();
      }
    }
  }

 private:
  // By where each outline starts: they stand still, so each is found once.
  std::map<std::pair<long, long>, std::vector<Pixel>> ways_;
};

TEST_F(GymnasticsTest, RanksGoByTheOutlinesDone) {
  const std::vector<std::pair<int, int>> cases{{0, 4}, {1, 3}, {4, 3}, {5, 2}, {7, 2}, {8, 1}, {20, 1}};
  for (const auto& [done, rank] : cases) EXPECT_EQ(UIGameTicao::GetRankByFinishNum(done), rank) << done;
}

TEST_F(GymnasticsTest, TracedWellToGoldThenBadlyToNoMedalThenLeft) {
  Game(kGame);
  Play({.pixelsPerFrame = 60});
  const Result gold = AwaitResult();
  EXPECT_EQ(gold.rank, 1);
  EXPECT_GT(gold.score, 7);

  Restart();
  Until(
      "the clock", [this] { return Panel()->process == UIGameTicao::kCountingDown; }, 5);
  Until(
      "the first outline", [this] { return Playing(); }, 15);
  // Scribbles that never start at the start marker.
  while (!IsResultShown()) Drag(Pixel{200, 900}, Pixel{400, 950}, 0.3f);
  const Result none = AwaitResult();
  EXPECT_EQ(none.rank, 4);
  EXPECT_EQ(none.score, 0);
  EXPECT_EQ(none.best, gold.score);
  GoBack();
  EXPECT_FALSE(Panel());

  Relaunch();
  EXPECT_EQ(Medals(kGame).golden, 1);
  EXPECT_EQ(Medals(kGame).copper + Medals(kGame).sliver, 0);
  EXPECT_EQ(Best(kGame), gold.score);
}

TEST_F(GymnasticsTest, TheEndFirstScoresNothingAndLeavingThePathSendsTheChildBack) {
  Game(kGame);
  Until(
      "the first outline", [this] { return Playing(); }, 15);
  const std::vector<Pixel> way = WayAlong();
  // From the end marker back to the start: no point.
  Down(0, way.back());
  for (auto at = way.rbegin(); at != way.rend(); ++at) Move(0, *at);
  Up(0);
  EXPECT_EQ(Panel()->finishNum, 0);
  EXPECT_EQ(Panel()->process, UIGameTicao::kToEnd) << "it came to the start marker last";

  // Lifting keeps the step; leaving the stroke then buzzes and sends the finger back.
  const int buzzes = Global<Device>().VibrationCount();
  Down(0, way.front());
  Move(0, Pixel{way.front().x + 20, way.front().y});
  Move(0, Pixel{way.front().x + 20, way.front().y + 300});
  Move(0, Pixel{way.front().x + 20, way.front().y + 320});
  Up(0);
  EXPECT_EQ(Panel()->process, UIGameTicao::kToStart);
  EXPECT_GT(Global<Device>().VibrationCount(), buzzes);
  EXPECT_TRUE(Panel()->GetNode().Require("s")->IsActive());
}

TEST_F(GymnasticsTest, FingersDuringTheCountdownAndABackTapDuringTheEndLeaveNoPageBehind) {
  // Interstitials that stay up until they are closed.
  options.settings = DataFolder() / "settings.json";
  std::ofstream(options.settings) << R"({"interstitialAdId": "between"})";
  Game(kGame);
  Until(
      "the countdown", [this] { return Panel() && Panel()->process == UIGameTicao::kCountingDown; }, 5);
  Drag(Pixel{900, 500}, Pixel{1200, 600}, 0.3f);
  Down(1, Pixel{300, 300});
  Drag(Pixel{800, 700}, Pixel{700, 400}, 0.3f);
  Up(1);
  EXPECT_EQ(Panel()->finishNum, 0);
  Until(
      "the first outline", [this] { return Playing(); }, 15);
  // Back, a moment before the time is up: the clock runs out under the interstitial, and shows nothing.
  Wait(UIGameTicao::GAME_DURATION - 0.2f);
  Tap("btn_back");
  Tap("btn_back");
  Until("ad_card", 1);
  Wait(1);
  EXPECT_TRUE(Panel());
  EXPECT_FALSE(IsResultShown());
  Tap("ad_card/canvas/card/btn_close");
  Until(
      "the way back", [this] { return !Panel(); }, 10);
  Wait(1);
  EXPECT_FALSE(IsResultShown());
  EXPECT_TRUE(Until("UIKiruInteract"));
}

// Back with the finger still down and tracing: the ribbon's loop ends with the panel, and the finger's last
// moves fall on the venue.
TEST_F(GymnasticsTest, LeavingInMidTraceStopsTheRibbon) {
  const auto ribbonSounds = [] {
    return std::ranges::count_if(Audio().LiveSounds(),
                                 [](const auto& live) { return live.first.AudioCfgID == SoundId{223002}; });
  };
  Game(kGame);
  Until(
      "the first outline", [this] { return Playing(); }, 15);
  const std::vector<Pixel> way = WayAlong();
  Down(0, way.front());
  Move(0, way[way.size() / 2]);
  EXPECT_EQ(ribbonSounds(), 1);
  Tap("btn_back");
  Until(
      "the way back", [this] { return !Panel(); }, 10);
  EXPECT_EQ(ribbonSounds(), 0);
  Move(0, way.back());
  Up(0);
  EXPECT_TRUE(Until("UIKiruInteract"));
}

TEST_F(GymnasticsTest, RandomFingersNeverStopTheClock) {
  Game(kGame);
  Monkey(60 * 12);
  Until(
      "an end, on the result page or back in the venue", [this] { return IsResultShown() || !Panel(); }, 40);
  if (Panel()) {
    EXPECT_EQ(Panel()->process, UIGameTicao::kTimeOver);
  }
}

// A child who starts 0.3 s late on every outline and wanders 40 pixels about the path.
TEST_F(GymnasticsTest, ALateWobblyChildUsuallyWinsAMedal) {
  int medals = 0;
  const int seeds = 3;
  for (int seed = 1; seed <= seeds; ++seed) {
    options.seed = seed;
    if (seed > 1) Relaunch();
    Game(kGame);
    Play({.pixelsPerFrame = 6, .wobble = 40, .pauseSeconds = 0.3f}, seed);
    const Result result = AwaitResult();
    RecordProperty("seed" + std::to_string(seed), result.score);
    std::printf("gymnastics, late and wobbly child, seed %d: %d outlines, rank %d\n", seed, result.score,
                result.rank);
    if (result.rank < 4) ++medals;
    GoBack();
  }
  EXPECT_GE(medals, seeds - 1);
}

}  // namespace
}  // namespace kiru
