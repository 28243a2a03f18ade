/*
 * Looks for a released unit of a role row before building a new one, and parks released units
 * under an inactive root. SetUp makes that root, so it has to run before the first release.
 */
#include "roles/kiru_roles_manager.h"

#include "interact/kiru_interact_utils.h"
#include "roles/holders/kiru_holder_role.h"

namespace kiru {
namespace {

constexpr std::string_view ROLE_POOL_ROOT_NAME = "RolePoolRoot";
// Far from every venue; being inactive is what hides what is parked there.
constexpr Vec3 ROLE_POOL_ROOT_POS{1000, 1000, 1000};

}  // namespace

void KiruRolesManager::SetUp() {
  RolePoolRoot = Node::Make(std::string(ROLE_POOL_ROOT_NAME));
  RolePoolRoot->SetPosition(ROLE_POOL_ROOT_POS);
  RolePoolRoot->SetActive(false);
}

Ref<IKiruUnit> KiruRolesManager::GetRolesFromPool(int roleId) {
  if (const Ref<IKiruUnit> pooled = AllKiruRoles.ValueOr(roleId)) return pooled;
  const Ref<IKiruUnit> role =
      KiruInteractUtils::GenerateNewUnit(RequireRow(Tables().p_kiruRole, roleId).kiruUnitId, {});
  role->LoadUnitBaseData();
  // Asking twice for row 5 before any release builds two units and lists 5 twice.
  CurExistedRoles.push_back(roleId);
  return role;
}

void KiruRolesManager::RelesaeRoleToPool(Ref<IKiruUnit> role) {
  if (!role) return;
  const int roleId = RoleHolderOf(*role)->KiruRoleCfg.id;
  // Both the test and the entry use Outermost(), so a unit handed in through an inner layer is
  // still recognised.
  if (AllKiruRoles.ValueOr(roleId) == role->Outermost()) return;
  AllKiruRoles.Add(roleId, role->Outermost());
  role->TrsKiru()->SetParent(RolePoolRoot);
}

const kiruRoleItem* KiruRolesManager::RoleRowOfUnit(int unitId) {
  for (const auto& [id, row] : Tables().p_kiruRole.Dict) {
    if (row.kiruUnitId == unitId) return &row;
  }
  return nullptr;
}

}  // namespace kiru
