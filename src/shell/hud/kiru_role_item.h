#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace kiru {

class AbsKiruScene;
class EmptyGraphic;
class IKiruUnit;
class KiruDraggerRole;
class Node;
class ScrollView;
class UIKiruInteract;
class UiRect;
struct DSceneRolePos;
struct PointerEvent;
struct kiruRoleItem;

// A role for the drawer, and its row.
struct DKiruRole {
  // The pool's role for the row, ordered for the drawer.
  static DKiruRole FromRow(const kiruRoleItem& row);
  static DKiruRole FromRole(IKiruUnit& role);

  Ref<IKiruUnit> KiruRole;
  const kiruRoleItem* kiruRoleCfg = nullptr;
};

// One slot of the drawer. It shows the live role, which it only borrows, and a finger that pulls it steeply
// upwards lifts the role out, to be let go over the venue or back over the drawer.
class KiruRoleItem : public Object {
 public:
  // Roles in the drawer are drawn from this order up.
  static constexpr int kBaseOrder = 1001;
  // Where a role stands under its slot's "roleRoot".
  static constexpr Vec3 RoleOffset{0.36f, 120, 0};
  // A drag lifts the role when it starts upwards by more than this many times its sideways movement.
  static constexpr float HAUL_OUT_THRESHOLD = 2;

  // What every item shares. The HUD adds itself to the handlers.
  struct Shared {
    Ref<KiruRoleItem> CurHaulOutRole;  // The one that a finger has lifted out.
    Ref<KiruRoleItem> CurClickRole;    // The one on which the latest drag began.
    // Measured when the first item comes, and kept for items that scale their roles; none does yet.
    Vec2 HalfScreenPos{};     // Half the screen, in pixels.
    float RoleItemScale = 0;  // Canvas units to a world unit.
    Ref<UIKiruInteract> MainKiruInteractPanel;
    Signal<KiruRoleItem&> HaulOutItemHandle;
    Signal<KiruRoleItem&> SetBackItemHandle;
    Signal<> InterruptTimerHandle;  // No item raises this one.
    Signal<> CompleteInterruptHandle;
    Signal<> ResetTimerHandle;
  };
  static Shared& Statics();

  KiruRoleItem(UIKiruInteract& mainUI, Ref<ScrollView> scrollView, Ref<UiRect> dropZone, DKiruRole data)
      : MainUI(mainUI), containedSR(scrollView), rts_tmpContent(dropZone), RoleData(data) {}

  // The unit's own ReOrder goes to the behaviour that its row names for ordering.
  static void ReorderRole(IKiruUnit& role, int minOrder);
  // While a finger drags an item, the HUD holds its switch and its tasks.
  static void AnnounceDrag(bool dragging);

  // Takes `Obj`, the view that the list made for it.
  void Init();
  // Stands the role in that view, as a part of the UI.
  void LoadData();

  IKiruUnit& Role() const { return *RoleInstance; }
  UiRect& View() const { return *rtsObj; }
  float WorldX() const;
  bool IsHaulOut() const { return isHaulOut; }

  // As if the finger had let go over the drawer.
  void PutBack();
  // Leaves the role where a venue recorded it, and then goes.
  void RestoreInScene(AbsKiruScene& scene, const DSceneRolePos& place);
  // A role that it still holds goes back to the pool; then the view goes, and the item with it.
  void Dispose();

  Ref<Node> Obj;

 private:
  void OnBeginDrag(const PointerEvent& event);
  void OnDrag(const PointerEvent& event);
  void OnEndDrag(const PointerEvent& event);
  bool IgnoresDrags() const;
  void EndHaulOut();
  void DropIntoScene(Vec2 screenPos);
  void JoinScene(AbsKiruScene& scene);

  Ref<UiRect> rtsObj;
  Ref<EmptyGraphic> eg_trigger;  // What the pointer finds.
  Ref<Node> trs_roleRoot;
  Ref<UIKiruInteract> MainUI;
  Ref<ScrollView> containedSR;
  Ref<UiRect> rts_tmpContent;  // The drawer's drop zone.
  DKiruRole RoleData;
  Ref<IKiruUnit> RoleInstance;  // Empty once the role has left for a venue.
  const kiruRoleItem* KiruRoleCfg = nullptr;
  Ref<KiruDraggerRole> roleDragger;
  bool isHaulOut = false;
};

}  // namespace kiru
