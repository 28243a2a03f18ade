#pragma once

#include "interact/behaviour_kinds.h"
#include "interact/placers/kiru_placer_role_related.h"

namespace kiru {

// Has two looks: "target" while it is loose, and "ontarget" while it sticks in an archery target.
class KiruPlacerArrow : public KiruPlacerRoleRelated {
 public:
  using KiruPlacerRoleRelated::KiruPlacerRoleRelated;

  EPlacerType PlacerType() const override { return EPlacerType::Arrow; }
  bool IfOnTarget() const { return ontarget->IsActive(); }
  void SetIfOnTarget(bool onTarget);

 protected:
  void SetUp() override;

 private:
  Ref<Node> target, ontarget;
};

// Sticks in a dart board at the angles in relatedStrVal.
class KiruPlacerDart : public KiruPlacerRoleRelated {
 public:
  using KiruPlacerRoleRelated::KiruPlacerRoleRelated;

  EPlacerType PlacerType() const override { return EPlacerType::Dart; }
  void SetAsInsertState() { TrsKiru()->SetLocalEuler(InsertRotation); }

  // The tip, and how far it was from the root when the dart was built.
  Ref<Node> insertPoint;
  Vec2 InsertPointOffset{0};
  Vec3 InsertRotation{0};

 protected:
  void SetUp() override;
};

}  // namespace kiru
