#pragma once

#include "engine/render/sprite_renderer.h"
#include "holders/kiru_holder_decorator.h"

namespace kiru {

// A plate, a tray or a table top. It takes food, or one other holder of this kind, which snaps to "plateroot"
// and takes the food from then on.
class KiruHolderFoodPlate : public KiruHolderDecorator {
 public:
  using KiruHolderDecorator::KiruHolderDecorator;

  bool ifSetPlate() const { return plate_.has_value(); }

  bool CanBeSelected(const UnitHit& hit, const UnitHits&) const override {
    return hit.hit.collider == collider;
  }
  bool GetHolderFilterCondition(const Placer& placer, const RayHit& hit) const override;
  std::optional<int> CanPlacerPutOnThisHolder(Placer& placer) override;
  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;
  void ReOrder(int baseOrder, bool ifSaveOrder) override;

 protected:
  void Init() override;
  virtual void InitNodes();
  virtual bool IfPlacerIsPlate(const Placer& placer) const;
  void OnPlacerLeft(KiruIndex placer) override;

  Ref<Node> trsPlateRoot;
  Ref<Collider> collider;
  Ref<SpriteRenderer> spImg;

 private:
  // The plate on top. Only its leaving frees the holder: food taken away leaves the plate where it is.
  std::optional<KiruIndex> plate_;
};

}  // namespace kiru
