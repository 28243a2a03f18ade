#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/global.h"

namespace kiru {

struct DateTime {
  int year, month, day, hour, minute, second;
};

// The only source of time. Both clocks count frames, so a run replays exactly.
class Clock {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;
  // The least scale that a frame takes. A frame's game time is never 0, so that a speed worked out from it
  // stays finite, and a scale of 0 holds time all but still: a day of it passes in a tenth of a second.
  static constexpr float kStillScale = 1e-6f;

  int FrameCount() const { return frame_; }

  // Game time, which follows the scale.
  float Now() const { return static_cast<float>(now_); }
  float Delta() const { return kFrameSeconds * std::max(scale_, kStillScale); }
  float Scale() const { return scale_; }
  void SetScale(float scale) { scale_ = scale; }

  // Real time since start-up.
  float RealNow() const { return static_cast<float>(double{kFrameSeconds} * frame_); }
  float RealDelta() const { return kFrameSeconds; }

  // The local date and time of day. It runs on by the frame from what the platform last set; until then it
  // is the same morning in every run.
  DateTime LocalTime() const;
  void SetLocalTime(const DateTime& time);

  // For the engine, once a frame.
  void Advance();

 private:
  int frame_ = 0;
  double now_ = 0;
  float scale_ = 1;
  DateTime localTime_{2025, 6, 1, 10, 9, 0};
  int localTimeFrame_ = 0;
};

inline Clock& Time() { return Global<Clock>(); }

}  // namespace kiru
