#include <algorithm>
#include <optional>

#include "drive/driver.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "frame_clock.h"
#include "interact/kiru_interact_manager.h"
#include "interact/model/kiru_unit.h"
#include "interact/scene_camera.h"
#include "shell/drawer_hands.h"
#include "shell/map/bigmap_manager.h"

// The whole game, as a child plays it, at the size of a phone held sideways.
namespace kiru {
namespace {

constexpr int kFirstVenue = 11;
constexpr int kLastVenue = 18;
constexpr int kFirstGame = 1;
constexpr int kLastGame = 12;
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr size_t kRolesAtPlay = 12;

// How long a game is watched, once its intro has gone, and how often its frame is counted meanwhile.
constexpr float kGameWatchSeconds = 8;
constexpr int kFramesBetweenCounts = 5;
// How long a place is watched once the way in is over, to time its steady frames.
constexpr float kSteadySeconds = 1;

void Prepare(Driver& driver) {
  driver.options.width = kWidth;
  driver.options.height = kHeight;
}

size_t RolesInVenue() {
  return std::ranges::count_if(CurScene().SceneUnitDict,
                               [](const auto& entry) { return entry.second->IsRole(); });
}

// The venue with the most units, which the driver is left in.
int EnterFullestVenue(Driver& driver) {
  int fullest = kFirstVenue;
  size_t most = 0;
  for (int venue = kFirstVenue; venue <= kLastVenue; ++venue) {
    driver.Venue(venue);
    if (CurScene().SceneUnitDict.size() > most) {
      most = CurScene().SceneUnitDict.size();
      fullest = venue;
    }
  }
  driver.Venue(fullest);
  return fullest;
}

// Brings roles out of the drawer, across the middle of the screen, until that many are at play.
void GatherRoles(Driver& driver, size_t count) {
  SwitchDrawer(driver);
  for (int i = 0; RolesInVenue() < count && !RolesInDrawer().empty(); ++i) {
    const float across = 0.2f + 0.6f * static_cast<float>(i % 7) / 6;
    PullFromDrawer(driver, *MiddleRoleOfDrawer(), Pixel{kWidth * across, kHeight * 0.55f});
  }
  SwitchDrawer(driver);
}

// The fullest venue with twelve roles at play, and finger 0 holding one of them in the middle of the screen.
void CrowdTheFullestVenue(benchmark::State& state, Driver& driver) {
  Prepare(driver);
  const int venue = EnterFullestVenue(driver);
  GatherRoles(driver, kRolesAtPlay);
  Ref<IKiruUnit> held;
  for (const auto& [index, unit] : CurScene().SceneUnitDict) {
    if (unit->IsRole()) held = unit;
  }
  driver.Down(0, held->TrsKiru()->Require("bodyRoot/body/body"));
  driver.Glide(0, Pixel{kWidth / 2.0f, kHeight / 2.0f});
  state.SetLabel(
      fmt::format("venue {}, {} units, {} roles", venue, CurScene().SceneUnitDict.size(), RolesInVenue()));
}

// One frame's logic and its draw list, while the held role sways from side to side.
void CrowdedFrame(benchmark::State& state) {
  Driver driver;
  CrowdTheFullestVenue(state, driver);
  Timings frames;
  float sway = 40;
  size_t drawCalls = 0;
  for (auto _ : state) {
    const Instant start = Instant::Now();
    driver.Move(0, Pixel{kWidth / 2.0f + (sway = -sway), kHeight / 2.0f});
    drawCalls = Global<Graphics>().BuildFrame().DrawCallCount();
    frames.Add(start, Instant::Now());
  }
  frames.Report(state);
  state.counters["draw calls"] = static_cast<double>(drawCalls);
}
BENCHMARK(CrowdedFrame)->Iterations(3000)->Unit(benchmark::kMillisecond);

// The same, drawn as well, on whatever GL the machine has, and read back as a picture.
void CrowdedFrameDrawn(benchmark::State& state) {
  Driver driver;
  CrowdTheFullestVenue(state, driver);
  Timings frames;
  float sway = 40;
  for (auto _ : state) {
    const Instant start = Instant::Now();
    driver.Move(0, Pixel{kWidth / 2.0f + (sway = -sway), kHeight / 2.0f});
    benchmark::DoNotOptimize(Global<Graphics>().Screenshot());
    frames.Add(start, Instant::Now());
  }
  frames.Report(state);
}
BENCHMARK(CrowdedFrameDrawn)->Iterations(300)->Unit(benchmark::kMillisecond);

// From the map into a venue, or from a venue into a game, with everything loaded for the first time and each
// frame drawn, as in a window. The slowest frame is the stall that the loading cover shows; the other frames
// of the way in tell what a frame costs anyway. The last of them, which puts the place on the screen, is
// timed to the end of its drawing. Then a second in the place itself, whose median frame is the
// steady frame that the stall is weighed against, as `slowest over steady` (the largest of the runs).
template <class Before, class Enter>
void TimeFirstEntry(benchmark::State& state, Before before, Enter enter) {
  Timings slowest;
  Timings all;
  Timings steady;
  double worst = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      Driver driver;
      Prepare(driver);
      before(driver);
      // What is on the screen already is on the graphics card too.
      driver.Screenshot();
      driver.drawEachFrame = true;
      std::optional<FrameClock> clock(std::in_place);
      state.ResumeTiming();
      enter(driver);
      clock->Stop();
      state.PauseTiming();
      const Timings wayIn = clock->Frames();
      slowest.AddSlowest(wayIn);
      all.Add(wayIn);
      clock.emplace();
      driver.Wait(kSteadySeconds);
      steady.Add(clock->Frames());
      worst = std::max(worst, wayIn.Slowest() / clock->Frames().Median());
    }
    state.ResumeTiming();
  }
  slowest.Report(state, "slowest frame ");
  all.Report(state, "frame ");
  steady.Report(state, "steady frame ");
  state.counters["slowest over steady"] = worst;
}

void FirstEntryIntoVenue(benchmark::State& state) {
  const int venue = static_cast<int>(state.range());
  TimeFirstEntry(
      state, [](Driver& driver) { driver.Map(); }, [venue](Driver& driver) { driver.Venue(venue); });
}
BENCHMARK(FirstEntryIntoVenue)
    ->DenseRange(kFirstVenue, kLastVenue)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

void FirstEntryIntoGame(benchmark::State& state) {
  const int game = static_cast<int>(state.range());
  TimeFirstEntry(
      state, [](Driver& driver) { driver.Venue(kFirstVenue); },
      [game](Driver& driver) { driver.Game(game); });
}
BENCHMARK(FirstEntryIntoGame)
    ->DenseRange(kFirstGame, kLastGame)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The most draw calls and pixels drawn per screen pixel of any frame counted.
class DrawLoad {
 public:
  void Count() {
    const DrawList& frame = Global<Graphics>().BuildFrame();
    calls_ = std::max(calls_, frame.DrawCallCount());
    overdraw_ = std::max(overdraw_, frame.Overdraw());
  }
  void Report(benchmark::State& state) const {
    state.counters["draw calls"] = static_cast<double>(calls_);
    state.counters["overdraw"] = overdraw_;
  }

 private:
  size_t calls_ = 0;
  float overdraw_ = 0;
};

// All along the venue, as the venue test pans it.
void DrawLoadOfVenue(benchmark::State& state) {
  Driver driver;
  Prepare(driver);
  driver.Venue(static_cast<int>(state.range()));
  DrawLoad load;
  for (auto _ : state) {
    const Vec2 range = SceneCam().CameraAdaptRealRange();
    for (float x = range.x; x < range.y + 4; x += 4) {
      SceneCam().JumpTo(x);
      driver.Step();
      load.Count();
    }
  }
  load.Report(state);
}
BENCHMARK(DrawLoadOfVenue)->DenseRange(kFirstVenue, kLastVenue)->Iterations(1);

// A game left to itself once its intro has gone: its countdown, and whatever it does when nobody plays.
void DrawLoadOfGame(benchmark::State& state) {
  Driver driver;
  Prepare(driver);
  driver.Game(static_cast<int>(state.range()));
  DrawLoad load;
  for (auto _ : state) {
    for (float seconds = 0; seconds < kGameWatchSeconds; seconds += kFramesBetweenCounts / 60.0f) {
      driver.Step(kFramesBetweenCounts);
      load.Count();
    }
  }
  load.Report(state);
}
BENCHMARK(DrawLoadOfGame)->DenseRange(kFirstGame, kLastGame)->Iterations(1);

// Over the whole town, as its test walks the camera.
void DrawLoadOfMap(benchmark::State& state) {
  Driver driver;
  Prepare(driver);
  driver.Map();
  DrawLoad load;
  for (auto _ : state) {
    for (float y = 6; y < 30; y += 4) {
      for (float x = 10; x < 50; x += 4) {
        BigmapManager::Instance().MapCamera->GetNode().SetLocalXY({x, y});
        load.Count();
      }
    }
  }
  load.Report(state);
}
BENCHMARK(DrawLoadOfMap)->Iterations(1);

}  // namespace
}  // namespace kiru
