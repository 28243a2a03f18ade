/*
 * Drives every tween through its delay, passes, callbacks and end. Start puts a tweener in a
 * global list, whose Update advances those outside sequences once a frame and then frees the dead
 * ones. AdvanceTo does the work for the tween step, for sequences and for Complete alike.
 * Callbacks may end any tween, so liveness is tested again after they run.
 */
#include "engine/anim/tweener.h"

#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/core/global.h"

namespace kiru {

// Every tweener in the order of making. Ended ones are only freed after the walk, so callbacks may end any of
// them.
class TweenList {
 public:
  void Add(std::unique_ptr<Tweener> tweener) { tweeners_.push_back(std::move(tweener)); }

  void Update(float delta) {
    ForEach([delta](Tweener& tweener) {
      if (!tweener.inSequence_) tweener.AdvanceTo(tweener.time_ + delta);
    });
    std::erase_if(tweeners_, [](const auto& tweener) { return !tweener->IsAlive(); });
  }

  void End(Ref<Object> target, void (Tweener::*end)()) {
    ForEach([&](Tweener& tweener) {
      if (tweener.target_ == target.Id() || tweener.owner_ == target.Id()) (tweener.*end)();
    });
  }

 private:
  // Tweeners made during the walk wait for the next one.
  template <class Visit>
  void ForEach(Visit visit) {
    // Walks by index up to a count taken beforehand, because a callback may add a tweener and make
    // the vector reallocate; the tweeners themselves do not move.
    for (size_t i = 0, count = tweeners_.size(); i < count; ++i) visit(*tweeners_[i]);
  }

  std::vector<std::unique_ptr<Tweener>> tweeners_;
};

Ref<Tweener> Tweener::Start(std::unique_ptr<Tweener> tweener) {
  if (!tweener->target_.IsAlive()) Fail("a tween needs a target, but the handle is empty");
  // The handle is taken before the list takes over ownership.
  const Ref<Tweener> handle = *tweener;
  Global<TweenList>().Add(std::move(tweener));
  return handle;
}

void Tweener::AdvanceTo(double time) {
  if (finished_ || !Survives()) return;
  time_ = time;
  if (time + kTimeSlack < delay_) return;

  // The flag is set before the callback, so a Complete from inside it does not run it twice; the
  // test after it then stops this outer call.
  if (!std::exchange(started_, true)) {
    Call(onStart_);
    if (finished_ || !Survives()) return;
  }

  const bool atEnd = !IsEndless() && time + kTimeSlack >= TotalSeconds();
  const bool shown = Guarded("tween", [&] {
    // Rewind leaves begun_ set, so the start value is read once and later passes of a sequence
    // reuse it.
    if (!std::exchange(begun_, true)) Begin();
    // Two passes of 0.5 seconds at time 1 would work out as pass 2, phase 0, which is a start
    // again; the end is therefore shown as pass 1, phase 1. A length of 0 also comes here, which
    // avoids dividing by it.
    if (atEnd || seconds_ == 0) return Show(std::max(passes_ - 1, 0), 1);
    // With a delay of 0.2 and passes of 0.5 seconds, time 0.95 gives 1.5, so pass 1 at phase 0.5.
    // The slack can let time in just short of the delay, hence the lower bound of 0.
    const double passes = std::max(time - delay_, 0.0) / seconds_;
    Show(static_cast<int>(passes), passes - std::floor(passes));
  });
  if (!shown) return Destroy();

  Call(onUpdate_);
  if (atEnd && !finished_ && Survives()) Finish();
}

void Tweener::Finish() {
  finished_ = true;
  // Destroyed before the callback, so handles already read as ended inside it. A tween in a
  // sequence stays alive to be rewound.
  if (!inSequence_) Destroy();
  // Call would skip this callback, because Survives is false once the tween is destroyed.
  if (onComplete_) Guarded("tween callback", onComplete_);
}

void Tweener::Rewind() {
  if (started_ && Survives()) Undo();
  started_ = finished_ = false;
}

void Tweener::Complete() {
  // Its own callbacks may ask again.
  if (std::exchange(completing_, true)) return;
  // Jumping to the end passes the delay too, so the start, update and completion callbacks can all
  // run in this one call.
  if (!IsEndless()) AdvanceTo(TotalSeconds());
  Destroy();
}

float Tweener::Progress(int pass, double phase) const {
  // Odd yoyo passes ease 1 - phase, so the way back mirrors the way out: pass 1 at phase 0.25
  // shows what pass 0 showed at 0.75. Incremental passes add their number, so pass 2 starts from
  // 2.
  const bool backwards = loopType_ == LoopType::Yoyo && pass % 2 == 1;
  const float eased = Eased(ease_, static_cast<float>(backwards ? 1 - phase : phase));
  return loopType_ == LoopType::Incremental ? static_cast<float>(pass) + eased : eased;
}

bool Tweener::Survives() {
  if (!target_.IsAlive() || !owner_.IsAlive()) Destroy();
  return IsAlive();
}

void Tweener::Call(const Action& callback) {
  if (callback && Survives()) Guarded("tween callback", callback);
}

Tween Tween::SetEase(Ease ease) const {
  if (tweener_) tweener_->ease_ = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (tweener_) tweener_->delay_ = std::max(seconds, 0.f);
  return *this;
}

Tween Tween::SetLoops(int passes, LoopType type) const {
  if (!tweener_) return *this;
  // Zero passes become one; any negative count means endless.
  tweener_->passes_ = passes == 0 ? 1 : passes;
  tweener_->loopType_ = type;
  return *this;
}

Tween Tween::SetRelative() const {
  if (tweener_) tweener_->relative_ = true;
  return *this;
}

Tween Tween::SetOwner(Ref<Object> owner) const {
  // Only the owner is replaced, so the tween still ends with its target, and KillTweens finds it
  // through either.
  if (tweener_) tweener_->owner_ = owner.Id();
  return *this;
}

Tween Tween::OnStart(Action action) const {
  if (tweener_) tweener_->onStart_ = std::move(action);
  return *this;
}

Tween Tween::OnUpdate(Action action) const {
  if (tweener_) tweener_->onUpdate_ = std::move(action);
  return *this;
}

Tween Tween::OnComplete(Action action) const {
  if (tweener_) tweener_->onComplete_ = std::move(action);
  return *this;
}

void Tween::Kill() const {
  if (tweener_) tweener_->Destroy();
}

void Tween::Complete() const {
  if (tweener_) tweener_->Complete();
}

void KillTweens(Ref<Object> target) { Global<TweenList>().End(target, &Tweener::Destroy); }
void CompleteTweens(Ref<Object> target) { Global<TweenList>().End(target, &Tweener::Complete); }
void UpdateTweens() { Global<TweenList>().Update(Time().Delta()); }

}  // namespace kiru
