#pragma once

#include "holders/kiru_holder_decorator.h"

namespace kiru {

// A stand with a necklace on "necklace", hidden when the venue is first shown. Whatever stands on it hides
// the necklace; when it is taken off the necklace shows, unless it has been collected. A tap takes the
// necklace away, and it is the only part of the stand that a finger selects.
class KiruHolderCrown : public KiruHolderDecorator {
 public:
  using KiruHolderDecorator::KiruHolderDecorator;

  bool CanBeSelected(const UnitHit& hit, const UnitHits&) const override {
    return hit.hit.collider == colNecklace;
  }
  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;

 protected:
  // Finds the necklace before the default contents come, since each placement hides it.
  void Init() override;
  void AddEvent() override;
  void RemovePlacerFromHolderHandle(KiruIndex placer) override;

 private:
  void OnSceneLoadedHandle(int sceneId);
  void OnClickHandle(KiruGesture& gesture);

  Ref<Collider> colNecklace;
  bool ifInit = false;
  bool ifNecklaceCollected = false;
};

}  // namespace kiru
