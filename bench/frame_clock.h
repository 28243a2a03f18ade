#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace kiru {

// Milliseconds of wall time, and of the calling thread's processor time, from some fixed start. On a busy
// machine the second is the steadier: it leaves out the time that other programs took.
struct Instant {
  double wall = 0;
  double cpu = 0;

  static Instant Now();
};

// Times of frames, or of anything else done many times.
class Timings {
 public:
  void Add(const Instant& from, const Instant& to);
  // Takes in another's times, or only the slowest of them by either measure.
  void Add(const Timings& other);
  void AddSlowest(const Timings& other);

  // In wall time.
  double Slowest() const;
  double Median() const;

  // The mean, median, 99th percentile and slowest, as counters such as "p99 ms" and "cpu p99 ms".
  void Report(benchmark::State& state, const std::string& prefix = "") const;

 private:
  std::vector<double> wall_;
  std::vector<double> cpu_;
};

// Times each frame of the running app, read on the frame hub. Make it once the app has launched: a new launch
// ends the hub it listens on. The first frame is timed from the clock's making, so that it holds whatever was
// done between frames to set it going, as a touch would have done inside one.
class FrameClock : public Object {
 public:
  FrameClock();

  const Timings& Frames() const { return frames_; }
  // Ends the count with the frame under way, which is timed from its tick until now: a frame that ends a wait
  // has done the rest of its work, its drawing included, after the last tick.
  void Stop();

 private:
  void Tick();

  Instant last_ = Instant::Now();
  Timings frames_;
  bool stopped_ = false;
};

}  // namespace kiru
