/*
 * Keeps a draggable figure locked until a puzzle item is used on its collider, and tells a tip
 * bubble when that happens. The saved puzzle flag sets the first state once the scene has loaded;
 * from then on ifUnlock gates the drag callbacks and the answer to a tap. Freeing the figure saves
 * the flag and dispatches LAWN_SPIRIT_UNLOCKED, on which the bubble ends its loop.
 */
#include "unregistered/lawn/lawn_tree_spirit.h"

#include "engine/anim/armature.h"
#include "engine/core/error.h"
#include "engine/physics/collider.h"
#include "framework/audio/audio_module.h"
#include "interact/touch_router.h"
#include "unregistered/puzzle/puzzle_manager.h"

namespace kiru {
namespace {

constexpr SoundId kFreed{11014};

}  // namespace

// --- The spirit

void KiruDraggerTreeSprite::SetUp() {
  KiruDraggerNormal::SetUp();
  dbAnim = TrsKiru()->GetInChildren<Armature>();
  if (!dbAnim) Fail("the spirit {} has no active figure", TrsKiru()->Path());
}

void KiruDraggerTreeSprite::AddEvent() {
  KiruDraggerNormal::AddEvent();
  Events().AddEventListener<EGameEvent::ON_SCENE_LOAD_FINISH>(this, [this](int sceneId) {
    if (IsInScene(sceneId)) OnSceneLoadedHandle();
  });
  Events().AddEventListener<TLXGameEvent::PUZZLE_ITEM_TRY_TRIGGER_UNIT>(
      this, &KiruDraggerTreeSprite::PuzzleItemTriggerHandle);
  Touches().ClickEvent.Add(this, &KiruDraggerTreeSprite::OnClickSpriteHandle);
}

void KiruDraggerTreeSprite::OnSceneLoadedHandle() {
  // Only the first load of its scene reads the saved flag, so a later one neither restarts the
  // animation nor overwrites ifUnlock.
  if (ifInit) return;
  ifInit = true;
  ifUnlock = Puzzle::IsDone(Puzzle::EPuzzleEvent::LAWN_TREE_SPRITE_UNLOCKED);
  dbAnim->Play(ifUnlock ? UNLOCK_ANIM_NAME : LOCK_ANIM_NAME);
}

void KiruDraggerTreeSprite::OnBeginDragUnit(KiruGesture& gesture) {
  if (ifUnlock) KiruDraggerNormal::OnBeginDragUnit(gesture);
}

void KiruDraggerTreeSprite::OnDraggingUnit(KiruGesture& gesture) {
  if (ifUnlock) KiruDraggerNormal::OnDraggingUnit(gesture);
}

void KiruDraggerTreeSprite::OnEndDragUnit(KiruGesture& gesture) {
  if (ifUnlock) KiruDraggerNormal::OnEndDragUnit(gesture);
}

void KiruDraggerTreeSprite::OnClickSpriteHandle(KiruGesture& gesture) {
  if (!ifUnlock && IsFirstHit(gesture)) Events().Dispatch<TLXGameEvent::TRIGGER_LOCKED_TIPS>(kSpiritProp);
}

Answer KiruDraggerTreeSprite::PuzzleItemTriggerHandle(const DKValue<std::vector<RayHit>, int>& request) {
  // No answer at all for another item; false means that item 23 was meant but freed nothing, as
  // the spirit is free already or no hit was on its drag collider.
  if (request.value != kSpiritProp) return std::nullopt;
  if (ifUnlock) return false;
  for (const RayHit& hit : request.key) {
    if (!hit.collider || hit.collider != DragCollider()) continue;
    // Set before the event goes out, so a listener that asks IfUnlock() already gets true.
    ifUnlock = true;
    Audio().PlaySound(kFreed);
    Puzzle::MarkDone(Puzzle::EPuzzleEvent::LAWN_TREE_SPRITE_UNLOCKED);
    Events().Dispatch<TLXGameEvent::LAWN_SPIRIT_UNLOCKED>();
    dbAnim->Play(UNLOCK_ANIM_NAME);
    return true;
  }
  return false;
}

// --- Its tip bubble

void SpiritPuzzleTip_CB::AddEvent() {
  CathedralDoorTip_CB::AddEvent();
  Events().AddEventListener<TLXGameEvent::LAWN_SPIRIT_UNLOCKED>(this, &SpiritPuzzleTip_CB::UnlockGreenSpirit);
}

// The base's own answer to its prop hides the tip and ends the loop.
void SpiritPuzzleTip_CB::UnlockGreenSpirit() {
  // Names the base on purpose: a plain call would run this class's empty override.
  CathedralDoorTip_CB::ReceiveTriggerHandle(CustomBehaviourCfg.relatedIntVal);
}

}  // namespace kiru
