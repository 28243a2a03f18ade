/*
 * Answers taps with effects: one class clones a hidden template and clears the clones with a
 * single routine, the other asks for a puff of smoke at a node.
 */
#include "props/toys/effect_props.h"

#include "engine/core/clock.h"
#include "framework/util/extensions.h"
#include "interact/scene_effects.h"

namespace kiru {
namespace {

constexpr Vec3 EffScale{0.5f};

}  // namespace

void PlayEffectImmediate_CB::SetUp() {
  KiruCustomDecoratorBase::SetUp();
  EffDuration = Extensions::ParseFloat(RowText(0));
  target = TrsKiru()->Require("target");
  target->SetActive(false);
}

void PlayEffectImmediate_CB::SetOff() {
  const Ref<Node> copy = target->Clone(target->Parent());
  copy->SetActive(true);
  PsEffDict.push_back({copy, Time().RealNow()});
  if (!clearing_) clearing_ = StartRoutine(*this, EffCtrlRoutine());
  PlayRowSound();
}

Routine PlayEffectImmediate_CB::EffCtrlRoutine() {
  while (!PsEffDict.empty()) {
    co_await NextFrame{};
    // The copies last equally long, so the oldest is due first and the rest need no check. With a
    // duration of 2, copies made at 10 and 10.5 go at about 12 and 12.5.
    if (Time().RealNow() - PsEffDict.front().madeAt < EffDuration) continue;
    Extensions::DestroyObj(PsEffDict.front().node);
    PsEffDict.pop_front();
  }
}

void PowderContainer_CB::SetUp() {
  KiruCustomDecoratorBase::SetUp();
  effroot = TrsKiru()->Require("eff");
}

void PowderContainer_CB::Puff() {
  Effects().PlaySmokeEffAtPos(effroot->Position(), EffScale);
  PlayRowSound();
}

}  // namespace kiru
