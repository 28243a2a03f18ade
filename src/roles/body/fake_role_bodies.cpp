/*
 * Builds mannequins from a head, a torso or both, and a stiff figure with limbs. SetUp leaves the
 * choice of parts to InitBody, so the shared methods check for a missing torso or head.
 */
#include "roles/body/fake_role_bodies.h"

namespace kiru {
namespace {

class HumanbodyFakeRoleArm final : public RoleArm {
 public:
  using RoleArm::RoleArm;

 private:
  void InitArm() override {}
};

}  // namespace

void FakeRoleBody::SetUp() {
  IRoleBody::SetUp();
  InitBody();
}

void FakeRoleBody::InitBody() {
  BuildHead();
  BuildTorso();
}

void FakeRoleBody::BuildHead() { head_ = Create<FakeRoleHead>(*this, Nodes().head); }

void FakeRoleBody::BuildTorso() { Body = Create<RoleMainBody>(*this, Nodes().body->Require("body")); }

void FakeRoleBody::SetBodyClothesExtraMask(Ref<Texture> mask) {
  if (Body) Body->SetBodyClothesExtraMask(mask);
}

// With both parts, a head picture and no hat, from 10: the torso gets 13, its clothes 14 and the
// head 16, and the saved range is 11 to 16.
void FakeRoleBody::ReOrder(int baseOrder, bool ifSaveOrder) {
  const int behindHead = BackHeadwearReorderAct(baseOrder + 1);
  int order = Body ? Body->ReOrder(behindHead) : behindHead;
  if (head_) {
    order = ForeHeadwearReorderAct(head_->ReorderBase(order));
    head_->RenderOrder = {behindHead, order};
  }
  if (ifSaveOrder) SetRenderOrder({baseOrder + 1, order});
}

void HumanbodyFakeRoleBody::InitBody() {
  head_ = Create<FakeRoleHead>(*this, Nodes().head);
  BuildTorsoAndLimbs<HumanbodyFakeRoleArm>();
}

}  // namespace kiru
