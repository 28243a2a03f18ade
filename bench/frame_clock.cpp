#include "frame_clock.h"

#include <algorithm>
#include <numeric>

#include "framework/time/frame_hub.h"

namespace kiru {

FrameClock::FrameClock() { Hub().OnUpdate.Add(this, &FrameClock::Tick); }

void FrameClock::Restart() {
  last_.reset();
  frames_.clear();
}

void FrameClock::Tick() {
  const Clock::time_point now = Clock::now();
  if (last_) frames_.push_back(std::chrono::duration<double, std::milli>(now - *last_).count());
  last_ = now;
}

void ReportSpread(benchmark::State& state, std::vector<double> milliseconds, const std::string& prefix) {
  if (milliseconds.empty()) return;
  std::ranges::sort(milliseconds);
  const double mean = std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0) / milliseconds.size();
  const size_t p99 = std::min(milliseconds.size() - 1, milliseconds.size() * 99 / 100);
  state.counters[prefix + "mean ms"] = mean;
  state.counters[prefix + "p99 ms"] = milliseconds[p99];
  state.counters[prefix + "max ms"] = milliseconds.back();
}

}  // namespace kiru
