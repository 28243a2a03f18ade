#pragma once

#include "roles/body/role_body.h"

// The bodies of mannequins.
namespace kiru {

// A head and a torso.
class FakeRoleBody : public IRoleBody {
 public:
  using IRoleBody::IRoleBody;

  Ref<IBodyHead> Head() const final { return head_; }
  void SetBodyClothesExtraMask(Ref<Texture> mask) final;
  // From the back: hat, torso, clothes, head, hat.
  void ReOrder(int baseOrder, bool ifSaveOrder) final;

  // Null for a head alone.
  Owned<RoleMainBody> Body;

 protected:
  void SetUp() final;
  virtual void InitBody();
  void BuildHead();
  void BuildTorso();

 private:
  Owned<IBodyHead> head_;
};

class NoBodyEmptyHeadFakeRoleBody final : public FakeRoleBody {
 public:
  using FakeRoleBody::FakeRoleBody;

 private:
  void InitBody() override { BuildHead(); }
};

class NoHeadEmptyBodyFakeRoleBody final : public FakeRoleBody {
 public:
  using FakeRoleBody::FakeRoleBody;

 private:
  void InitBody() override { BuildTorso(); }
};

// A stiff figure with limbs, but with no hands and no face. No view builds one yet.
class HumanbodyFakeRoleBody final : public RoleBody {
 public:
  using RoleBody::RoleBody;

  void SetAsIdleState() override {}
  void SetAsSeatedState() override {}
  void SetAsLyingState() override {}
  void SetAsHangupLState() override {}
  void SetAsHangupRState() override {}

 private:
  void InitBody() override;
};

}  // namespace kiru
