#pragma once

#include <string>

#include "engine/anim/armature.h"
#include "engine/anim/tween.h"
#include "engine/scene/script.h"
#include "framework/touch/c_touch_manager.h"
#include "minigames/frame/i_mini_game.h"

namespace kiru {

class Animator;
class Body;
class Camera;
class FootBall;
class FootballScoreBoard;
class GameStartCountDown;
class Particles;

// Five penalty kicks. A finger on the ball flicks it towards the goal, where the keeper walks to and fro; a
// ball that falls into the net is a goal, and makes the keeper quicker.
class FootballGame final : public Script, public IMiniGame {
 public:
  enum class GState { SET, WAIT_TOUCH, RUNNING, UP, DOWN, END };

  static constexpr float KEEPER_MOVE_RANGE = 3.66f;
  static constexpr float KEEPER_MOVE_SPEED = 3;
  static constexpr float KEEPER_ACCELERATE_DELTA = 1;
  static constexpr float BALL_FORCE = 15;
  static constexpr Vec3 KeeperInitPos{0, 1.26f, 70};
  static constexpr Vec3 kBallSpot{0, -2.57f, 60};

  int GameId() const override;
  void DoBack() override;
  void DoRestart() override;

  void Describe(Fields& fields) override;

  GState State() const { return state; }
  float KeeperSpeed() const { return keeperMoveSpeed; }

 private:
  void OnStart() override;
  void OnLateUpdate() override;
  void OnRemove() override;

  void PrepareGame(bool ifCountDown);
  void StartKeeper();
  void KillKeeperTweens();
  void OnTouched(const VTouch& touch);
  void OnMove(const VTouch& touch);
  void OnRelease(const VTouch& touch);
  void ClearTouch();
  void OnHitKeeper();
  void OnBallHited(bool net);
  void OnAniComplete(const std::string& animation);
  void FollowKeeperBody();
  void Book(bool missed);
  void CheckComplete();
  bool IsCountingDown() const;
  Vec2 BallPosition() const;
  Vec2 WorldPoint(const VTouch& touch) const;
  void PlayKicker(std::string_view animation, int count);

  // Authored.
  Ref<Armature> Keeper;
  Ref<FootBall> Ball;
  Ref<FootballScoreBoard> Board;
  Ref<Node> ground, border, inside, bodyCollider;
  Ref<GameStartCountDown> countdown;
  Ref<Armature> kicker;       // Optional: the child's athlete beside the ball.
  Ref<Animator> crowd;        // Optional: the stand cheers a goal.
  Ref<Particles> kickEffect;  // Optional: a puff on the spot.
  Ref<Particles> goalEffect;  // Optional: stars where the ball meets the net.

  GState state = GState::SET;
  Bone bodyBone;
  Ref<Body> ballBody;
  Ref<Camera> ca;
  bool isLost = false, isScored = false;
  Owned<CTouchListener> touchListener;
  int round = 1;
  Tween firstTweener, keeperTweener;
  float keeperMoveSpeed = KEEPER_MOVE_SPEED;
  float stillSeconds = 0;  // How long an undecided ball has been nearly still.
};

}  // namespace kiru
