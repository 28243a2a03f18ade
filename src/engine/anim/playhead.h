#pragma once

#include <span>
#include <vector>

#include "engine/anim/clip.h"

namespace kiru {

// Where an armature or an animator stands in its clip. Plays are counted in passes; 0 passes is endless.
class Playhead {
 public:
  void Start(const Clip& clip, int passes, double time = 0);
  // Blends in from these poses over the next seconds. Call it after Start.
  void FadeFrom(std::span<const Pose> poses, float seconds);

  // Moves on, or back, and gives `onEvent` the name of every event on the way. The answer is false when a
  // listener has started or interrupted a play meanwhile; the old play's remaining events are then dropped.
  template <class OnEvent>
  bool Advance(double seconds, OnEvent onEvent);
  void Interrupt() { ++plays_; }

  // Lays the present moment on poses that are at rest.
  void Apply(std::span<Pose> poses) const;

  // Null before the first Start.
  const Clip* GetClip() const { return clip_; }
  // The last step reached the end of a finite play or, going backwards, its beginning.
  bool IsAtEnd() const { return atEnd_; }

 private:
  bool IsEndless() const { return passes_ == 0; }
  void Move(double seconds);

  const Clip* clip_ = nullptr;
  int passes_ = 0;
  double time_ = 0;
  bool moved_ = false;
  bool atEnd_ = false;
  unsigned plays_ = 0;

  std::vector<Pose> fadeFrom_;
  float fadeSeconds_ = 0;
  float faded_ = 0;
};

template <class OnEvent>
bool Playhead::Advance(double seconds, OnEvent onEvent) {
  if (seconds == 0) return true;
  const double from = time_;
  // An event at the very start belongs to the first step.
  const bool fromCounts = !moved_;
  Move(seconds);
  if (clip_->events.empty()) return true;

  const Clip& clip = *clip_;
  const unsigned play = plays_;
  const int direction = seconds < 0 ? -1 : 1;
  const int firstPass = static_cast<int>(std::floor(from / clip.seconds)) - (direction < 0 ? 0 : !fromCounts);
  const int lastPass = static_cast<int>(std::floor(time_ / clip.seconds)) - (direction < 0 ? 1 : 0);
  for (int pass = firstPass; (lastPass - pass) * direction >= 0; pass += direction) {
    if (!IsEndless() && (pass < 0 || pass >= passes_)) continue;
    for (size_t i = 0; i < clip.events.size(); ++i) {
      const Clip::Event& event = clip.events[direction > 0 ? i : clip.events.size() - 1 - i];
      const double at = double{clip.seconds} * pass + event.seconds;
      const bool isAhead = (at - from) * direction > 0 || (fromCounts && at == from);
      if (!isAhead || (at - time_) * direction > 0) continue;
      onEvent(event.name);
      if (play != plays_) return false;
    }
  }
  return true;
}

}  // namespace kiru
