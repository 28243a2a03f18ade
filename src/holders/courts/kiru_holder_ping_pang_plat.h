#pragma once

#include "holders/kiru_holder_decorator.h"
#include "holders/unit_motions.h"
#include "interact/segment_geometry.h"

namespace kiru {

// The ping-pong table. Whatever is put on it, except its net, hops along "axis" over the net's line,
// "border".
class KiruHolderPingPangPlat : public KiruHolderDecorator {
 public:
  using KiruHolderDecorator::KiruHolderDecorator;

  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;

 protected:
  void AddEvent() override;
  void OnPlacerLeft(KiruIndex placer) override { jumps_->Stop(placer); }

 private:
  void OnSceneLoadedHandle(int sceneId);
  std::optional<Leap> PlanHop(const Placer& placer) const;
  Routine ResetPlacerRoutine(Ref<Placer> placer);

  // The two lines are known once the venue has been shown, so default contents lie still.
  bool ifInit = false;
  KiruInteractUtils::Segment seg_axis, seg_border;
  Owned<UnitMotions> jumps_ = Create<UnitMotions>();
};

}  // namespace kiru
