#pragma once

#include "engine/core/routine.h"
#include "holders/kiru_holder_normal.h"

namespace kiru {

class Animator;
class TextMesh;

// The judge's seat. A tap lowers the card "score" behind "cover" and raises it with a new mark. Its template
// lists the card, the cover and the hold root in that order, which is how they are drawn.
class KiruHolderSwimmingJudge : public KiruHolderNormal {
 public:
  using KiruHolderNormal::KiruHolderNormal;

  bool CanBeSelected(const UnitHit& hit, const UnitHits&) const override {
    return hit.hit.collider == col_socre;
  }

 protected:
  void Init() override;
  void AddEvent() override;

 private:
  void OnClickHandle(KiruGesture& gesture);
  Routine NewScoreRoutine();

  Ref<Animator> amt_score;
  Ref<Collider> col_socre;
  Ref<TextMesh> txt_num;
  RoutineHandle AnimRoutine;
};

}  // namespace kiru
