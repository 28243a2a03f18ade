#pragma once

#include <string_view>

#include "engine/anim/tween.h"
#include "engine/core/math.h"
#include "interact/placers/kiru_placer_role_related.h"

namespace kiru {

// A balloon in the style relatedIntVal. Each CHARGE_BALLOON blows it up a step; once full it gets a string,
// leaves whatever holds it, and floats up to the venue's balloon catcher.
class KiruPlacerBalloon : public KiruPlacerRoleRelated {
 public:
  enum class EballoonState { Invalid = 0, lv1 = 1, lv2 = 2, lv3 = 3, lvMax = 4 };
  struct Style {
    std::string_view baseSprite;
    std::string_view chargeeSprite;
    Color color;
  };

  using KiruPlacerRoleRelated::KiruPlacerRoleRelated;

  EballoonState BalloonState() const { return balloonState; }
  // Invalid and the present state are ignored.
  void SetBalloonState(EballoonState state);
  bool IsFull() const { return balloonState == EballoonState::lvMax; }
  // An unknown style changes nothing.
  void LoadTargetStyle(int index);

  Ref<Node> TrsDropRoot() const override { return IsFull() ? trsDropOn : trsDropOff; }
  Ref<Node> TrsSortRoot() const override { return IsFull() ? trsSortOn : trsSortOff; }

  Style CurData;
  Ref<Collider> colLine, colChargee;

 protected:
  void SetUp() override;
  void AddEvent() override;
  Ref<KiruHolderDecorator> GetHolderFilterCondition(const RayHit& hit) const override;

 private:
  void ChangeBalloonState(EballoonState state);
  void ChargeBalloonHandle();
  void FloatAway();

  EballoonState balloonState = EballoonState::lv1;
  Tween balloonTweener;
  Ref<Node> trsChargee, trsSortOn, trsDropOn, trsSortOff, trsDropOff;
};

}  // namespace kiru
