#pragma once

#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/routine.h"
#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class Collider;
class SpriteRenderer;

// A bunch of balloons: a tap bursts one, and two seconds later it grows back where it was. Row:
// relatedStrVals[0] one digit 1-9 for each child of "balloons", the picture of that balloon; one without a
// digit is reported and keeps its template's picture.
class ClickableBalloon_CB final : public KiruCustomDecoratorBase {
 public:
  class BalloonItem : public Object {
   public:
    enum class EBalloonState { Invalid = 0, Origin = 1, BreakOut = 2 };
    // The steps of a balloon.
    static constexpr int kLoad = 0, kWhole = 1, kTapped = 2, kBurst = 3, kWaitMore = 4, kGone = 5,
                         kRegrow = 6, kGrowing = 7;

    BalloonItem(Ref<Node> root, int style) : Root(root), Style(style) {}

    EBalloonState BalloonState() const { return balloonState; }
    // Invalid and the present state change nothing.
    void SetBalloonState(EBalloonState state);
    int Process() const { return process; }
    void LoadLayout();

    Ref<Node> Root;
    // 0 keeps the template's picture.
    int Style = 0;
    std::string layoutType;

   private:
    void SetUp() override;
    void OnDestroy() override;
    void ChangeBaloonState(EBalloonState state);
    void OnClickBalloonHandle(const Ref<Collider>& collider);
    Routine BalloonRoutine();

    Ref<Collider> colBalloon;
    Ref<SpriteRenderer> spBalloon;
    Vec3 OriginScale{1};
    EBalloonState balloonState = EBalloonState::Invalid;
    int process = kLoad;
    RoutineHandle StateRoutine;
    Tween tweener;
  };

  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  const std::vector<Owned<BalloonItem>>& AllBalloons() const { return allBalloons; }

  void Dispose() override;

 private:
  void SetUp() override;
  void AddEvent() override { ListenForTaps(&ClickableBalloon_CB::OnClickHandle); }
  void OnClickHandle(KiruGesture& gesture);

  Ref<Node> trsBalloons;
  std::vector<Owned<BalloonItem>> allBalloons;
};

}  // namespace kiru
