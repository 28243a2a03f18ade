/*
 * Registers the classes that make up roles, their clothes and their headwear. One group of rows
 * serves each part of a unit: view, dropper, holder, dragger and placer. The enum of the value
 * tells the registry which part a row is for, so a new role kind may need a row in several groups.
 */
#include "app/kinds.h"
#include "interact/behaviour_kinds.h"
#include "interact/kind_registry.h"
#include "roles/draggers/mannequin_draggers.h"
#include "roles/draggers/wearable_draggers.h"
#include "roles/holders/mannequin_holders.h"
#include "roles/placers/kiru_placer_headwear.h"
#include "roles/placers/kiru_placer_role.h"
#include "roles/placers/role_first_placers.h"
#include "roles/role_droppers.h"
#include "roles/views/mannequin_views.h"
#include "roles/views/wearable_views.h"

namespace kiru {

void RegisterRoleKinds(KindRegistry& kinds) {
  kinds.Add<KiruRoleView>(EKiruViewType::Role);
  kinds.Add<KiruClothesView>(EKiruViewType::Clothes);
  // Both headwear types share one class, so a change to KiruHeadwearForeBackView reaches HeadWear
  // and ForeBackHeadwear alike.
  kinds.Add<KiruHeadwearForeBackView>(EKiruViewType::HeadWear);
  kinds.Add<KiruHeadwearForeBackView>(EKiruViewType::ForeBackHeadwear);
  kinds.Add<KiruFakeRoleView>(EKiruViewType::NormalFakeRole);
  kinds.Add<KiruEmptyHeadOnBodyRoleView>(EKiruViewType::NoBodyEmptyHeadRoleModel);
  kinds.Add<KiruNoHeadEmptyBodyFakeRoleView>(EKiruViewType::NoHeadEmptyRoleModel);

  kinds.Add<KiruDropperRole>(EDropperType::Role);
  kinds.Add<KiruDropperClothes>(EDropperType::RoleClothes);
  kinds.Add<KiruDropperHeadwear>(EDropperType::RoleHeadwear);

  // These four add to the EHolderType rows of RegisterHolderKinds and must not repeat a type used
  // there.
  kinds.Add<KiruHolderRoleNew>(EHolderType::RoleHolder);
  kinds.Add<KiruHolderFakeRoleNew>(EHolderType::FakeRoleHolder);
  kinds.Add<KiruHolderNoHeadEmptyBodyFakeRole>(EHolderType::NoHeadEmptyBodyFakeRole);
  kinds.Add<KiruHolderNoBodyOnlyHeadFakeRole>(EHolderType::OnlyHeadwearRoleModelHolder);

  kinds.Add<KiruDraggerClothesNew>(EDraggerType::ClothesDragger);
  kinds.Add<KiruDraggerHeadwearNew>(EDraggerType::HeadwearDragger);
  kinds.Add<KiruDraggerRole>(EDraggerType::RoleDragger);
  // Fake roles have their own draggers, so a change to KiruDraggerRole's row does not reach them.
  kinds.Add<KiruDraggerFakeRole>(EDraggerType::FakeRoleDragger);
  kinds.Add<KiruDraggerNoBodyEmptyHeadFakeRole>(EDraggerType::EmptyHeadNoBodyFakeRole);
  kinds.Add<KiruDraggerNoHeadEmptyBody>(EDraggerType::EmptyBodyNoHeadFakeRole);

  kinds.Add<KiruPlacerRole>(EPlacerType::RolePlacer);
  kinds.Add<KiruPlacerRoleRelated>(EPlacerType::RoleRelatedPlacer);
  // RoleRelatedHeadwear and RoleHeadWear below are different placer types with different classes.
  kinds.Add<KiruPlacerRoleRelatedHeadwear>(EPlacerType::RoleRelatedHeadwear);
  kinds.Add<KiruPlacerClothesNew>(EPlacerType::RoleClothes);
  kinds.Add<KiruPlacerHeadwearNew>(EPlacerType::RoleHeadWear);
  kinds.Add<KiruPlacerRoleHandheld>(EPlacerType::RoleHandable);
}

}  // namespace kiru
