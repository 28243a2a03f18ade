#pragma once

#include "engine/core/routine.h"
#include "engine/scene/script.h"

namespace kiru {

class Animator;
class Armature;
class Particles;

// The child's own athlete beside the court, and the crowd behind it, who cheer the child's points and droop
// at the opponent's. Both go back to their idle after a while.
class CourtMood final : public Script {
 public:
  void Describe(Fields& fields) override;
  void Cheer();
  void Sad();
  void Calm();

 private:
  void OnStart() override;
  void BackToIdle(const std::string& finished);

  Ref<Armature> athlete;
  Ref<Animator> crowd;
  Ref<Particles> confetti;  // Over the child's athlete, at each of the child's points.
  RoutineHandle crowdCalms_;
};

}  // namespace kiru
