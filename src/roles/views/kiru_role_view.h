#pragma once

#include "framework/util/dk_value.h"
#include "interact/model/kiru_view.h"
#include "roles/body/i_role_body.h"

namespace kiru {

class KiruClothesView;
class RoleBody;

// A role's figure. Poses, faces and hands are its body's: roles/body/role_body.h.
class KiruRoleView : public AbsKiruView {
 public:
  using IBody = IRoleBody;

  using AbsKiruView::AbsKiruView;

  IRoleBody& MainBody() const { return *mainBody_; }
  // Empty for a mannequin.
  Ref<RoleBody> FullBody() const;

  // Shows the outfit on the body, and parks the unit itself out of sight.
  virtual void SetClothes(IKiruUnit& clothes);
  // Clears the pictures only.
  virtual void TakeOffClothes();
  // The view holds nothing: items go into a hand through the body (IRoleBody::SetPlacerAtHand).
  void SetPlacerAtLeftHand(IKiruUnit& item) { SetPlacerAtHand(item, true); }
  void SetPlacerAtRightHand(IKiruUnit& item) { SetPlacerAtHand(item, false); }
  virtual void SetPlacerAtHand(IKiruUnit& /*item*/, bool /*ifLeft*/) {}
  void ReOrder(int baseOrder, bool ifSaveOrder) override;

  // "bodyRoot", the whole figure; its "head" and "body"; the collider of the whole figure.
  Ref<Node> TrsRoot;
  Ref<Node> TrsHeadRoot;
  Ref<Node> TrsBodyRoot;
  Ref<Collider> CheckCollider;

 protected:
  void SetUp() override;
  void OnDestroy() override;
  void AddEvent() override;
  virtual Owned<IRoleBody> InitRole(const BodyNodes& nodes);
  virtual void CustomClothesHandle(IKiruUnit& /*clothes*/) {}

  static KiruClothesView& ClothesViewOf(const IKiruUnit& clothes);
  void Park(IKiruUnit& clothes);

 private:
  // Gives the place of the hand that it now hangs from.
  Vec2 HangUp(bool ifLeft);
  void ChangeToHangupHandle(const DKValue<Ref<KiruRoleView>, bool, float>& request);
  void ChangeToHangupAtPosHandle(const DKValue<Ref<KiruRoleView>, bool, Vec2>& request);
  void ExitHangupHandle(Ref<KiruRoleView> view);

  Owned<IRoleBody> mainBody_;
};

// The body of a living role; empty for any other unit.
Ref<RoleBody> RoleBodyOf(const IKiruUnit& unit);

}  // namespace kiru
