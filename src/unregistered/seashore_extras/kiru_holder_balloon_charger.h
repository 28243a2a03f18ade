#pragma once

#include "holders/kiru_holder_normal.h"

namespace kiru {

class Armature;

// A balloon pump. Each tap of its lever works the pump once and blows up the balloon on it by a step; taps
// during a stroke are ignored. The pump can be touched only by its lever.
class KiruHolderBalloonCharger final : public KiruHolderNormal {
 public:
  static constexpr std::string_view HD_ANIM_NAME = "hd";
  static constexpr std::string_view PUMP_ANIM_NAME = "dj";

  using KiruHolderNormal::KiruHolderNormal;

  bool CanBeSelected(const UnitHit& hit, const UnitHits& hits) const override;
  bool IfCanPump() const { return ifCanPump; }

 protected:
  void Init() override;
  void AddEvent() override;

 private:
  void OnClickHandle(KiruGesture& gesture);
  void OnAnimComplete(const std::string& animation);

  Ref<Armature> dbCharger;
  Ref<Collider> colCharger;
  bool ifCanPump = true;
};

}  // namespace kiru
