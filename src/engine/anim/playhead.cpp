/*
 * Keeps the time within a clip and lays that moment on poses. Move advances the clip and the fade
 * together and stops a finite play at its end. Apply changes nothing here, so it can be repeated
 * for the same moment.
 */
#include "engine/anim/playhead.h"

namespace kiru {
namespace {

// Sums of frame times fall a hair short of the durations that they should equal.
constexpr double kTimeSlack = 1e-5;

}  // namespace

void Playhead::Start(const Clip& clip, int passes, double time) {
  clip_ = &clip;
  passes_ = passes;
  time_ = time;
  moved_ = atEnd_ = false;
  fadeSeconds_ = faded_ = 0;
  Interrupt();
}

void Playhead::FadeFrom(std::span<const Pose> poses, float seconds) {
  fadeSeconds_ = seconds;
  if (seconds > 0) fadeFrom_.assign(poses.begin(), poses.end());
}

void Playhead::Move(double seconds) {
  moved_ = true;
  time_ += seconds;
  // A fade runs forwards even when the clip plays backwards.
  faded_ += static_cast<float>(std::abs(seconds));
  if (IsEndless()) return;
  const double end = seconds > 0 ? double{clip_->seconds} * passes_ : 0;
  atEnd_ = seconds > 0 ? time_ + kTimeSlack >= end : time_ - kTimeSlack <= end;
  if (atEnd_) time_ = end;
}

void Playhead::Apply(std::span<Pose> poses) const {
  if (!clip_) return;
  const double passes = time_ / clip_->seconds;
  // One pass of a 2 second clip would otherwise wrap to phase 0 at time 2, and show its beginning.
  const bool isOver = !IsEndless() && passes + kTimeSlack >= passes_;
  clip_->Apply(isOver ? 1 : static_cast<float>(passes - std::floor(passes)), poses);

  // This also keeps a fade of 0 seconds away from the division.
  if (atEnd_ || faded_ >= fadeSeconds_) return;
  const float weight = Eased(Ease::InOutSine, faded_ / fadeSeconds_);
  for (size_t i = 0; i < poses.size(); ++i) poses[i].FadeFrom(fadeFrom_[i], weight);
}

}  // namespace kiru
