#pragma once

#include "interact/placers/kiru_placer_decorator_base.h"

namespace kiru {

// The placer of a role. When its venue is left, a role on a holder notes its place there and goes back to the
// drawer.
class KiruPlacerRole : public KiruPlacerDecoratorBase {
 public:
  using KiruPlacerDecoratorBase::KiruPlacerDecoratorBase;

  Ref<Node> GetReplaceHolderPlacerNode() const override { return RoleSitNode; }

  // The point that touches a seat, and how far it was from the root when the role was built.
  Ref<Node> RoleSitNode;
  Vec2 RoleSitOffset{0};

 protected:
  void SetUp() override;
  void AddEvent() override;

 private:
  void OnSceneHideHandle(const DKValue<int, int>& change);
};

}  // namespace kiru
