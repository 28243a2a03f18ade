#pragma once

#include "interact/catchers/kiru_dropper_catcher_base.h"

namespace kiru {

// Greets a landing with the sound relatedIntVal, and with the effect of its unit's KiruHolderPlayEff, if any.
class KiruDropperCatcherPlayEff : public KiruDropperCatcherNormal {
 public:
  using KiruDropperCatcherNormal::KiruDropperCatcherNormal;

 protected:
  void DropperFirstDrop(KiruIndex dropper) override;
};

}  // namespace kiru
