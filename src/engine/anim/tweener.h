#pragma once

#include <memory>

#include "engine/anim/tween.h"

namespace kiru {

// What a Tween is a handle to: the delay, the loops and the callbacks. Subclasses say what changes.
class Tweener : public Object {
 public:
  // Sums of frame times fall a hair short of the durations that they should equal.
  static constexpr double kTimeSlack = 1e-5;

  Tweener(ObjectId target, float seconds)
      : seconds_(std::max(seconds, 0.f)), target_(target), owner_(target) {}

  // Hands a new tweener to the frame's tween step.
  static Ref<Tweener> Start(std::unique_ptr<Tweener> tweener);

  // Moves on to `time` since its making or, in a sequence, since its place there.
  void AdvanceTo(double time);
  // Puts the target back as it was found, ready for a sequence's next pass.
  void Rewind();
  void Complete();

  bool IsEndless() const { return passes_ < 0; }
  double TotalSeconds() const { return delay_ + seconds_ * passes_; }
  bool IsFinished() const { return finished_; }

 protected:
  // Reads the start value. Runs once, when the delay has passed.
  virtual void Begin() {}
  // Shows the moment `phase`, from 0 to 1, of the pass with that number.
  virtual void Show(int pass, double phase) = 0;
  // Undoes every Show.
  virtual void Undo() { Show(0, 0); }

  // How far the change has gone at that moment: 0 at the start value, 1 at the end value.
  float Progress(int pass, double phase) const;
  // False, and it is over for good, once its target or owner has gone.
  bool Survives();
  void Call(const Action& callback);

  double seconds_;  // of one pass
  Ease ease_ = Ease::OutQuad;
  LoopType loopType_ = LoopType::Restart;
  bool relative_ = false;

 private:
  friend class Tween;
  friend class SequenceTweener;
  friend class TweenList;

  void Finish();

  ObjectId target_;
  ObjectId owner_;
  double delay_ = 0;
  double time_ = 0;
  int passes_ = 1;
  bool inSequence_ = false;
  bool begun_ = false;
  bool started_ = false;  // unlike begun_, cleared by Rewind
  bool completing_ = false;
  bool finished_ = false;
  Action onStart_, onUpdate_, onComplete_;
};

}  // namespace kiru
