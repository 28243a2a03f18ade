/*
 * Narrows what a mannequin accepts to whole-body requests, then to the slots its kind uses: both,
 * clothes alone, or headwear alone. A request that does not match is dropped and changes nothing.
 */
#include "roles/holders/mannequin_holders.h"

#include "framework/data/data_manager.h"

namespace kiru {

void KiruHolderFakeRoleNew::SetPlacerOnRoleHandle(Item& item, EBodyColliderType part, bool ifEffect) {
  if (part != EBodyColliderType::WholeBody) return;
  if (item.ifHeadwear) return ChangeHeadwear(item, ifEffect);
  if (item.ifClothes) ChangeClothes(item, ifEffect);
}

void KiruHolderNoHeadEmptyBodyFakeRole::SetPlacerOnRoleHandle(Item& item, EBodyColliderType part,
                                                              bool ifEffect) {
  if (part == EBodyColliderType::WholeBody && item.ifClothes) ChangeClothes(item, ifEffect);
}

void KiruHolderNoBodyOnlyHeadFakeRole::SetPlacerOnRoleHandle(Item& item, EBodyColliderType part,
                                                             bool ifEffect) {
  if (part == EBodyColliderType::WholeBody && item.ifHeadwear) ChangeHeadwear(item, ifEffect);
}

void KiruHolderNoBodyOnlyHeadFakeRole::ResetHeadwearPos(Item& item) {
  // A row for this stand wins. Otherwise the first role's row is used, and if that is missing too,
  // PlaceHeadwear gets null and sets the hat at zero offset.
  const kiruHeadwearOffsetItem* own = HeadwearOffsetFor(item, KiruRoleCfg.id);
  PlaceHeadwear(item, own ? own : HeadwearOffsetFor(item, FirstRoleId()));
}

int KiruHolderNoBodyOnlyHeadFakeRole::FirstRoleId() { return Tables().p_kiruRole.Dict.begin()->first; }

}  // namespace kiru
