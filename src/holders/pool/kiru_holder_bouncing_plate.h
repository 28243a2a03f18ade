#pragma once

#include "engine/anim/armature.h"
#include "engine/core/routine.h"
#include "holders/kiru_holder_decorator.h"
#include "interact/behaviour/held_sound.h"

namespace kiru {

// The springboard: a unit rides the throw and is handed to the pool whose unit row is relatedIntVal.
class KiruHolderBouncingPlate : public KiruHolderDecorator {
 public:
  using KiruHolderDecorator::KiruHolderDecorator;

  // Only while the board is at rest and free.
  std::optional<int> CanPlacerPutOnThisHolder(Placer& placer) override;
  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;
  // Ends a throw at once, with the jumper in the water at "target".
  void StateReset() override;

 protected:
  void Init() override;
  void SetPointTypeHolderPlacerPos(Placer& placer, Node&) override { PutOnTip(placer); }
  void OnPlacerLeft(KiruIndex placer) override;

 private:
  enum Process {
    kStartRest = 0,  // Starts the rest animation.
    kAtRest = 1,     // Free for a jumper.
    kPlaced = 2,     // The throw starts on the next frame.
    kThrowing = 3,   // The jumper rides the tip, until the throw's end.
    kThrown = 4,     // Hands the jumper to the pool.
  };

  Routine CtrlRoutine();
  void OnAnimationEventHandler(const std::string& animation);
  void PutOnTip(Placer& placer);
  void HandToPool();

  Ref<Armature> dbPlate;
  Bone boneData;
  Ref<Node> target;
  int process = kStartRest;
  RoutineHandle AnimRoutine;
  Ref<Placer> curPlacer;
  HeldSound jumpClip;
};

}  // namespace kiru
