#pragma once

#include <string_view>

#include "roles/views/kiru_role_view.h"

namespace kiru {

class RoleMainBody;
class Sprite;

// A mannequin with a head and a torso. It shows an outfit as one picture.
class KiruFakeRoleView : public KiruRoleView {
 public:
  using KiruRoleView::KiruRoleView;

  void SetClothes(IKiruUnit& clothes) override;
  void TakeOffClothes() override;

 protected:
  Owned<IRoleBody> InitRole(const BodyNodes& nodes) override;
  // One of the outfit's own pictures, or else the one at that path; empty when there is neither.
  virtual Ref<Sprite> LoadClothes(const KiruClothesView& outfit, std::string_view name) const;

 private:
  Ref<RoleMainBody> Torso() const;
};

// A hat stand.
class KiruEmptyHeadOnBodyRoleView final : public KiruFakeRoleView {
 public:
  using KiruFakeRoleView::KiruFakeRoleView;

 private:
  Owned<IRoleBody> InitRole(const BodyNodes& nodes) override;
};

// A dress form.
class KiruNoHeadEmptyBodyFakeRoleView final : public KiruFakeRoleView {
 public:
  using KiruFakeRoleView::KiruFakeRoleView;

 private:
  Owned<IRoleBody> InitRole(const BodyNodes& nodes) override;
};

}  // namespace kiru
