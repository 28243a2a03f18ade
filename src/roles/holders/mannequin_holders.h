#pragma once

#include "roles/holders/kiru_holder_role.h"

namespace kiru {

// A mannequin wears clothes and a hat, without a sound. While it is bare, touches pass through it.
class KiruHolderFakeRoleNew : public KiruHolderRoleNew {
 public:
  using KiruHolderRoleNew::KiruHolderRoleNew;

  bool CanBeSelected(const UnitHit&, const UnitHits&) const override { return Headwear || Clothes; }

 protected:
  void SetPlacerOnRoleHandle(Item& item, EBodyColliderType part, bool ifEffect) override;
  void PutOnClothesFinishHandle(bool) override {}
  void PutOnHeadwearFinishHandle(bool) override {}
};

// A dress form: clothes only.
class KiruHolderNoHeadEmptyBodyFakeRole final : public KiruHolderFakeRoleNew {
 public:
  using KiruHolderFakeRoleNew::KiruHolderFakeRoleNew;

 private:
  void SetPlacerOnRoleHandle(Item& item, EBodyColliderType part, bool ifEffect) override;
};

// A hat stand. A hat with no offset for it sits as it would on the first role.
class KiruHolderNoBodyOnlyHeadFakeRole final : public KiruHolderFakeRoleNew {
 public:
  using KiruHolderFakeRoleNew::KiruHolderFakeRoleNew;

 private:
  static int FirstRoleId();
  void SetPlacerOnRoleHandle(Item& item, EBodyColliderType part, bool ifEffect) override;
  void ResetHeadwearPos(Item& item) override;
};

}  // namespace kiru
