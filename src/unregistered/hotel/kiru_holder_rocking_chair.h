#pragma once

#include "holders/seats/kiru_holder_replaced_once.h"

namespace kiru {

class Animator;

// A rocking seat for one: its animator rocks while someone sits on it and rests once the seat is empty.
class KiruHolderRockingChair final : public KiruHolderReplacedOnce {
 public:
  using KiruHolderReplacedOnce::KiruHolderReplacedOnce;

  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;

 protected:
  std::string_view HoldRootPath() const override { return "main/holdRoot"; }
  void Init() override;
  void RemovePlacerFromHolderHandle(KiruIndex placer) override;

 private:
  Ref<Animator> amtRoot;
};

}  // namespace kiru
