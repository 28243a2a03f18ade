#pragma once

#include "holders/surfaces/kiru_holder_area_dropper.h"

namespace kiru {

// A float on the water. What falls onto it splashes and bobs until it leaves; what is set straight onto it
// stays still.
class KiruHolderSeaFloat : public KiruHolderAreaDropper {
 public:
  using KiruHolderAreaDropper::KiruHolderAreaDropper;

  bool IsFloating(KiruIndex placer) const { return TweenerDict.Contains(placer); }
  void Dispose() override;

 protected:
  void DropOverHandle(Placer& placer) override;
  void OnPlacerLeft(KiruIndex placer) override;

 private:
  void StopFloat(KiruIndex placer);

  OrderedMap<KiruIndex, Tween> TweenerDict;
};

// A holder in the air, whose units float from the moment they are placed: its own default units each with a
// pause of their own after every pass, so that they do not move in step. It cannot be selected itself.
class KiruHolderSkyFloating : public KiruHolderDecorator {
 public:
  static constexpr Vec2 FloatDelayRange{0, 1.5f};

  using KiruHolderDecorator::KiruHolderDecorator;

  bool CanBeSelected(const UnitHit&, const UnitHits&) const override { return false; }
  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;
  // Everything stands still where it is, until it is placed anew.
  void StateReset() override;
  void Dispose() override;

  bool IsFloating(KiruIndex placer) const { return TweenerDict.Contains(placer); }

 protected:
  void InitDefaultHoldedPlacers() override;
  void PlaceDefaultContent(Placer& placer, const DefaultContent& content) override;
  void OnPlacerLeft(KiruIndex placer) override;

 private:
  void StartFloat(Placer& placer, Vec3 from, float pause, float delay);
  void StopFloat(KiruIndex placer);

  OrderedMap<KiruIndex, Tween> TweenerDict;
  bool placingDefaults_ = false;
};

}  // namespace kiru
