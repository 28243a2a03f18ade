#pragma once

namespace kiru {

// Turns the time that really passes into whole logic steps.
class FramePacer {
 public:
  static constexpr double kStepSeconds = 1.0 / 60;
  // After a stall the game catches up by this many steps at most; the rest of the time is lost.
  static constexpr int kMaxSteps = 4;

  // The steps to take now, `seconds` after the last call.
  int StepsAfter(double seconds);
  double SecondsToNextStep() const { return (1 - owedSteps_) * kStepSeconds; }

 private:
  double owedSteps_ = 1;
};

}  // namespace kiru
