#pragma once

#include "engine/core/routine.h"
#include "holders/kiru_holder_normal.h"
#include "interact/behaviour_kinds.h"

namespace kiru {

class Animator;
class SpriteRenderer;
class TextMesh;

// The judge's seat. A tap lowers the card "score" behind "cover" and raises it with a new mark.
class KiruHolderSwimmingJudge : public KiruHolderNormal {
 public:
  using KiruHolderNormal::KiruHolderNormal;

  EHolderType HolderType() const override { return EHolderType::SwimmingJudge; }

  bool CanBeSelected(const UnitHit& hit, const UnitHits&) const override {
    return hit.hit.collider == col_socre;
  }
  // The card, its mark and the cover, then whoever sits on the seat.
  void ReOrder(int baseOrder, bool ifSaveOrder) override;

 protected:
  void Init() override;
  void AddEvent() override;

 private:
  enum Process { kIdle = 1, kTapped = 2, kHiding = 3, kShowing = 4 };

  void OnClickHandle(KiruGesture& gesture);
  Routine CtrlRoutine();

  Ref<Animator> amt_score;
  Ref<Collider> col_socre;
  Ref<TextMesh> txt_num;
  Ref<SpriteRenderer> sp_score, sp_cover;
  int process = kIdle;
  RoutineHandle AnimRoutine;
};

}  // namespace kiru
