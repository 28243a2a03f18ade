#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class Animator;
class Armature;
class Collider;
class SpriteRenderer;
class Sprite;
class TextMesh;

// The whack-a-mole machine: a tap on "btn" starts a game of 15 seconds in which the rats under "rats" pop up
// one by one, and the mallet "handle", dragged over a rat that is up, knocks it for a point shown in "num".
// Between games the bulbs under "lights" cycle through their pictures. A game of 10 points or more tells the
// room so. Reads nothing of its row.
class WhacAMole_CB final : public KiruCustomDecoratorBase {
 public:
  // One rat and its hole.
  class RatItem : public Object {
   public:
    static constexpr std::string_view RAT_SHOW_ANIM = "chu";
    static constexpr std::string_view RAT_KICKED_ANIM = "da";
    static constexpr std::string_view SHOWN_BEGIN_EVENT = "shown_start";
    static constexpr std::string_view SHOWN_END_EVENT = "shown_end";

    // The steps of a rat.
    static constexpr int kReset = 0, kResting = 1, kChosen = 2, kRising = 3, kUp = 4, kKnocked = 5,
                         kFalling = 6, kSinking = 7;

    // `idleList` is its machine's, which outlives it.
    RatItem(Ref<Node> root, std::vector<Ref<RatItem>>& idleList) : Root(root), IdleList(idleList) {}

    void TriggerToShow();
    void ResetState() { process = kReset; }
    // A rat that is up is knocked; any other is not.
    bool TryToKickTheRat();
    bool CheckTriggerThisRat(const Ref<Collider>& collider) const { return collider && collider == colRat; }
    int Process() const { return process; }
    bool IfKicked() const { return ifKicked; }

    Ref<Node> Root;

   private:
    friend class WhacAMole_CB;
    void SetUp() override;
    void OnFrameEvent(const std::string& name);
    void OnComplete(const std::string& animation);
    Routine RatRoutine();

    // The machine's rats that rest in their holes, this one at most once.
    std::vector<Ref<RatItem>>& IdleList;
    Ref<Collider> colRat;
    Ref<Armature> dbRat;
    int process = kReset;
    bool ifKicked = false;
    RoutineHandle AnimRoutine;
  };

  static constexpr int SCORE_THRESHOULD = 10;
  static constexpr float TOTAL_GAME_TIME = 15;
  static constexpr int CHECK_RATE = 10;
  static constexpr float LIGHT_CHANGE_DELTA = 2;
  static constexpr float RAT_VALID_RANGE = 1.3f;
  // The pause between two rats, at least and at most, in seconds.
  static constexpr float RandomGenDeltaMin = 0.5f, RandomGenDeltaMax = 1.5f;

  // The steps of the machine.
  static constexpr int kStartUp = 0, kWaiting = 1, kGameStart = 2, kPlaying = 3, kGameEnd = 4;

  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  int Process() const { return process; }
  bool IfGaming() const { return ifGaming; }
  int CurScore() const { return CurScore_; }
  const std::vector<Owned<RatItem>>& AllRat() const { return AllRat_; }
  // The rats that may be shown next, each once: this machine's own.
  const std::vector<Ref<RatItem>>& IdleList() const { return IdleList_; }

  void StateReset() override;
  void ReOrder(int baseOrder, bool ifSaveOrder) override;
  void Dispose() override;

 private:
  void SetUp() override;
  void AddEvent() override;
  void OnClickHandle(KiruGesture& gesture);
  void OnDragStart(KiruGesture& gesture);
  void OnDrag(KiruGesture& gesture);
  void OnDragEnd(KiruGesture& gesture);
  bool IsOnHandle(const KiruGesture& gesture) const;
  void KnockRatInRange();
  void ShowScore(int score);
  void SetIdle();
  Routine GameCtrlRoutine();
  Routine LightChangeRoutine();

  Ref<Collider> colHandle, colBtn;
  Ref<SpriteRenderer> spHandle;
  Ref<Animator> amtHandle, amtHeart, amtBtn;
  Ref<Node> trsHandle, trsRats, trsLights;
  Ref<TextMesh> txtNum;
  std::vector<Ref<SpriteRenderer>> spLights;
  std::vector<Ref<Sprite>> AllLightSprites;
  // Before the rats, which hold on to it until they go.
  std::vector<Ref<RatItem>> IdleList_;
  std::vector<Owned<RatItem>> AllRat_;

  int process = kStartUp;
  int gameProcesss = 0;
  int lightProcess = 0;
  int CurScore_ = 0;
  bool ifGaming = false;
  Vec2 dragStartScreenPos{};
  Vec3 handleStartLocalPos{};
  int handleOriginOrder = 0;
  bool ifDraggingHandle = false;
  RoutineHandle AnimRoutine, LightCtrlRoutine;
};

}  // namespace kiru
