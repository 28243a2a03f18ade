#pragma once

#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class SpriteRenderer;

// The picture of the pool's water: the root's children whose names begin with "c" take the colour poured.
class SwimmingPoolCover_CB : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

 protected:
  void SetUp() override;
  void AddEvent() override;

 private:
  void OnSceneLoadedHandle();
  void ChangeColorHandle(int colorId);

  std::vector<Ref<SpriteRenderer>> changes;
  int state = -1;  // The colour shown.
  bool ifCrossFade = true;
};

}  // namespace kiru
