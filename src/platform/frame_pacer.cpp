#include "platform/frame_pacer.h"

#include <algorithm>

namespace kiru {
namespace {

// A step may be taken this much of a step early. Without it, the jitter of a 60 Hz display would turn an even
// run of single steps into noughts and twos.
constexpr double kEarliness = 0.25;

}  // namespace

int FramePacer::StepsAfter(double seconds) {
  owedSteps_ = std::min(owedSteps_ + seconds / kStepSeconds, double{kMaxSteps});
  const int steps = static_cast<int>(owedSteps_ + kEarliness);
  owedSteps_ -= steps;
  return steps;
}

}  // namespace kiru
