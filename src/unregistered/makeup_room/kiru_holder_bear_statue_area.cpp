/*
 * Makes a ledge follow the statue with unit row 15070 and puts a diamond on it that a tap takes
 * away. The first load of its scene finds the statue and records where both stand; after that each
 * update shows the ledge only in the statue's move state and shifts it by as much as the statue's
 * body has moved. Taking the diamond also ends its sparkle.
 */
#include "unregistered/makeup_room/kiru_holder_bear_statue_area.h"

#include <utility>

#include "engine/core/error.h"
#include "engine/physics/collider.h"
#include "framework/time/frame_hub.h"
#include "interact/model/kiru_scene.h"
#include "interact/scene_effects.h"
#include "interact/touch_router.h"
#include "unregistered/makeup_room/makeup_bear_statue.h"
#include "unregistered/puzzle/puzzle_manager.h"

namespace kiru {
namespace {

// The unit row of the statue that the area follows.
constexpr int kBearStatueUnitId = 15070;

}  // namespace

void KiruHolderBearStatueArea::Init() {
  KiruHolderAreaDropper::Init();
  colDiamond = TrsKiru()->Require<Collider>("diamond");
}

void KiruHolderBearStatueArea::AddEvent() {
  KiruHolderAreaDropper::AddEvent();
  Events().AddEventListener<EGameEvent::ON_SCENE_LOAD_FINISH>(this, &KiruHolderBearStatueArea::OnSceneLoaded);
  Events().AddEventListener<TLXGameEvent::BEAR_STATUE_MOVEUP_FINISHED>(
      this, &KiruHolderBearStatueArea::MoveUpFinished);
  Hub().OnUpdate.Add(this, &KiruHolderBearStatueArea::OnUpdate);
  Touches().ClickEvent.Add(this, &KiruHolderBearStatueArea::ClickHandle);
}

bool KiruHolderBearStatueArea::CanBeSelected(const UnitHit& hit, const UnitHits&) const {
  return hit.hit.collider == colDiamond;
}

void KiruHolderBearStatueArea::OnSceneLoaded(int sceneId) {
  // The scene is tested first, so the load of another scene does not use up the single try.
  if (!IsInScene(sceneId) || std::exchange(ifLinkTried, true)) return;
  LinkStatue();
}

void KiruHolderBearStatueArea::LinkStatue() {
  // Both starting positions are read in this one call, since OnUpdate relies on them belonging to
  // the same moment.
  originPos = TrsKiru()->Position();
  const Ref<IKiruUnit> statue = UnitInScene()->FindUnitByCfgId(kBearStatueUnitId);
  statueIns = statue ? statue->GetTargetBehaviourDecorator<MakeupBearStatue_CB>() : nullptr;
  // Without its statue the ledge would never be seen, nor its diamond be reached.
  TrsKiru()->SetActive(false);
  if (!statueIns) {
    ReportFailure(TrsKiru()->Path(), fmt::format("no bear statue {} stands in its venue", kBearStatueUnitId));
    return;
  }
  startSyncPos = statueIns->Main()->Position();
  ifDiamondCollected = Puzzle::IsDone(Puzzle::EPuzzleEvent::BEAR_DIAMOND_COLLECTED);
  colDiamond->GetNode().SetActive(!ifDiamondCollected);
  // Set last: without a statue it stays false, OnUpdate returns early and the ledge stays hidden.
  ifInit = true;
}

void KiruHolderBearStatueArea::OnUpdate() {
  if (!ifInit) return;
  const bool up = statueIns && statueIns->BearState() == MakeupBearStatue_CB::EBearState::move;
  TrsKiru()->SetActive(up);
  // With the ledge starting at height 2 and the body risen from 1 to 1.5, the ledge goes to 2.5.
  if (statueIns) TrsKiru()->SetPosition(originPos + (statueIns->Main()->Position() - startSyncPos));
}

void KiruHolderBearStatueArea::MoveUpFinished() {
  if (!ifDiamondCollected) Effects().PlayFlareEffAtPos(colDiamond->GetNode().Position());
}

void KiruHolderBearStatueArea::ClickHandle(KiruGesture& gesture) {
  if (!IsFirstHit(gesture) || gesture.FirstCollider != colDiamond) return;
  colDiamond->GetNode().SetActive(false);
  ifDiamondCollected = true;
}

}  // namespace kiru
