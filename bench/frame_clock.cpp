/*
 * Collects spans of wall and processor time and turns them into benchmark counters. A FrameClock
 * listens to the hub's update and adds the span since the previous tick at each new one; Stop adds
 * the last, unfinished span. Timings keeps the two measures in parallel vectors and reports each
 * on its own.
 */
#include "frame_clock.h"

#include <time.h>

#include <algorithm>
#include <numeric>
#include <utility>

#include "framework/time/frame_hub.h"

namespace kiru {
namespace {

double Milliseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void ReportSpread(benchmark::State& state, std::vector<double> milliseconds, const std::string& prefix) {
  // Without times no counter is set; the mean, the index below and back() all need at least one
  // value.
  if (milliseconds.empty()) return;
  std::ranges::sort(milliseconds);
  const double mean = std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0) / milliseconds.size();
  // The index is rounded down: 200 values give 198, and a single value gives 0.
  const size_t p99 = std::min(milliseconds.size() - 1, milliseconds.size() * 99 / 100);
  state.counters[prefix + "mean ms"] = mean;
  state.counters[prefix + "median ms"] = milliseconds[milliseconds.size() / 2];
  state.counters[prefix + "p99 ms"] = milliseconds[p99];
  state.counters[prefix + "max ms"] = milliseconds.back();
}

}  // namespace

Instant Instant::Now() { return {Milliseconds(CLOCK_MONOTONIC), Milliseconds(CLOCK_THREAD_CPUTIME_ID)}; }

void Timings::Add(const Instant& from, const Instant& to) {
  wall_.push_back(to.wall - from.wall);
  cpu_.push_back(to.cpu - from.cpu);
}

void Timings::Add(const Timings& other) {
  wall_.insert(wall_.end(), other.wall_.begin(), other.wall_.end());
  cpu_.insert(cpu_.end(), other.cpu_.begin(), other.cpu_.end());
}

void Timings::AddSlowest(const Timings& other) {
  if (other.wall_.empty()) return;
  // Each maximum is sought separately, so the wall and processor times added here may come from
  // different frames.
  wall_.push_back(std::ranges::max(other.wall_));
  cpu_.push_back(std::ranges::max(other.cpu_));
}

double Timings::Slowest() const { return wall_.empty() ? 0 : std::ranges::max(wall_); }

double Timings::Median() const {
  if (wall_.empty()) return 0;
  // nth_element reorders what it is given, hence the copy. Of four values the third smallest is
  // returned, not the mean of the middle two.
  std::vector<double> sorted = wall_;
  std::ranges::nth_element(sorted, sorted.begin() + static_cast<ptrdiff_t>(sorted.size() / 2));
  return sorted[sorted.size() / 2];
}

void Timings::Report(benchmark::State& state, const std::string& prefix) const {
  ReportSpread(state, wall_, prefix);
  ReportSpread(state, cpu_, prefix + "cpu ");
}

FrameClock::FrameClock() { Hub().OnUpdate.Add(this, &FrameClock::Tick); }

void FrameClock::Stop() {
  // Only the first call adds a span; a second one would count time after the end.
  if (std::exchange(stopped_, true)) return;
  frames_.Add(last_, Instant::Now());
}

void FrameClock::Tick() {
  if (stopped_) return;
  const Instant now = Instant::Now();
  frames_.Add(last_, now);
  last_ = now;
}

}  // namespace kiru
