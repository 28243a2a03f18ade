#pragma once

#include "holders/kiru_holder_decorator.h"

namespace kiru {

// A plate: it takes only what can be eaten.
class KiruHolderRoundPlate final : public KiruHolderDecorator {
 public:
  using KiruHolderDecorator::KiruHolderDecorator;

  bool CanBeSelected(const UnitHit&, const UnitHits&) const override { return false; }
  std::optional<int> CanPlacerPutOnThisHolder(Placer& placer) override;
};

// The cover of a plate: while it holds anything, the plate of its venue, the unit ROUND_COVER_ID, is hidden.
class KiruHolderRoundPlateCover final : public KiruHolderDecorator {
 public:
  static constexpr int ROUND_COVER_ID = 12157;

  using KiruHolderDecorator::KiruHolderDecorator;

  bool CanBeSelected(const UnitHit&, const UnitHits&) const override { return false; }
  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;
  void Dispose() override;

  // Empty until the first load of its venue has found it, and once it is gone.
  Ref<KiruBehaviourDecoratorBase> RoundPlateHolder() const { return roundPlateHolder; }

 protected:
  void AddEvent() override;
  void RemovePlacerFromHolderHandle(KiruIndex placer) override;

 private:
  void OnSceneLoadedHandle(int sceneId);
  void ShowPlate(bool shown) const;

  Ref<KiruBehaviourDecoratorBase> roundPlateHolder;
};

}  // namespace kiru
