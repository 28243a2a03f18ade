#pragma once

#include "interact/behaviour_kinds.h"
#include "interact/placers/kiru_placer_role_related.h"

// Gear that differs from any other thing only in its kind, by which one holder knows it.
namespace kiru {

// relatedStrVal names the display by which a horse's armature shows it.
class KiruPlacerSaddle : public KiruPlacerRoleRelated {
 public:
  using KiruPlacerRoleRelated::KiruPlacerRoleRelated;
  EPlacerType PlacerType() const override { return EPlacerType::Saddle; }
};

// The bar of the high jump.
class KiruPlacerPoleCover : public KiruPlacerRoleRelated {
 public:
  using KiruPlacerRoleRelated::KiruPlacerRoleRelated;
  EPlacerType PlacerType() const override { return EPlacerType::PoleCover; }
};

class KiruPlacerPingpangNet : public KiruPlacerDecoratorBase {
 public:
  using KiruPlacerDecoratorBase::KiruPlacerDecoratorBase;
};

}  // namespace kiru
