/*
 * Gives simple props their answers to touch: a figure that plays a one-shot animation, particles
 * and a node that a tap toggles, and a box whose contents switch a partner's hold root. The two
 * toggles share a base that notes whether a touch became a drag and hands that on at touch up. The
 * box looks up its partner at its first showing and then compares on every update.
 */
#include "unregistered/lawn/touch_props.h"

#include "engine/anim/armature.h"
#include "engine/anim/particles.h"
#include "engine/core/error.h"
#include "framework/time/frame_hub.h"
#include "holders/kiru_holder_decorator.h"
#include "interact/kiru_interact_manager.h"
#include "interact/touch_router.h"

namespace kiru {
namespace {

// The idle and the tapped animation.
constexpr size_t kAnimationNames = 2;

}  // namespace

// --- A figure tapped

void ClickDBAnimState_CB::SetUp() {
  dbAnim = RequireInView<Armature>();
  dbAnim->OnComplete.Add(this, &ClickDBAnimState_CB::OnComplete);
  KiruCustomDecoratorBase::SetUp();
  // Without both names the figure is a mistake of the content: it says so once, and keeps still.
  if (CustomBehaviourCfg.relatedStrVals.size() < kAnimationNames) {
    ReportFailure(KiruUnitCfg().unitName,
                  "its row does not name both an idle and a tapped animation, so it takes no taps");
    // ifCanClick is still false here, so OnClickHandle drops every tap and never reads the missing
    // name.
    return;
  }
  dbAnim->Play(RowText(0));
  ifCanClick = true;
}

void ClickDBAnimState_CB::OnClickHandle(KiruGesture&) {
  // Closed from the tap until OnComplete sees the tapped animation end, so quick taps do not
  // restart it.
  if (!ifCanClick) return;
  dbAnim->Play(RowText(1), 1);
  PlayListedSound(0);
  ifCanClick = false;
}

void ClickDBAnimState_CB::OnComplete(const std::string& animation) {
  // The size is tested first, so RowText(1) is read only when a second name exists. The end of any
  // other animation, the idle one included, changes nothing.
  if (CustomBehaviourCfg.relatedStrVals.size() < kAnimationNames || animation != RowText(1)) return;
  ifCanClick = true;
  dbAnim->Play(RowText(0));
  if (CustomBehaviourCfg.relatedIntVals.size() > 1) PlayListedSound(1);
}

// --- Tap or drag

void DragClickEventExt_CB::AddEvent() {
  Touches().TouchStartEvent.Add(this, &DragClickEventExt_CB::OnTouchStartHandle);
  Touches().DragStartEvent.Add(this, &DragClickEventExt_CB::OnDragStartHandle);
  Touches().ClickEvent.Add(this, &DragClickEventExt_CB::OnTouchUpHandle);
}

void DragClickEventExt_CB::OnTouchStartHandle(KiruGesture& gesture) {
  // Each touch on the prop begins as a tap; without this reset, one drag would make the following
  // taps count as drags too.
  if (IsFirstHit(gesture)) ifHasBeenDragged = false;
}

void DragClickEventExt_CB::OnDragStartHandle(KiruGesture& gesture) {
  if (IsFirstHit(gesture)) ifHasBeenDragged = true;
}

void DragClickEventExt_CB::OnTouchUpHandle(KiruGesture& gesture) {
  if (IsFirstHit(gesture)) TriggerStateHandle(ifHasBeenDragged);
}

void ClickPlayEffects_CB::SetUp() {
  psEff = TrsKiru()->GetInChildren<Particles>();
  if (!psEff) psEff = TrsKiru()->Require<Particles>();
  psEff->Stop();
  DragClickEventExt_CB::SetUp();
}

void ClickPlayEffects_CB::TriggerStateHandle(bool dragged) {
  if (dragged) return;
  psEff->IsPlaying() ? psEff->Stop() : psEff->Play();
}

void DragClickShowHide_CB::SetUp() {
  DragClickEventExt_CB::SetUp();
  target = TrsKiru()->Require("target");
}

void DragClickShowHide_CB::TriggerStateHandle(bool dragged) {
  if (!dragged) target->SetActive(!target->IsActive());
}

// --- The gift box

void GiftboxSyncState_CB::AddEvent() {
  ListenForFirstShowing(&GiftboxSyncState_CB::OnSceneLoadedHandle);
  Hub().OnUpdate.Add(this, &GiftboxSyncState_CB::OnUpdate);
}

void GiftboxSyncState_CB::OnSceneLoadedHandle() {
  for (const Ref<IKiruUnit>& unit : UnitInScene()->SceneUnitDict.Values()) {
    // The first unit with the partner's row id wins. If none stands in the scene, SyncHolder stays
    // null and OnUpdate does nothing.
    if (unit && unit->KiruUnitCfg().id == CustomBehaviourCfg.relatedIntVal) {
      SyncHolder = unit->GetTargetBehaviourDecorator<KiruHolderDecorator>();
      break;
    }
  }
  // Its own holder, from this link inwards.
  for (IKiruUnit* link = Decorator(); link && !curHolderIns; link = link->Decorator()) {
    // The cast gives null for a link that is not a holder, so the walk goes on until the first
    // holder or the end of the chain.
    curHolderIns = dynamic_cast<KiruHolderDecorator*>(link);
  }
  ifInit = true;
}

void GiftboxSyncState_CB::OnUpdate() {
  if (!ifInit || !SyncHolder || !curHolderIns || !SyncHolder->GetHoldRoot()) return;
  // One unit in this box turns the partner's hold root off; once it is taken out, the list is
  // empty and the next update turns the root on again.
  SyncHolder->GetHoldRoot()->SetActive(curHolderIns->ContainedUnits().empty());
}

}  // namespace kiru
