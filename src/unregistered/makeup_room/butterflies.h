#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/routine.h"
#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class Armature;
class Particles;
class Renderer;

// A switch that, while on, sends the butterflies under "butterfly" out one at a time, every 1 to 5 seconds:
// each fades in, flaps, flies a curve, fades out and comes home. Reads nothing of its row.
class Butterflies_CB final : public KiruCustomDecoratorBase {
 public:
  // One butterfly, and its trip.
  class ButterflyItem : public Object {
   public:
    static constexpr float ALPHA_ANIM_DURATION = 0.6f;
    static constexpr float PATH_ANIM_DURATION = 10;

    // The steps of a trip.
    static constexpr int kHide = 0, kWaiting = 1, kLaunch = 2, kFlying = 3, kLanding = 4, kFading = 5,
                         kHome = 6;

    explicit ButterflyItem(Ref<Node> root) : RootNode(root) {}

    // A free butterfly, waiting at home, with a flapping animation that no other flying one uses; it starts
    // that animation. None, and -1, when there is no such pair.
    static Ref<ButterflyItem> GetValidButterfly(int& animInd);
    static void RelaseButterfly(ButterflyItem& item);
    // Forgets which butterflies and animations are in use.
    static void Clear();

    // A waiting butterfly sets off.
    void StartAnim();
    int Process() const { return process; }
    Ref<Node> RootNode;
    std::string CurAnimName;

   private:
    friend class Butterflies_CB;
    void SetUp() override;
    Routine TraceRoutine();
    void SetAlpha(float alpha);
    void StopTweens();

    Ref<Armature> db;
    // Each renderer of the armature, and its colour unseen.
    std::vector<std::pair<Ref<Renderer>, Color>> RenderColorDict;
    int process = kHide;
    Tween alphaTweener, pathTweener;
  };

  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  // Seconds between two launches, at least and at most.
  static constexpr float RandomGenTimeMin = 1, RandomGenTimeMax = 5;

  bool AnimState() const { return animState.value_or(false); }
  void SetAnimState(bool on);

  void Dispose() override;

 private:
  void SetUp() override;
  void AddEvent() override { ListenForTaps(&Butterflies_CB::ClickHandle); }
  void ClickHandle(const KiruGesture& gesture);
  Routine GenerateRoutine();

  Ref<Node> trsButterfly;
  Ref<Collider> colTrigger;
  Ref<Particles> psEff;
  std::optional<bool> animState;
  int process = 0;
  std::vector<Owned<ButterflyItem>> items_;
};

}  // namespace kiru
