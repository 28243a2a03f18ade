/*
 * Shows a short-lived copy of a template effect wherever a unit is put down. Copies queue up in
 * the order they started, and as they share one duration the front one is due first. A single
 * routine, started on demand, removes them and ends when the queue is empty.
 */
#include "holders/stadium/kiru_holder_play_eff.h"

#include "engine/core/clock.h"
#include "engine/render/renderer.h"
#include "framework/audio/audio_module.h"
#include "framework/util/extensions.h"
#include "interact/kiru_interact_manager.h"
#include "interact/placers/kiru_placer_decorator_base.h"

namespace kiru {
namespace {
// Above the venue's last order, with room for a role that is being carried.
constexpr int kOrderAboveScene = 101;
}  // namespace

void KiruHolderPlayEff::Init() {
  KiruHolderNormal::Init();
  effect = TrsKiru()->Require("effect");
  effect->SetActive(false);
  EffDuration = Extensions::ParseFloat(HolderBehaviourCfg.relatedStrVals.at(0));
}

Ref<Node> KiruHolderPlayEff::SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId,
                                               bool ifOrder) {
  const Ref<Node> root = KiruHolderNormal::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  if (!root) return root;
  PlayEffAtPos(placer);
  Audio().PlaySound(SoundId(HolderBehaviourCfg.relatedIntVal));
  return root;
}

void KiruHolderPlayEff::PlayEffAtPos(const IKiruUnit& unit) {
  const Ref<Node> copy = effect->Clone();
  copy->SetPosition(unit.TrsDropRoot()->Position());
  // With an OrderMax of 200 the copy's first renderer gets 301, the next 302 and so on.
  int order = CurScene().RenderOrder().OrderMax + kOrderAboveScene;
  // The copy comes from a hidden node and is not yet switched on, so inactive renderers have to be
  // included.
  for (const Ref<Renderer>& renderer : copy->GetAllInChildren<Renderer>(Include::Inactive)) {
    renderer->SetSortingOrder(order++);
  }
  copy->SetActive(true);
  EffDict.push_back({copy, Time().RealNow()});
  if (!EffRoutine) EffRoutine = StartRoutine(*this, CleanUpRoutine());
}

Routine KiruHolderPlayEff::CleanUpRoutine() {
  while (!EffDict.empty()) {
    co_await NextFrame{};
    // Each pass waits a frame first, so at most one copy goes per frame.
    if (Time().RealNow() - EffDict.front().startTime < EffDuration) continue;
    Extensions::DestroyObj(EffDict.front().copy);
    EffDict.pop_front();
  }
}

void KiruHolderPlayEff::OnDestroy() {
  for (const LiveEffect& live : EffDict) Extensions::DestroyObj(live.copy);
  KiruHolderNormal::OnDestroy();
}

}  // namespace kiru
