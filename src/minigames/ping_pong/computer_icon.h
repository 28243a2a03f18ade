#pragma once

#include <vector>

#include "engine/core/routine.h"
#include "engine/scene/script.h"

namespace kiru {

class Image;
class Sprite;

// A face on the ping-pong board, the child's or the opponent's: calm, happy, fired up or sad.
class ComputerIcon final : public Script {
 public:
  enum class State { NORMAL = 0, HAPPY = 1, FIRE = 2, SAD = 3 };

  // Any face but the calm one turns calm again after a while, when `autoReset` says so.
  void SetState(State state, bool autoReset);
  void Describe(Fields& fields) override;

 private:
  void SetUp() override;
  Ref<Sprite> PictureOf(State state) const;

  Ref<Sprite> Normal;
  std::vector<Ref<Sprite>> Happy;  // Two of each.
  Ref<Sprite> FaFen;               // "Fired up".
  std::vector<Ref<Sprite>> Sad;
  Ref<Image> image;
  RoutineHandle lastRoutine;
};

}  // namespace kiru
