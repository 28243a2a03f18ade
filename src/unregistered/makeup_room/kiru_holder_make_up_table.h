#pragma once

#include "holders/surfaces/kiru_holder_area_dropper.h"

namespace kiru {

// The make-up table: a surface that orders only what stands on it, and leaves its own picture's orders as
// drawn.
class KiruHolderMakeUpTable final : public KiruHolderAreaDropper {
 public:
  using KiruHolderAreaDropper::KiruHolderAreaDropper;

  void ReOrder(int baseOrder, bool ifSaveOrder) override;
};

}  // namespace kiru
