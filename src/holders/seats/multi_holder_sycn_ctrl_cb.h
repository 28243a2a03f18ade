#pragma once

#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

// Two groups of holders of which only one is in use at a time: while one holds something, the other can be
// neither touched nor dropped on. The row's two relatedStrVals list the groups' unit rows.
class MultiHolderSycnCtrl_CB : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

 protected:
  void SetUp() override;
  void AddEvent() override;

 private:
  struct Group {
    void FindIn(const AbsKiruScene& scene);
    bool IsComplete() const;
    bool IsBusy() const;
    void SetHolderState(bool on);

    std::vector<int> unitIds;
    std::vector<Ref<IKiruUnit>> holders;
    // Whether its colliders count as switched on.
    bool state = false;
  };

  void OnSceneLoadedHandle(int sceneId);
  void FrameCheck();

  Group a_, b_;
};

}  // namespace kiru
