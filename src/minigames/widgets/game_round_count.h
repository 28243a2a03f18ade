#pragma once

#include "engine/scene/component.h"

namespace kiru {

class Sprite;

// Beside an image: marks one round as still to come, or as used.
class GameRoundCount final : public Component {
 public:
  void SetNormal(bool normal);

  void Describe(Fields& fields) override;

 private:
  Ref<Sprite> Normal, USED;
};

}  // namespace kiru
