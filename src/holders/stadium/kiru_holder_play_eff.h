#pragma once

#include <deque>

#include "engine/core/routine.h"
#include "holders/kiru_holder_normal.h"
#include "interact/behaviour_kinds.h"

namespace kiru {

// A surface such as sand. Wherever something is put down it shows a copy of its node "effect" for
// relatedStrVals[0] seconds, with the sound relatedIntVal.
class KiruHolderPlayEff : public KiruHolderNormal {
 public:
  using KiruHolderNormal::KiruHolderNormal;

  EHolderType HolderType() const override { return EHolderType::PlacePlayEff; }

  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;
  // At the unit's drop point, without the sound.
  void PlayEffAtPos(const IKiruUnit& unit);

 protected:
  void Init() override;
  void OnDestroy() override;

 private:
  struct LiveEffect {
    Ref<Node> copy;
    float startTime;
  };

  Routine CleanUpRoutine();

  Ref<Node> effect;
  float EffDuration = 0;
  std::deque<LiveEffect> EffDict;  // Oldest first.
  RoutineHandle EffRoutine;
};

}  // namespace kiru
