/*
 * Builds one lamp item for each child of "flares" and toggles the one whose collider a tap hits
 * first. Each item keeps its own state and passes it on to its light node and animator.
 */
#include "unregistered/seashore/kiru_holder_platform_front.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "interact/touch_router.h"

namespace kiru {

using Front = KiruHolderPlatformFront;

Front::FlareItem::FlareItem(Ref<Node> root)
    : Root(root),
      amtRoot(root->Require<Animator>()),
      colTrigger(root->Require<Collider>()),
      goLight(root->Require("light")) {
  // The state has no value yet, so this false counts as a change and really puts the light out and
  // triggers idle; later calls with an unchanged value return early.
  SetFlareState(false);
}

void Front::FlareItem::SetFlareState(bool lit) {
  if (flareState == lit) return;
  flareState = lit;
  goLight->SetActive(lit);
  amtRoot->SetTrigger(lit ? FLARE_ANIM_NAME : IDLE_ANIM_NAME);
}

void Front::Init() {
  KiruHolderNormal::Init();
  trsFlares = TrsKiru()->Require("flares");
  const std::vector<Ref<Node>> lamps = trsFlares->Children();
  flares_.reserve(lamps.size());
  for (const Ref<Node>& lamp : lamps) flares_.emplace_back(lamp);
}

void Front::AddEvent() {
  KiruHolderNormal::AddEvent();
  Touches().ClickEvent.Add(this, &Front::OnClickHandle);
}

bool Front::CanBeSelected(const UnitHit& hit, const UnitHits&) const {
  return !TriggerInfo.Has(hit.hit.collider);
}

void Front::OnClickHandle(KiruGesture& gesture) {
  if (!IsFirstHit(gesture) || !gesture.FirstCollider) return;
  const auto lamp = std::ranges::find(flares_, gesture.FirstCollider, &FlareItem::colTrigger);
  if (lamp != flares_.end()) lamp->ChangeState();
}

void Front::Dispose() {
  flares_.clear();
  KiruHolderNormal::Dispose();
}

}  // namespace kiru
