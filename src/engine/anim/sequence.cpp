/*
 * Plays tweens and callbacks on one time line, itself as a tweener that the frame's tween step
 * advances. The handle methods at the end add items, which stay sorted by start; once playing
 * begins, adding more fails. Show turns a pass and phase into a time, and PlayTo walks there from
 * stop to stop, starting items and moving the running ones. Items stay in the common list of
 * tweeners, but only the sequence advances them, and it destroys them when it ends.
 */
#include <limits>

#include "engine/anim/tweener.h"
#include "engine/core/error.h"

namespace kiru {

class SequenceTweener final : public Tweener {
 public:
  explicit SequenceTweener(ObjectId owner) : Tweener(owner, 0) {}

  double End() const { return seconds_; }
  // A negative interval counts as 0, so the line never gets shorter. Time added after the last
  // item still belongs to the pass and delays its end.
  void Extend(double seconds) { seconds_ += std::max(seconds, 0.0); }

  void Insert(double at, Tweener& tweener) {
    if (started_ || tweener.started_ || tweener.inSequence_)
      Fail("a sequence is built from new tweens, at once");
    // An endless tween has a negative pass count, so TotalSeconds would put its end before its
    // start.
    if (tweener.IsEndless()) Fail("a sequence cannot hold an endless tween");
    tweener.inSequence_ = true;
    const Item item{tweener, at, at + tweener.TotalSeconds()};
    // The slack makes starts that differ only by rounding count as equal, and upper_bound puts the
    // new item after those, which keeps the order of adding.
    items_.insert(std::ranges::upper_bound(items_, at + kTimeSlack, {}, &Item::start), item);
    seconds_ = std::max(seconds_, item.end);
  }

  void InsertCallback(double at, Action action) {
    // Start throws on a dead target, so a sequence that has outlived its target drops the callback
    // quietly instead.
    if (!Survives()) return;
    const Ref<Tweener> instant = Start(std::make_unique<Instant>(target_));
    // The action is the completion callback of a tweener with no length, so it runs through
    // Tweener::Finish at its stop and again on each pass after a rewind.
    instant->onComplete_ = std::move(action);
    Insert(at, *instant);
  }

 private:
  struct Item {
    Ref<Tweener> tweener;
    double start, end;
  };

  struct Instant final : Tweener {
    explicit Instant(ObjectId owner) : Tweener(owner, 0) {}
    void Show(int, double) override {}
  };

  void Begin() override {
    if (loopType_ != LoopType::Restart) Fail("a sequence can only loop by restarting");
  }

  // Passes that a long step jumped over are played in full: at pass 0, a call for pass 2 and phase
  // 0.5 of a 3 second sequence plays two whole passes, rewinding after each, then goes to 1.5.
  void Show(int pass, double phase) override {
    for (; pass_ < pass && IsAlive(); ++pass_) {
      PlayTo(seconds_);
      RewindItems();
    }
    PlayTo(phase * seconds_);
  }

  void Undo() override {
    RewindItems();
    pass_ = 0;
  }

  void RewindItems() {
    // Goes backwards, so that when several items changed one property, the earliest puts its start
    // value back last.
    for (size_t i = reached_; i-- > 0 && Survives();) {
      if (items_[i].tweener) items_[i].tweener->Rewind();
    }
    reached_ = 0;
  }

  // Stops at every start and end on the way, so that things happen in their order however long the step is.
  void PlayTo(double time) {
    // A step from 0 to 1 over A at 0 to 0.3 and B at 0.3 to 0.6 stops at 0, 0.3 and 0.6. At 0.3, A
    // ends before B starts. One item starts per stop, so items that start together take several
    // stops at the same time.
    for (double next = NextStop(); next <= time + kTimeSlack && Survives(); next = NextStop()) {
      AdvanceItems(next);
      if (reached_ < items_.size() && items_[reached_].start <= next + kTimeSlack)
        Advance(items_[reached_++], next);
    }
    AdvanceItems(time);
  }

  double NextStop() const {
    // Infinity, when nothing is left to start or end, stops the loop in PlayTo.
    double next = reached_ < items_.size() ? items_[reached_].start : std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < reached_; ++i) {
      if (items_[i].tweener && !items_[i].tweener->IsFinished()) next = std::min(next, items_[i].end);
    }
    return next;
  }

  void AdvanceItems(double time) {
    for (size_t i = 0; i < reached_; ++i) Advance(items_[i], time);
  }

  void Advance(const Item& item, double time) {
    if (!Survives() || !item.tweener) return;
    // An item that was lengthened after it was handed over is cut short.
    const bool atEnd = time + kTimeSlack >= item.end;
    // A tween made endless after it was added has no end value to jump to, so it is destroyed
    // instead.
    if (atEnd && item.tweener->IsEndless()) return item.tweener->Destroy();
    item.tweener->AdvanceTo(atEnd ? item.tweener->TotalSeconds() : time - item.start);
  }

  // Finished items stay alive for the next pass and the tween step does not advance them, so
  // without this they would stay in the list.
  void OnDestroy() override {
    for (const Item& item : items_) {
      if (item.tweener) item.tweener->Destroy();
    }
  }

  std::vector<Item> items_;  // by start, then in the order given
  // Items before this index have been started in the current pass; the rest wait for their stop.
  size_t reached_ = 0;
  int pass_ = 0;
};

namespace {

// The cast holds because a Sequence gets its tweener only from TweenSequence; callers test the
// handle first.
SequenceTweener& AsSequence(const Ref<Tweener>& tweener) { return static_cast<SequenceTweener&>(*tweener); }

}  // namespace

Sequence TweenSequence(Ref<Object> owner) {
  return Sequence(Tweener::Start(std::make_unique<SequenceTweener>(owner.Id())));
}

Sequence Sequence::Append(Tween tween) const {
  if (tweener_ && tween) AsSequence(tweener_).Insert(AsSequence(tweener_).End(), *tween.tweener_);
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (tweener_) AsSequence(tweener_).Extend(seconds);
  return *this;
}

Sequence Sequence::AppendCallback(Action action) const {
  if (tweener_) AsSequence(tweener_).InsertCallback(AsSequence(tweener_).End(), std::move(action));
  return *this;
}

Sequence Sequence::Insert(float atSeconds, Tween tween) const {
  if (tweener_ && tween) AsSequence(tweener_).Insert(atSeconds, *tween.tweener_);
  return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, Action action) const {
  if (tweener_) AsSequence(tweener_).InsertCallback(atSeconds, std::move(action));
  return *this;
}

}  // namespace kiru
