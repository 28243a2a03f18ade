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

// The row of roles who are in no venue. Its items look after the fingers; the row lays them out.
class RoleDrawer : public Object {
 public:
  // `bar` is the HUD's node "b".
  RoleDrawer(UIKiruInteract& hud, Node& bar, DrawerSwitch& drawerSwitch);

  // Fills it with every real role, once, and shows the roles: as the HUD first shows, and at every opening.
  void InitRoles();
  // Puts the role into the slot nearest to a point of the world. The others slide aside, or jump.
  void AddRoleAtPos(IKiruUnit& role, Vec3 position) { AddRole(role, position.x, Move::Slide); }
  void AddRoleAtPosImmediately(IKiruUnit& role, Vec3 position) { AddRole(role, position.x, Move::Jump); }
  // Takes the role's item out of the row, which closes up at once. Empty when the role is not in the drawer.
  Ref<KiruRoleItem> HaulOutRoleImmediately(KiruIndex role);
  // Gives every role back to the pool.
  void Dispose();

  // In slot order. One that is lifted out is not among them.
  const std::vector<Ref<KiruRoleItem>>& Items() const { return AllRoles; }
  // False while items are sliding.
  bool CanAcceptUserInput() const { return canAcceptUserInput_; }
  // The point of the world at a pixel of the drop zone; none outside it.
  std::optional<Vec3> DrawerPointAt(Vec2 screenPos) const;
  // The highest order of a role in the row.
  int GetCurRolesMaxOrder() const;

 private:
  enum class Move { Slide, Jump };

  void SetUp() override;
  void AbandonDrag();

  void HaulOutRoltItem(KiruRoleItem& item);
  void SetCurHualOutItemBack(KiruRoleItem& item);
  void AddRole(IKiruUnit& role, float x, Move move);
  void Insert(KiruRoleItem& item, float x, Move move);
  void Remove(const KiruRoleItem& item, Move move);
  Owned<KiruRoleItem> MakeItem(DKiruRole data);
  void MakeMissingViews();
  void LayOut(Move move, const KiruRoleItem* newcomer = nullptr);
  void OnTweenerFinished();
  int NearestSlot(float x) const;

  UIKiruInteract& hud_;
  DrawerSwitch& switch_;
  Ref<Node> go_roleBG;
  Ref<UiRect> rts_roles;
  Ref<ScrollView> sr_roles;
  Ref<BaseAdapter> ba_content;
  Ref<UiRect> rts_tmpContent;

  // Every item, the lifted one included. One that has gone is let go at the next change.
  std::vector<Owned<KiruRoleItem>> items_;
  std::vector<Ref<KiruRoleItem>> AllRoles;
  // The slides of the latest re-layout, and how many of them have ended.
  std::vector<Tween> AllRoleTweener;
  int TotalTweenerNumber = 0;
  int curFinishTweenerNumber = 0;
  bool canAcceptUserInput_ = true;
  bool ifRoleListInit = false;
};

}  // namespace kiru
