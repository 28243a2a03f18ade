#pragma once

#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class SpriteRenderer;

// Each tap shows the next of three fixed pictures on "target".
class ClickChangeImg_CB final : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

 private:
  void SetUp() override;
  void AddEvent() override { ListenForTaps(&ClickChangeImg_CB::ShowNext); }
  void ShowNext();

  Ref<SpriteRenderer> spTarget;
  size_t curSpInd = 0;
};

// Each tap shows the next of its row's pictures on "target", and each visit begins with the same one.
// Row: relatedStrVals the sprites' paths, "null" for a blank; relatedIntVal the index of the first.
class ClickChangeSplitImg_CB final : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

 private:
  void SetUp() override;
  void AddEvent() override;
  void ShowFirst() { Show(CustomBehaviourCfg.relatedIntVal); }
  void ShowNext() { Show(NextRowTextIndex(curSpInd)); }
  void Show(int index);

  Ref<SpriteRenderer> spTarget;
  int curSpInd = 0;
};

}  // namespace kiru
