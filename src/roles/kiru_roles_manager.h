#pragma once

#include <vector>

#include "framework/util/singleton.h"
#include "interact/model/kiru_unit.h"

namespace kiru {

// Hands out the units of role rows, and keeps released ones out of sight: roles last for the whole run.
class KiruRolesManager : public Singleton<KiruRolesManager> {
 public:
  // The unit that was released for that row, which stays listed. Otherwise a new one each time, in no scene.
  Ref<IKiruUnit> GetRolesFromPool(int roleId);
  // Does nothing for an empty handle, or for a unit that is listed already.
  void RelesaeRoleToPool(Ref<IKiruUnit> role);

  // The role row whose unit that is; null for a thing.
  static const kiruRoleItem* RoleRowOfUnit(int unitId);

  Ref<Node> RolePoolRoot;
  // One row id for each unit built.
  std::vector<int> CurExistedRoles;

 private:
  void SetUp() override;

  OrderedMap<int, Ref<IKiruUnit>> AllKiruRoles;
};

}  // namespace kiru
