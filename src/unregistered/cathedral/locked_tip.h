#pragma once

#include <functional>

#include "engine/core/routine.h"
#include "engine/scene/node.h"

namespace kiru {

class Animator;

// A little tip that keeps pointing at a locked prop until it is unlocked: it waits, shows, holds, hides, and
// waits again. Its owner runs Loop and says when the prop is unlocked.
class LockedTip {
 public:
  // The tip's node starts hidden.
  LockedTip(Ref<Node> tip, std::function<bool()> unlocked);

  // Until the prop is unlocked. It starts from the wait.
  Routine Loop();
  // At once, in the middle of a show too.
  void Hide() const { tip_->SetActive(false); }
  // While the tip is held, starts its hold again.
  void Prolong();

  int Process() const { return process_; }

 private:
  Ref<Node> tip_;
  Ref<Animator> animator_;
  std::function<bool()> unlocked_;
  // 0 waiting, 3 to show, 4 showing, 5 holding, 6 to hold again.
  int process_ = 0;
  float heldSince_ = 0;
};

}  // namespace kiru
