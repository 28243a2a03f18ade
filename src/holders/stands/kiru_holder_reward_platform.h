#pragma once

#include "holders/stands/kiru_holder_multi_point.h"

namespace kiru {

class SpriteRenderer;

// A winners' podium. Taps on its controls change the wallpaper and the flags, and switch the lights.
class KiruHolderRewardPlatform : public KiruHolderMultiPoint {
 public:
  using KiruHolderMultiPoint::KiruHolderMultiPoint;

  bool CanBeSelected(const UnitHit& hit, const UnitHits&) const override {
    return !TriggerInfo.Has(hit.hit.collider);
  }

 protected:
  void Init() override;
  void AddEvent() override;
  void RedirectPlacerPos(Placer& placer, Vec3 pointPos) override;

 private:
  void OnClickHandle(KiruGesture& gesture);
  void SetCurBgInd(int index);

  Ref<SpriteRenderer> wallpaper;
  Ref<Collider> colarr_l, colarr_r, collight;
  Ref<Node> flags, effects;
  int curBgInd = 0;
};

}  // namespace kiru
