#pragma once

#include <array>

#include "interact/behaviour/kiru_custom_decorator_base.h"
#include "interact/draggers/dragger_hand_over.h"

namespace kiru {

class SpriteRenderer;

// The shelf in the cathedral's cage, with a hat on "head" and clothes on "clothes". Once the locked door and
// the cage are both open, a drag that starts on either carries a real one away, and the slot stays empty.
// Its row names it in orderBy.
class CathedralCageShelf_CB : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  void ReOrder(int baseOrder, bool ifSaveOrder) override;

 private:
  void SetUp() override;
  void AddEvent() override;
  void OnSceneLoadedHandle();
  void OnDragStart(KiruGesture& gesture);
  void OnDragging(KiruGesture& gesture);
  void OnDragEnd(KiruGesture& gesture);
  bool IsOwnFinger(const KiruGesture& gesture) const;

  Ref<Collider> colHead, colClothes;
  bool ifInit = false;
  bool ifCageUnlocked = false;
  bool ifDoorOpened = false;
  struct DressSlot {
    Ref<Collider> collider;
    int unitId = 0;  // Of the item.
    bool taken = false;
  };
  DressSlot* SlotOf(const Ref<Collider>& collider);

  std::array<DressSlot, 2> DressSlotDict;
  Ref<SpriteRenderer> spHead, spFore, spBg, spClothes;
  DraggerHandOver handOver;
};

}  // namespace kiru
