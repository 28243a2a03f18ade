#include "unregistered/makeup_room/makeuproom_butterfly_light.h"

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "framework/time/wait_handle.h"

namespace kiru {
namespace {

// The animator wakes after so many frames, at least and at most.
constexpr int kWakeFramesMin = 1, kWakeFramesMax = 44;

}  // namespace

void MakeuproomButterflyLight_CB::SetUp() {
  ClickChangeLightIntensity_CB::SetUp();
  animator = TrsKiru()->Require<Animator>();
  // Dropped with the lamp, so a disposed one wakes nothing.
  WaitHandle::StartAfterFrames(*this, Random().Range(kWakeFramesMin, kWakeFramesMax + 1),
                               [this] { animator->SetEnabled(true); });
}

// The lamp has no particles of its own.
void MakeuproomButterflyLight_CB::InitNodes() { ChangeStatObj = TrsKiru()->Require("main/target"); }

void MakeuproomButterflyLight_CB::ChangeStat(bool on) {
  ClickChangeLightIntensity_CB::ChangeStat(on);
  animator->SetEnabled(!animator->IsEnabled());
}

}  // namespace kiru
