#pragma once

#include "interact/droppers/kiru_dropper_normal.h"

namespace kiru {

class KiruPlacerBalloon;

// A full balloon rises to the venue's balloon catcher, or stays in the air where there is none. Any other
// falls.
class KiruDropperBalloon : public KiruDropperNormal {
 public:
  using KiruDropperNormal::KiruDropperNormal;

  Vec2 DropNodeOffset() const override;
  Vec2 SortNodeOffset() const override;

 protected:
  Ref<Catcher> CanFindAValidDropperCatcher() const override;

 private:
  const KiruPlacerBalloon& Placer() const;
  Vec2 RiseOf(const Node& node) const;
};

}  // namespace kiru
