/*
 * Turns a tap on a valve into a pour: a start animation, the colour sent to the water as an event,
 * a timed pouring stage and an end animation. The routine handle and the latest colour sit in one
 * global record, so a pour on one valve blocks taps on the others. StateReset and SceneToMinigame
 * cut a pour short through FinishPour, which still delivers the colour.
 */
#include "props/pool/swimming_pool_valve_cb.h"

#include "engine/anim/armature.h"

namespace kiru {
namespace {

constexpr std::string_view HD_ANIM_NAME = "hd_zi";  // At rest.
constexpr std::string_view POUR_START_ANIM_NAME = "dian_zi1";
constexpr std::string_view POURING_ANIM_NAME = "dian_zi2";
constexpr std::string_view POUR_OVER_ANIM_NAME = "dian_zi3";
constexpr float kPourSeconds = 3;
constexpr SoundId kPour{37003};

// What all valves share.
struct Pouring {
  RoutineHandle routine;
  // Set at the tap, before the water changes, so it can run ahead of the colour shown.
  int curColorId = -1;
  // Every valve built in the run, which none looks up.
  OrderedMap<KiruIndex, Ref<SwimmingPoolValve_CB>> ValveDict;
};

}  // namespace

void SwimmingPoolValve_CB::SetUp() {
  Global<Pouring>().ValveDict[UnitIndex()] = this;
  dbValve = TrsKiru()->GetInChildren<Armature>();
  dbValve->Play(HD_ANIM_NAME);
  KiruCustomDecoratorBase::SetUp();
}

void SwimmingPoolValve_CB::AddEvent() { ListenForTaps(&SwimmingPoolValve_CB::OnClickHandle); }

void SwimmingPoolValve_CB::OnClickHandle() {
  Pouring& pouring = Global<Pouring>();
  if (pouring.routine || pouring.curColorId == CustomBehaviourCfg.relatedIntVal) return;
  pouring.curColorId = CustomBehaviourCfg.relatedIntVal;
  pouring.routine = StartRoutine(*this, AnimRoutine());
}

Routine SwimmingPoolValve_CB::AnimRoutine() {
  ifPouring = true;
  ifColoured = false;
  // Runs when the routine finishes or is stopped, so the sound and ifPouring end with the pour.
  const Finally quiet([this] {
    waterClip.Stop();
    ifPouring = false;
  });
  dbValve->Play(POUR_START_ANIM_NAME, 1);
  waterClip.PlayOnce(kPour);
  while (dbValve->IsPlaying()) co_await NextFrame{};

  Events().Dispatch<QTRGameEvent::CHANGE_POOL_WATER_COLOR>(CustomBehaviourCfg.relatedIntVal);
  ifColoured = true;
  dbValve->Play(POURING_ANIM_NAME);
  co_await RealSeconds{kPourSeconds};

  dbValve->Play(POUR_OVER_ANIM_NAME, 1);
  while (dbValve->IsPlaying()) co_await NextFrame{};
  dbValve->Play(HD_ANIM_NAME);
}

void SwimmingPoolValve_CB::Dispose() {
  KiruCustomDecoratorBase::Dispose();
  Global<Pouring>().routine.Stop();
}

void SwimmingPoolValve_CB::StateReset() {
  KiruCustomDecoratorBase::StateReset();
  FinishPour();
}

void SwimmingPoolValve_CB::SceneToMinigame() {
  KiruCustomDecoratorBase::SceneToMinigame();
  FinishPour();
}

void SwimmingPoolValve_CB::FinishPour() {
  // ifPouring is this valve's own flag, so the shared routine stopped below is its own pour and
  // not another valve's.
  if (!ifPouring) return;
  const bool coloured = ifColoured;
  Global<Pouring>().routine.Stop();
  // curColorId already names this colour. Without the event the water would keep the old one, and
  // a further tap here would be refused.
  if (!coloured) Events().Dispatch<QTRGameEvent::CHANGE_POOL_WATER_COLOR>(CustomBehaviourCfg.relatedIntVal);
  dbValve->Play(HD_ANIM_NAME);
}

}  // namespace kiru
