#pragma once

#include "engine/core/routine.h"
#include "interact/behaviour/kiru_custom_decorator_base.h"
#include "services/ads/interstitial_request.h"

namespace kiru {

class Armature;

// Whether a toy may lead out of its venue now: only while the child plays there and no game is on its way.
// A tap in the moment of leaving, or an interstitial that answers after the child has gone, leads nowhere.
bool MayLeadOut(const IKiruUnit& toy);

// A toy that leads out of the venue. It idles, calls for attention every few seconds, and answers a tap with
// an interstitial and then Enter.
class BeckoningToy : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

 protected:
  void SetUp() override;
  void AddEvent() override { ListenForTaps(&BeckoningToy::OnClickHandle); }
  // The venue is left: a pending interstitial leads nowhere.
  void StateReset() override;
  virtual bool CanEnter() const { return true; }
  virtual void Enter() = 0;

  Ref<Armature> dbAnim;

 private:
  void OnClickHandle();
  Routine CtrlRoutine();

  InterstitialRequest adRoutine;
};

}  // namespace kiru
