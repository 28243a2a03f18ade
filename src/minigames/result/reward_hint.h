#pragma once

#include "engine/core/routine.h"
#include "engine/scene/script.h"

namespace kiru {

class Image;

// Shows a child who cannot read what to do with a reward: a ring turns round the athlete who is to have it,
// and a finger carries a pale copy there, again and again. Nothing in it catches a pointer.
class RewardHint final : public Script {
 public:
  void Show(Ref<Image> reward, Ref<Node> receiver);
  // The child has picked the reward up: only the ring stays.
  void StopGesture();
  void Hide();

  // The reward to be carried, and the athlete who is to have it; both empty while the hint is hidden.
  Ref<Node> Reward() const { return reward_; }
  Ref<Node> Receiver() const { return receiver_; }

  void Describe(Fields& fields) override;

 private:
  void OnLateUpdate() override;
  Routine GestureRoutine(Ref<Node> reward);

  Ref<Node> marker_;
  Ref<Node> gesture_;
  Ref<Image> ghost_;
  Ref<Node> reward_;
  Ref<Node> receiver_;
  RoutineHandle gestureRoutine_;
};

}  // namespace kiru
