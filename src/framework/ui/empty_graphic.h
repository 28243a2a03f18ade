#pragma once

#include "engine/ui/graphic.h"

namespace kiru {

// Catches pointers and draws nothing.
class EmptyGraphic final : public Graphic {
 public:
  void Draw(Painter&, const Affine&) const override {}
};

}  // namespace kiru
