#pragma once

#include <array>
#include <vector>

#include "engine/core/routine.h"
#include "engine/scene/script.h"
#include "framework/touch/c_touch_manager.h"
#include "minigames/frame/i_mini_game.h"

namespace kiru {

class ArrowScoreboard;
class Armature;
class Camera;
class GameStartCountDown;

// Archery: a target travels across the range; holding a finger draws the bow and lifting it looses the arrow.
// The nearer the arrow lands to the middle, the more points; six shots make a game. The three picture layers,
// back, middle and front, each have a camera that pans at its own speed.
class ArrowGame final : public Script, public IMiniGame {
 public:
  enum class ArrowState { NOTSTART = 0, WAIT = 1, HOLD = 2, SHOOT = 3, RoundComplete = 4 };

  static constexpr int kShots = 6;
  static constexpr std::array<int, 3> GoalAudioIds{221001, 221002, 221003};
  static constexpr float ON_HIT_ARROW_MIN_SCALE = 0.15f;
  // A hit is nearer than the last; the first nearer one gives 10 points, the next 9 and so on.
  static constexpr std::array<float, 10> kRingBounds{0.14f, 0.24f,  0.37f, 0.5f, 0.62f,
                                                     0.75f, 0.865f, 1.0f,  1.1f, 1.3f};
  static constexpr float kHitDistance = 1.7f;

  // Points for a hit at this distance from the target's middle.
  static int PointsAt(float distance);
  // 1 to 4 by the total; 4 is no medal.
  static int RankOf(int totalScore);

  int GameId() const override;
  void DoBack() override;
  void DoRestart() override;

  void Describe(Fields& fields) override;

  ArrowState state = ArrowState::NOTSTART;
  int totalScore = 0;
  int shotCount = 1;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnRemove() override;

  void OnTouched(const VTouch& touch);
  void OnRelease(const VTouch& touch);
  void Loose();
  void ClearTouch();
  void FlyArrow(float delta);
  void MoveTarget(float delta);
  void ShotOver(float distance);
  void NextRound();
  void ShowResult();
  void Restart();
  Routine ResetRoutine();
  void SetMood(bool happy);

  // Authored.
  Ref<Camera> BackCam, MiddleCam, FrontCam;
  float Speed = 3;
  float BackSpeedMulti = 0.3f;
  float MiddleSpeedMulti = 0.6f;
  Ref<Node> Arrow;
  Ref<Node> ShootArrow;
  float ArrowSpeed = 48;
  Ref<Node> TargetView;
  Ref<ArrowScoreboard> Scoreboard;
  Ref<GameStartCountDown> countdown;
  std::vector<Ref<Node>> plants;
  std::vector<Ref<Armature>> cheerers;  // Cheer a hit, and hang their heads at a miss.
  Ref<Node> hitEff;
  Ref<Node> hint;  // A finger that shows the child when to hold.

  float screenW = 19.2f;
  float arrowOriginY = 0, arrowTargetY = 0, arrowDistance = 0;
  bool missed = false;
  std::array<float, kShots> degreeOfDifficulty{1, 1, 1.01f, 1.015f, 1.02f, 1.03f};
  float levelDifficulty = 1;
  float moveSpeed = 0;
  bool Moving = false;
  Owned<CTouchListener> touchListener;
  Ref<Camera> cam;
  bool listening_ = false;
};

}  // namespace kiru
