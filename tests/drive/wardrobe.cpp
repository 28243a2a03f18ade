/*
 * Gathers the hats and outfits found in the unit table, stands the roles in a grid inside the
 * camera's view, and changes what a role wears. The line-up needs a current scene that a camera
 * shows, and fails without one. Its rows can then be handed to Dress, which uses the same placer
 * lookup to tell a hat from an outfit.
 */
#include "drive/wardrobe.h"

#include <algorithm>
#include <set>

#include "drive/target.h"
#include "engine/render/camera.h"
#include "framework/data/data_manager.h"
#include "interact/kiru_interact_manager.h"
#include "interact/model/kiru_scene.h"
#include "roles/kiru_roles_manager.h"

namespace kiru {
namespace {

// The first behaviour that has a placer row decides; null when none has.
const kiruPlacerBehaviourItem* PlacerRowOf(const kiruUnitItem& unit) {
  for (const int behaviourId : unit.behaviourID) {
    if (const auto* row = Tables().GetKiruPlacerBehaviourItemByID(behaviourId)) return row;
  }
  return nullptr;
}

}  // namespace

LineUp LineUpWardrobe() {
  // Hats and outfits are pointers into the tables, not copies, so they last no longer than the
  // table rows.
  LineUp wardrobe;
  // A ball may share its name with a sport's outfit.
  std::set<std::string> seenHats, seenOutfits;
  for (const auto& [id, unit] : Tables().p_kiruUnit.Dict) {
    const kiruPlacerBehaviourItem* placer = PlacerRowOf(unit);
    if (!placer || KiruRolesManager::RoleRowOfUnit(unit.id)) continue;
    // Zero is the value that marks a hat here, and likewise an outfit below. Of several units with
    // one name, the first met is kept.
    if (placer->ifHeadwear == 0 && seenHats.insert(unit.unitName).second) wardrobe.hats.push_back(&unit);
    if (placer->ifClothes == 0 && seenOutfits.insert(unit.unitName).second) wardrobe.outfits.push_back(&unit);
  }
  const auto byName = [](const kiruUnitItem* unit) { return unit->unitName; };
  std::ranges::sort(wardrobe.hats, {}, byName);
  std::ranges::sort(wardrobe.outfits, {}, byName);

  AbsKiruScene& scene = CurScene();
  const Ref<Camera> camera = CameraFor(*scene.KiruScene(), scene.KiruScene()->Position());
  if (!camera) Fail("no camera shows the venue");
  // Clear of the HUD's buttons in the corners.
  const Rect whole = camera->WorldView();
  const Vec2 inset{whole.Size().x * 0.08f, 0};
  const Rect view{whole.min + inset, whole.max - inset};
  std::vector<const kiruRoleItem*> rows;
  for (const auto& [id, row] : Tables().p_kiruRole.Dict) {
    if (row.isRealRole == 1) rows.push_back(&row);
  }
  // Wide enough for the elephant's ears, so that no two roles overlap.
  constexpr float kLeastWidth = 2.6f;
  // At least 1, so that clamp gets a valid range and nothing divides by zero when there are no
  // roles. With a view 15 wide and 12 roles, 5 fit in a row and (12 + 4) / 5 gives 3 rows.
  const int count = std::max(static_cast<int>(rows.size()), 1);
  const int perRow = std::clamp(static_cast<int>(view.Size().x / kLeastWidth), 1, count);
  const int rowCount = (count + perRow - 1) / perRow;
  const Vec2 cell = view.Size() / Vec2(perRow, rowCount);
  for (size_t i = 0; i < rows.size(); ++i) {
    const Ref<IKiruUnit> role = KiruRolesManager::Instance().GetRolesFromPool(rows[i]->id);
    // A role already in a scene is not added twice, but it is still moved to its cell.
    if (!RoleHolderOf(*role)->UnitInScene()) {
      AbsKiruScene::AddRoleDataToTargetScene(role, scene);
      KiruHolderRoleNew::AddRoleToScene(*RoleHolderOf(*role), scene);
    }
    const int column = static_cast<int>(i) % perRow;
    const int line = static_cast<int>(i) / perRow;
    // Feet a little above the bottom of the cell, so that the tallest ears stay in it.
    const Vec2 feet =
        Vec2(view.min.x, view.max.y) + Vec2((column + 0.5f) * cell.x, -(line + 1) * cell.y + 0.15f);
    role->TrsKiru()->SetXY(feet);
    wardrobe.roles.push_back(RoleHolderOf(*role));
  }
  return wardrobe;
}

// The hat is fetched before it is taken off, while the role still names it.
void PutAwayHat(KiruHolderRoleNew& role) {
  const Ref<KiruHolderRoleNew::Item> hat = role.Headwear;
  role.TakeOffHeadwear(false);
  if (hat) hat->TrsKiru()->SetActive(false);
}

// The row must have a placer row, as those of the line-up do: the lookup is not checked for null.
// One marked as both counts as a hat, and the outfit then stays on.
void Dress(KiruHolderRoleNew& role, const kiruUnitItem& row) {
  if (PlacerRowOf(row)->ifHeadwear == 0) {
    PutAwayHat(role);
  } else if (const Ref<KiruHolderRoleNew::Item> outfit = role.Clothes) {
    role.TakeOffClothes(false);
    outfit->TrsKiru()->SetActive(false);
  }
  role.WearClothes(row.id, EBodyColliderType::WholeBody);
}

}  // namespace kiru
