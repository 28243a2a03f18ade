/*
 * Gates the hidden room's lamp on the locked door, and runs the top light as a small state
 * machine. A tap on the top light changes showState, sends the light event and switches the
 * particles at once, then leaves process at 2. The routine picks that up, starts the switch
 * animation and waits in 3 until CompleteHandle fades to the idle and returns process to 1.
 */
#include "unregistered/cathedral/cathedral_lamps.h"

#include "engine/anim/armature.h"
#include "engine/anim/particles.h"
#include "engine/core/error.h"
#include "unregistered/cathedral/locked_door.h"

namespace kiru {
namespace {

constexpr int kStartsOn = 1;
// Indexes into relatedStrVals.
constexpr int kOffIdle = 0;
constexpr int kSwitchingOn = 1;
constexpr int kSwitchingOff = 2;
constexpr int kOnIdle = 3;

}  // namespace

// --- The hidden room's lamp

void CathedralHideroomLightCtrl_CB::ClickHandle(const KiruGesture& gesture) {
  if (CathedralLockedDoor_CB::IsDoorOpen()) ClickChangeLightIntensity_CB::ClickHandle(gesture);
}

// --- The top light

void CathedralTopLight_CB::SetUp() {
  ClickChangeLightIntensity_CB::SetUp();
  process = 0;
  AnimRoutine = StartRoutine(*this, ToplightRoutine());
}

void CathedralTopLight_CB::InitNodes() {
  dbAnim = RequireInView<Armature>();
  dbAnim->OnComplete.Add(this, &CathedralTopLight_CB::CompleteHandle);
  psLight = TrsKiru()->GetInChildren<Particles>(Include::Inactive);
  ShowParticles(false);
}

void CathedralTopLight_CB::ShowParticles(bool on) const {
  if (psLight) on ? psLight->Play() : psLight->Stop();
}

void CathedralTopLight_CB::PlayRowAnimation(int index, bool fade) {
  const auto& names = CustomBehaviourCfg.relatedStrVals;
  if (index >= std::ssize(names)) {
    ReportFailure(KiruUnitCfg().unitName, fmt::format("the top light has no animation {} in its row", index));
    return;
  }
  // The two switches play exactly once so that they come to an end and complete; the idles keep
  // the play count they were authored with.
  const int count = index == kSwitchingOn || index == kSwitchingOff ? 1 : Armature::kAsAuthored;
  fade ? dbAnim->FadeIn(names[index], count) : dbAnim->Play(names[index], count);
}

void CathedralTopLight_CB::InitLightState() {
  const bool on = CustomBehaviourCfg.relatedIntVal == kStartsOn;
  PlayRowAnimation(on ? kOnIdle : kOffIdle, false);
  // Set directly and not through ChangeStat, which would leave process at 2 and play a switch on
  // entering the scene.
  showState = on;
  ShowParticles(on);
  Events().Dispatch<EGameEvent::INIT_LIGHT_STATE>({this, on, false});
}

void CathedralTopLight_CB::SetShowState(bool on) {
  if (showState != on) ChangeStat(on);
}

void CathedralTopLight_CB::ChangeStat(bool on) {
  showState = on;
  Events().Dispatch<EGameEvent::UPDATE_SCENE_LIGHT_INTENSITY>({UnitIndex(), on});
  ShowParticles(on);
  process = 2;
}

void CathedralTopLight_CB::ClickHandle(const KiruGesture&) {
  if (process == 1) SetShowState(!ShowState());
}

Routine CathedralTopLight_CB::ToplightRoutine() {
  for (;;) {
    if (process == 0) {
      process = 1;
    } else if (process == 2) {
      const bool on = showState.value_or(false);
      // Switching on plays animation 1 and then idles in 3; switching off plays 2 and then idles
      // in 0.
      fadeAnim = on ? kSwitchingOn : kSwitchingOff;
      fadedAnim = on ? kOnIdle : kOffIdle;
      // Set before the animation starts, because CompleteHandle ignores a completion in any other
      // state, including the direct call below.
      process = 3;
      PlayRowAnimation(fadeAnim, false);
      // Without the switch's animation nothing will complete.
      if (fadeAnim >= std::ssize(CustomBehaviourCfg.relatedStrVals)) CompleteHandle({});
    }
    co_await NextFrame{};
  }
}

void CathedralTopLight_CB::CompleteHandle(const std::string& animation) {
  const auto& names = CustomBehaviourCfg.relatedStrVals;
  // The range test comes first: fadeAnim is -1 until the first switch and may lie past the end of
  // a short row.
  const bool isSwitch = fadeAnim >= 0 && fadeAnim < std::ssize(names) && animation == names[fadeAnim];
  const bool isMissing = fadeAnim >= std::ssize(names);
  if (process != 3 || (!isSwitch && !isMissing)) return;
  PlayRowAnimation(fadedAnim, true);
  process = 1;
}

}  // namespace kiru
