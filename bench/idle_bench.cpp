#include <time.h>

#include "drive/driver.h"
#include "engine/render/graphics.h"
#include "frame_clock.h"

// The game left untouched on the title and on the map, drawn into a kept picture each frame as in a window:
// what the whole process spends on a frame, the software renderer's threads included, when only what changed
// is drawn and, side by side in the same run, when all of it is.
namespace kiru {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
// Frames in each turn; the two ways take turns, so that both see the same load.
constexpr int kFramesInTurn = 60;
constexpr int kTurns = 5;

double ProcessMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Processor time of the whole process per frame, in milliseconds, and the share of the picture drawn.
struct Turn {
  double milliseconds = 0;
  double drawnShare = 0;
};

Turn RunTurn(Driver& driver, bool whole) {
  Graphics& graphics = Global<Graphics>();
  const PixelRect area{0, 0, kWidth, kHeight};
  double drawn = 0;
  const double start = ProcessMilliseconds();
  for (int frame = 0; frame < kFramesInTurn; ++frame) {
    driver.Step();
    if (whole) graphics.RedrawWindow();
    graphics.DrawToWindow(area);
    for (const PixelRect& rect : graphics.WindowDamage())
      drawn += static_cast<double>(rect.width) * rect.height / (double{kWidth} * kHeight);
  }
  // Reading the picture back waits for the renderer's threads to finish the last frame.
  benchmark::DoNotOptimize(graphics.WindowPicture());
  return {(ProcessMilliseconds() - start) / kFramesInTurn, drawn / kFramesInTurn};
}

void IdleFrame(benchmark::State& state, const std::function<void(Driver&)>& goThere) {
  Driver driver;
  driver.options.width = kWidth;
  driver.options.height = kHeight;
  goThere(driver);
  RunTurn(driver, true);  // Everything on the screen is on the graphics card, and the renderer is warm.
  std::vector<double> kept;
  std::vector<double> whole;
  double share = 0;
  for (auto _ : state) {
    for (int turn = 0; turn < kTurns; ++turn) {
      const Turn partly = RunTurn(driver, false);
      kept.push_back(partly.milliseconds);
      share += partly.drawnShare / kTurns;
      whole.push_back(RunTurn(driver, true).milliseconds);
    }
  }
  const auto median = [](std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + static_cast<ptrdiff_t>(values.size() / 2));
    return values[values.size() / 2];
  };
  state.counters["cpu ms changes only"] = median(kept);
  state.counters["cpu ms whole"] = median(whole);
  state.counters["ratio"] = median(kept) / median(whole);
  state.counters["share drawn"] = share;
}

void IdleTitle(benchmark::State& state) {
  IdleFrame(state, [](Driver& driver) { driver.Wait(4); });
}
BENCHMARK(IdleTitle)->Iterations(1)->Unit(benchmark::kMillisecond);

void IdleMap(benchmark::State& state) {
  IdleFrame(state, [](Driver& driver) { driver.Map(); });
}
BENCHMARK(IdleMap)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kiru
