#pragma once

#include "interact/placers/kiru_placer_decorator_base.h"

// Placers that treat a role as one more holder, and stop at the first that is hit. A role has no hold area,
// so they fall off it: things that are really worn or held have the role-related placer.
namespace kiru {

class KiruHolderRoleNew;

class KiruPlacerRoleHandheld : public KiruPlacerDecoratorBase {
 public:
  using KiruPlacerDecoratorBase::KiruPlacerDecoratorBase;

  // The role that wears the unit. These placers never dress a role, so it stays empty.
  Ref<KiruHolderRoleNew> DressedRole;

 protected:
  bool CheckInputCollider(const Hits& hits) final;

 private:
  static Ref<KiruHolderDecorator> PutOnRoleCheck(const RayHit& hit);
};

// The scene orders these two even while a holder has them.
class KiruPlacerClothesNew : public KiruPlacerRoleHandheld {
 public:
  using KiruPlacerRoleHandheld::KiruPlacerRoleHandheld;

  bool IsStoredInSceneUnits() const final { return !DressedRole; }
  void ReOrder(int baseOrder, bool ifSaveOrder) final { UnitView().ReOrder(baseOrder, ifSaveOrder); }
};

class KiruPlacerHeadwearNew final : public KiruPlacerClothesNew {
 public:
  using KiruPlacerClothesNew::KiruPlacerClothesNew;
};

}  // namespace kiru
