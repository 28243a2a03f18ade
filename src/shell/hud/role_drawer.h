#pragma once

#include <optional>
#include <vector>

#include "engine/anim/tween.h"
#include "framework/events/kiru_index.h"
#include "shell/hud/kiru_role_item.h"

namespace kiru {

class BaseAdapter;
class DrawerSwitch;
class ScrollView;
struct PointerEvent;

// The row of roles who are in no venue, and the lifting of one of them by a finger.
class RoleDrawer : public Object {
 public:
  // `bar` is the HUD's node "b".
  RoleDrawer(Node& bar, DrawerSwitch& drawerSwitch);

  // Fills it with every real role, once.
  void InitRoles();
  // Puts the role into the slot nearest to a point of the world. The others slide aside, or jump.
  void AddRoleAtPos(IKiruUnit& role, Vec3 position) { AddRole(role, position.x, Move::Slide); }
  void AddRoleAtPosImmediately(IKiruUnit& role, Vec3 position) { AddRole(role, position.x, Move::Jump); }
  // Takes the role's item out of the row, which closes up at once. Null when the role is not in the drawer.
  Owned<KiruRoleItem> HaulOutRoleImmediately(KiruIndex role);
  // Gives every role back to the pool.
  void Dispose();

  // In slot order. One that is lifted out is not among them.
  const std::vector<Owned<KiruRoleItem>>& Items() const { return AllRoles; }
  // False while items are sliding.
  bool CanAcceptUserInput() const;
  // The point of the world at a pixel of the drop zone; none outside it.
  std::optional<Vec3> DrawerPointAt(Vec2 screenPos) const;

 private:
  enum class Move { Slide, Jump };

  void SetUp() override;
  void Listen(KiruRoleItem& item);
  void OnBeginDrag(KiruRoleItem& item, const PointerEvent& event);
  void OnDrag(KiruRoleItem& item, const PointerEvent& event);
  void OnEndDrag(KiruRoleItem& item, const PointerEvent& event);
  void AbandonDrag();

  void HaulOutRoltItem(KiruRoleItem& item);
  void SetCurHualOutItemBack();
  void AddRole(IKiruUnit& role, float x, Move move);
  void Insert(Owned<KiruRoleItem> item, float x, Move move);
  Owned<KiruRoleItem> Remove(const KiruRoleItem& item, Move move);
  void MakeMissingViews();
  void LayOut(Move move, const KiruRoleItem* newcomer = nullptr);
  int NearestSlot(float x) const;
  int GetCurRolesMaxOrder() const;

  DrawerSwitch& switch_;
  Ref<Node> go_roleBG;
  Ref<ScrollView> sr_roles;
  Ref<BaseAdapter> ba_content;
  Ref<UiRect> rts_tmpContent;

  std::vector<Owned<KiruRoleItem>> AllRoles;
  Owned<KiruRoleItem> CurHaulOutRole;  // The one that a finger has lifted out.
  Ref<KiruRoleItem> CurClickRole;      // The one on which the latest drag began.
  std::vector<Tween> AllRoleTweener;
  bool ifRoleListInit = false;
};

}  // namespace kiru
