/*
 * Lets the player pull a hat and clothes off a shelf once both the door and the cage are open. A
 * drag that starts on one of the two pictures hides it, spawns the real unit under the finger and
 * passes the gesture to handOver, which gets the later moves and the end of that same finger. The
 * door and cage flags are kept up to date by events.
 */
#include "unregistered/cathedral/cage_shelf.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "interact/kiru_interact_manager.h"
#include "interact/kiru_interact_utils.h"
#include "interact/scene_effects.h"
#include "interact/touch_router.h"
#include "unregistered/puzzle/puzzle_manager.h"

namespace kiru {
namespace {

constexpr int kHatUnit = 130015;
constexpr int kClothesUnit = 120023;

}  // namespace

void CathedralCageShelf_CB::SetUp() {
  colHead = TrsKiru()->Require<Collider>("head");
  colClothes = TrsKiru()->Require<Collider>("clothes");
  spHead = TrsKiru()->Require<SpriteRenderer>("head");
  spFore = TrsKiru()->Require<SpriteRenderer>("head/fore");
  spBg = TrsKiru()->Require<SpriteRenderer>("bg");
  spClothes = TrsKiru()->Require<SpriteRenderer>("clothes");
  // Pairs each picture's collider with the unit it turns into. It has to follow the lookups above,
  // which fill colHead and colClothes.
  DressSlotDict = {{{colHead, kHatUnit}, {colClothes, kClothesUnit}}};
  KiruCustomDecoratorBase::SetUp();
}

void CathedralCageShelf_CB::AddEvent() {
  ListenForFirstShowing(&CathedralCageShelf_CB::OnSceneLoadedHandle);
  Events().AddEventListener<TLXGameEvent::CATHEDRAL_DOOR_STATE>(this,
                                                                [this](bool open) { ifDoorOpened = open; });
  Events().AddEventListener<TLXGameEvent::UPDATE_CATHEDRAL_CAGE_STATE>(this,
                                                                       [this] { ifCageUnlocked = true; });
  Touches().DragStartEvent.Add(this, &CathedralCageShelf_CB::OnDragStart);
  Touches().DraggingEvent.Add(this, &CathedralCageShelf_CB::OnDragging);
  Touches().DragEndEvent.Add(this, &CathedralCageShelf_CB::OnDragEnd);
}

void CathedralCageShelf_CB::OnSceneLoadedHandle() {
  // Covers a cage opened in an earlier session; the event listener covers one that opens during
  // this one.
  ifCageUnlocked = Puzzle::IsDone(Puzzle::EPuzzleEvent::CATHEDRAL_CAGE_ALL_DIAMOND_TRIGGERED);
  ifInit = true;
}

void CathedralCageShelf_CB::OnDragStart(KiruGesture& gesture) {
  if (!IsFirstHit(gesture)) return;
  // Another finger must not take over an item that is being carried.
  if (handOver.InProgress() && gesture.FingerIndex != LatestGestureFingerIndex()) return;
  // Stored even when the touch then yields nothing, because later moves are matched against it.
  // With finger 0 carrying the hat, a touch by finger 1 has already returned above, so 0 remains
  // the owner.
  SetLatestGestureFingerIndex(gesture.FingerIndex);

  DressSlot* slot = SlotOf(gesture.FirstCollider);
  if (!slot || slot->taken || !ifDoorOpened || !ifCageUnlocked) return;
  // Nothing in this class clears it, so a slot gives its item once.
  slot->taken = true;
  // Hiding "head" also hides "head/fore", its child.
  gesture.FirstCollider->GetNode().SetActive(false);

  const Ref<IKiruUnit> item = CurScene().SpawnUnit(slot->unitId);
  item->TrsKiru()->SetParent(CurScene().KiruScene());
  // The item starts where the finger is, not at the picture's own position, so it does not lag
  // behind the drag by an offset.
  const Vec3 touched = KiruInteractUtils::ScreenPosToScenePos(gesture.ScreenPos);
  item->TrsKiru()->SetPosition(touched);
  Effects().PlayStarEffAtPos(touched);
  handOver.Begin(gesture, item, KiruUnitCfg().unitName);
}

CathedralCageShelf_CB::DressSlot* CathedralCageShelf_CB::SlotOf(const Ref<Collider>& collider) {
  for (DressSlot& slot : DressSlotDict) {
    if (collider && slot.collider == collider) return &slot;
  }
  return nullptr;
}

bool CathedralCageShelf_CB::IsOwnFinger(const KiruGesture& gesture) const {
  // Both tests are needed: a second finger on the shelf fails the first, and the same finger in a
  // gesture that began elsewhere fails the second.
  return gesture.FingerIndex == LatestGestureFingerIndex() && IsFirstHit(gesture);
}

void CathedralCageShelf_CB::OnDragging(KiruGesture& gesture) {
  if (IsOwnFinger(gesture)) handOver.Drag(gesture);
}

void CathedralCageShelf_CB::OnDragEnd(KiruGesture& gesture) {
  if (IsOwnFinger(gesture)) handOver.End(gesture);
}

void CathedralCageShelf_CB::ReOrder(int baseOrder, bool ifSaveOrder) {
  // From back to front: head, background, the head's fore part, clothes. The background thus lies
  // between the two parts of the hat. With a base of 10 they get 12, 13, 14 and 15, and the saved
  // range is 11 to 15.
  spHead->SetSortingOrder(baseOrder + 2);
  spBg->SetSortingOrder(baseOrder + 3);
  spFore->SetSortingOrder(baseOrder + 4);
  spClothes->SetSortingOrder(baseOrder + 5);
  if (ifSaveOrder) SetRenderOrder({baseOrder + 1, baseOrder + 5});
}

}  // namespace kiru
