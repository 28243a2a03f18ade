/*
 * Binds a role's figure to its nodes and turns requests about it into calls on the body that
 * InitRole made. SetUp must have run first, as it finds the nodes and builds that body. Clothing
 * and hanging need a full RoleBody and do nothing without one, while ordering and parking work
 * through the plain IRoleBody. Hang-up requests arrive as events and move the figure after its
 * pose has changed.
 */
#include "roles/views/kiru_role_view.h"

#include "engine/render/sprite_renderer.h"
#include "framework/events/game_event_dispatcher.h"
#include "framework/util/extensions.h"
#include "interact/model/kiru_unit.h"
#include "roles/body/role_body.h"
#include "roles/views/wearable_views.h"

namespace kiru {

void KiruRoleView::SetUp() {
  AbsKiruView::SetUp();
  PutOnKiruObjLayer();
  TrsRoot = TrsKiru()->Require("bodyRoot");
  TrsHeadRoot = TrsRoot->Find("head");
  TrsBodyRoot = TrsRoot->Find("body");
  CheckCollider = TrsKiru()->Require<Collider>("collider");
  // SetUp runs after construction, so this virtual call reaches a mannequin's InitRole. It comes
  // last because it hands over the nodes found above.
  mainBody_ = InitRole({.roleRoot = TrsKiru(),
                        .bodyRoot = TrsRoot,
                        .head = TrsHeadRoot,
                        .body = TrsBodyRoot,
                        .storedRoot = TrsKiru()->Require("storedRoot"),
                        .wholeBody = CheckCollider});
}

Owned<IRoleBody> KiruRoleView::InitRole(const BodyNodes& nodes) { return Create<RoleBody>(nodes); }

void KiruRoleView::AddEvent() {
  AbsKiruView::AddEvent();
  using enum EGameEvent;
  Events().AddEventListener<CHANGE_ROLEVIEW_TO_HANGUP_AT_POS>(this, &KiruRoleView::ChangeToHangupAtPosHandle);
  Events().AddEventListener<CHANGE_ROLEVIEW_TO_HANGUP>(this, &KiruRoleView::ChangeToHangupHandle);
  Events().AddEventListener<CHANGE_ROLEVIEW_TO_EXIT_HANGUP_STATE>(this, &KiruRoleView::ExitHangupHandle);
}

void KiruRoleView::OnDestroy() {
  // The body may be missing here if SetUp never got as far as making it.
  if (mainBody_) mainBody_->Destroy();
  AbsKiruView::OnDestroy();
}

// A cast of a null pointer gives null, so this is also empty before SetUp has made the body.
Ref<RoleBody> KiruRoleView::FullBody() const { return dynamic_cast<RoleBody*>(mainBody_.get()); }

Ref<RoleBody> RoleBodyOf(const IKiruUnit& unit) {
  const auto* view = dynamic_cast<const KiruRoleView*>(&unit.UnitView());
  return view ? view->FullBody() : nullptr;
}

void KiruRoleView::ReOrder(int baseOrder, bool ifSaveOrder) {
  // With baseOrder 10 the count starts at 11, the first sprite gets 12, and the saved range begins
  // at 11.
  int order = baseOrder + 1;
  const auto isBody = [this](const Node& node) { return TrsRoot == &node; };
  Extensions::TraverseChildrenToDo(
      TrsKiru(),
      [&](Node& node) {
        if (isBody(node)) {
          // The body's range is saved whatever ifSaveOrder says, because the next line reads it
          // back to go on counting above the body.
          mainBody_->ReOrder(order, true);
          order = mainBody_->RenderOrder().OrderMax;
        } else if (const Ref<SpriteRenderer> sprite = node.Get<SpriteRenderer>()) {
          sprite->SetSortingOrder(++order);
        }
      },
      isBody);
  if (ifSaveOrder) SetRenderOrder({baseOrder + 1, order});
}

// --- Clothes

KiruClothesView& KiruRoleView::ClothesViewOf(const IKiruUnit& clothes) {
  auto* view = dynamic_cast<KiruClothesView*>(&clothes.UnitView());
  if (!view) Fail("unit {} is worn as clothes, but has no clothes view", clothes.KiruUnitCfg().id);
  return *view;
}

void KiruRoleView::SetClothes(IKiruUnit& clothes) {
  const Ref<RoleBody> body = FullBody();
  if (!body) return;
  const KiruClothesView& outfit = ClothesViewOf(clothes);
  const kiruClothesItem& row = outfit.ClothesCfg;
  // A name that matches none of the outfit's pictures gives an empty sprite, which is what
  // TakeOffClothes passes too, so nothing of the former outfit stays on that part.
  body->LeftArm->SetClothesSprite(outfit.LoadSpriteFromArray(row.leftArm), row.ifLeftArm == 0);
  body->RightArm->SetClothesSprite(outfit.LoadSpriteFromArray(row.rightArm), row.ifRightArm == 0);
  body->LeftLeg->SetClothesSprite(outfit.LoadSpriteFromArray(row.leftLeg), row.ifLeftLeg == 0);
  body->RightLeg->SetClothesSprite(outfit.LoadSpriteFromArray(row.rightLeg), row.ifRightLeg == 0);
  body->Body->SetClothesSprite(outfit.LoadSpriteFromArray(row.body));
  body->Body->SetBodyExtraClothes(outfit.LoadSpriteFromArray(row.bodyExtra));
  Park(clothes);
}

void KiruRoleView::Park(IKiruUnit& clothes) {
  // The parent is changed first, since the local position is measured from it. The hook runs last
  // and finds the unit already parked.
  clothes.TrsKiru()->SetParent(mainBody_->StoredRoot());
  clothes.TrsKiru()->SetLocalPosition(Vec3(0));
  CustomClothesHandle(clothes);
}

void KiruRoleView::TakeOffClothes() {
  const Ref<RoleBody> body = FullBody();
  if (!body) return;
  for (RoleLimb* limb : body->Limbs()) limb->SetClothesSprite({});
  body->Body->SetClothesSprite({});
  body->Body->SetBodyExtraClothes({});
}

// --- Hanging by one hand

Vec2 KiruRoleView::HangUp(bool ifLeft) {
  // The body is dereferenced unchecked, so both handlers test FullBody() before they call this.
  // The hand is read only after the pose is set, because the pose decides where it is.
  RoleBody& body = *FullBody();
  ifLeft ? body.SetAsHangupLState() : body.SetAsHangupRState();
  body.ifOpenInertia = false;
  return body.Arm(!ifLeft).HandRoot->Position();
}

void KiruRoleView::ChangeToHangupHandle(const DKValue<Ref<KiruRoleView>, bool, float>& request) {
  const auto& [view, ifLeft, x] = request;
  // The event reaches each listening view, so a view has to pick out the requests that name it.
  if (view != this || !FullBody()) return;
  const Vec2 hand = HangUp(ifLeft);
  // Only x is moved. With the figure at x 1, its hand at 3 and a requested x of 5, the figure goes
  // to 1 + (5 - 3) = 3, which brings the hand to 5.
  TrsKiru()->SetXY(Vec2(TrsKiru()->Position()) + Vec2(x - hand.x, 0));
}

void KiruRoleView::ChangeToHangupAtPosHandle(const DKValue<Ref<KiruRoleView>, bool, Vec2>& request) {
  const auto& [view, ifLeft, point] = request;
  if (view != this || !FullBody()) return;
  const Vec2 hand = HangUp(ifLeft);
  // Here both axes move: a figure at (1, 2) with its hand at (3, 6) and a point of (5, 5) goes to
  // (3, 1).
  TrsKiru()->SetXY(Vec2(TrsKiru()->Position()) + point - hand);
}

void KiruRoleView::ExitHangupHandle(Ref<KiruRoleView> view) {
  if (view != this || !FullBody()) return;
  FullBody()->SetAsIdleState();
  // Undoes the switch-off in HangUp, after the idle pose is back.
  mainBody_->ifOpenInertia = true;
}

}  // namespace kiru
