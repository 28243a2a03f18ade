/*
 * Gives mannequins their own bodies and dresses them with a single picture on the torso, in place
 * of the limb by limb dressing of KiruRoleView. The variants differ only in the body that InitRole
 * makes. The outfit's unit is parked just as on a living role.
 */
#include "roles/views/mannequin_views.h"

#include "engine/assets/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "framework/app/assetbundle_module.h"
#include "framework/util/extensions.h"
#include "roles/body/fake_role_bodies.h"
#include "roles/views/wearable_views.h"

namespace kiru {

Owned<IRoleBody> KiruFakeRoleView::InitRole(const BodyNodes& nodes) { return Create<FakeRoleBody>(nodes); }

Owned<IRoleBody> KiruEmptyHeadOnBodyRoleView::InitRole(const BodyNodes& nodes) {
  return Create<NoBodyEmptyHeadFakeRoleBody>(nodes);
}

Owned<IRoleBody> KiruNoHeadEmptyBodyFakeRoleView::InitRole(const BodyNodes& nodes) {
  return Create<NoHeadEmptyBodyFakeRoleBody>(nodes);
}

// A cast to a reference throws when it fails, so each InitRole in this family must make a body
// that derives from FakeRoleBody.
Ref<RoleMainBody> KiruFakeRoleView::Torso() const { return dynamic_cast<FakeRoleBody&>(MainBody()).Body; }

void KiruFakeRoleView::SetClothes(IKiruUnit& clothes) {
  const Ref<RoleMainBody> torso = Torso();
  // Without a torso the outfit is neither shown nor parked.
  if (!torso) return;
  const KiruClothesView& outfit = ClothesViewOf(clothes);
  torso->SetClothesSprite(LoadClothes(outfit, outfit.ClothesCfg.roleModelPic));
  if (const std::string& offset = outfit.ClothesCfg.roleModelClothesOffset; !offset.empty()) {
    torso->ClothesRoot->GetNode().SetLocalPosition({Extensions::String2Vec2(offset), 0});
  }
  Park(clothes);
}

void KiruFakeRoleView::TakeOffClothes() {
  if (const Ref<RoleMainBody> torso = Torso()) torso->SetClothesSprite({});
}

// Virtual, so that a subclass can take the picture from elsewhere without repeating SetClothes.
Ref<Sprite> KiruFakeRoleView::LoadClothes(const KiruClothesView& outfit, std::string_view name) const {
  const Ref<Sprite> own = outfit.LoadSpriteFromArray(name);
  return own ? own : AssetbundleModule::LoadAsset<Sprite>(name);
}

}  // namespace kiru
