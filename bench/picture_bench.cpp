#include "allocation_meter.h"
#include "drive/driver.h"
#include "engine/render/graphics.h"

namespace kiru {
namespace {

// Long enough for the sparkle to hold a steady number of particles, and for the text to have been laid out.
constexpr int kWarmUpFrames = 300;

// A frame of the fixture that shows one of each thing that the renderer draws: masks, a tint, an armature,
// particles, text in both scripts and a scroll view, with the draw list built.
void FrameOfEachPicture(benchmark::State& state) {
  Driver driver;
  driver.packName = "kiru-test.pack";
  driver.Show("driver/showcase");
  const auto frame = [&] {
    driver.Step();
    benchmark::DoNotOptimize(Global<Graphics>().BuildFrame().DrawCallCount());
  };
  for (int i = 0; i < kWarmUpFrames; ++i) frame();
  const AllocationMeter meter(state);
  for (auto _ : state) frame();
}
BENCHMARK(FrameOfEachPicture)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kiru
