#pragma once

#include "holders/kiru_holder_normal.h"
#include "interact/behaviour_kinds.h"

namespace kiru {

// A bench. A role let go over "rolecollider" sits on the line from "min" to "max"; things stay where they are
// put.
class KiruHolderNRoleNItems : public KiruHolderNormal {
 public:
  using KiruHolderNormal::KiruHolderNormal;

  // Answers as the normal holder that it is built on.
  EHolderType HolderType() const override { return EHolderType::Normal; }

  bool GetHolderFilterCondition(const Placer& placer, const RayHit& hit) const override;
  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;

 protected:
  void Init() override;
  std::optional<int> PlaceTypeCheck(Placer&) override { return kPolygonArea; }
  void RemovePlacerFromHolderHandle(KiruIndex placer) override;
  virtual Vec2 GetRoleSitPos(Vec2 seat) const;

 private:
  Ref<Node> min, max;
  Ref<Collider> roleCollider;
};

}  // namespace kiru
