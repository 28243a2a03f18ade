#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace kiru {

class AbsKiruScene;
class IKiruUnit;
class Node;
class UiRect;
struct DSceneRolePos;

// One slot of the drawer. It shows the live role, which it only borrows.
class KiruRoleItem : public Object {
 public:
  // Roles in the drawer are drawn from this order up.
  static constexpr int kBaseOrder = 1001;

  explicit KiruRoleItem(Ref<IKiruUnit> role) : RoleInstance(role) {}

  // Takes the view that the list made for it.
  void Init(Ref<Node> view);
  // Stands the role in that view, as a part of the UI.
  void LoadData();

  IKiruUnit& Role() const { return *RoleInstance; }
  UiRect& View() const { return *rtsObj; }
  float WorldX() const;

  // The role is glad to be picked up, and calms down when it is put back.
  void Lift(int order);
  void Settle();

  // Each of these three is the item's end. The role goes to the current venue, to land from where a finger
  // let go; or to its recorded place in a venue; or back to the pool.
  void DropIntoScene(Vec2 screenPos);
  void RestoreInScene(AbsKiruScene& scene, const DSceneRolePos& place);
  void Dispose();

 private:
  void JoinScene(AbsKiruScene& scene);

  Ref<IKiruUnit> RoleInstance;
  Ref<UiRect> rtsObj;
  Ref<Node> trs_roleRoot;
};

}  // namespace kiru
