#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace kiru {

// Wall time between frames of the running app, read on the frame hub. Make it once the app has launched: a
// new launch ends the hub it listens on.
class FrameClock : public Object {
 public:
  FrameClock();

  // Drops what was timed so far; the next frame starts the count.
  void Restart();
  // Milliseconds of each frame timed since the last restart.
  const std::vector<double>& Frames() const { return frames_; }

 private:
  using Clock = std::chrono::steady_clock;

  void Tick();

  std::optional<Clock::time_point> last_;
  std::vector<double> frames_;
};

// Milliseconds: "mean ms", "p99 ms" and "max ms" of the samples, as counters of the benchmark.
void ReportSpread(benchmark::State& state, std::vector<double> milliseconds, const std::string& prefix = "");

}  // namespace kiru
