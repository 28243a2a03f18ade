#pragma once

#include "engine/core/object.h"

namespace kiru {

class Sprite;

// A component whose sprite an animator can switch.
class SpriteHolder {
 public:
  virtual Ref<Sprite> GetSprite() const = 0;
  virtual void SetSprite(Ref<Sprite> sprite) = 0;

 protected:
  ~SpriteHolder() = default;
};

}  // namespace kiru
