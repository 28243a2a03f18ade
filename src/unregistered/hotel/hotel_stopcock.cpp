/*
 * Keeps the wanted water state in one flag and applies it to the particles and a looped sound;
 * taps flip the flag, and each showing applies it again because StateReset stops the sound without
 * clearing it.
 */
#include "unregistered/hotel/hotel_stopcock.h"

#include "engine/anim/particles.h"

namespace kiru {
namespace {

constexpr SoundId kRunningWater{23010};

}  // namespace

void HotelStopcock_CB::SetUp() {
  waterEffs = TrsKiru()->GetAllInChildren<Particles>(Include::Inactive);
  ChangeWaterState(false);
  KiruCustomDecoratorBase::SetUp();
}

void HotelStopcock_CB::AddEvent() {
  ListenForTaps(&HotelStopcock_CB::OnClickHandle);
  ListenForEveryShowing(&HotelStopcock_CB::OnSceneLoadedHandle);
}

void HotelStopcock_CB::ChangeWaterState(bool state) {
  for (const Ref<Particles>& particles : waterEffs) state ? particles->Play() : particles->Stop();
  // A repeated "on" leaves a held loop alone, so the sound is not started twice.
  if (!state) {
    waterClip.Stop();
  } else if (!waterClip.IsHeld()) {
    waterClip.Loop(kRunningWater);
  }
}

void HotelStopcock_CB::Dispose() {
  KiruCustomDecoratorBase::Dispose();
  waterClip.Stop();
}

void HotelStopcock_CB::StateReset() {
  KiruCustomDecoratorBase::StateReset();
  // The effects run on: only the sound leaves with the child.
  waterClip.Stop();
}

}  // namespace kiru
