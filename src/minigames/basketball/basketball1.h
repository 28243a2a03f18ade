#pragma once

#include "engine/anim/tween.h"
#include "engine/core/math.h"
#include "engine/input/input.h"
#include "engine/scene/script.h"
#include "minigames/frame/i_mini_game.h"

namespace kiru {

class Animator;
class Armature;
class BasketballScoreboard;
class Body;
class Button;
class CircleCollider;
class Collider;
class GameStartCountDown;
class SpriteRenderer;

// Five balls thrown at a hoop by swiping upwards. The script sits on the ball: it flies under physics,
// shrinks while it rises, and can only drop through the hoop's trigger on its way down. The goals are the
// score.
class Basketball1 final : public Script, public IMiniGame {
 public:
  static constexpr float GOAL_THRESHOLD = 0.25f;  // Throws closer to upright than this go straight up.
  static constexpr float END_WAIT_DURATION = 1.5f;
  static constexpr float FORCE = 13;

  int GameId() const override;
  void DoBack() override;
  void DoRestart() override;

  // Ends a throw, if one was made, and readies the ball for the next.
  void GameReset(bool ifCountDown);
  void OnClickHandle();
  void BackScene() {}

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnLateUpdate() override;
  void Throw();
  void OnTriggerEntered(Ref<Collider> other);
  void OnCollided(Ref<Collider> other);
  void OnBecameInvisible();
  void Leave();
  // The child and the crowd show how the throw went.
  void ShowMood(bool goal);
  void CalmDown();

  Ref<BasketballScoreboard> scoreboard;
  Ref<GameStartCountDown> countDown;
  Ref<Button> back;
  Ref<Armature> athlete;  // Optional: the child beside the ball.
  Ref<Animator> crowd;    // Optional.
  Ref<Node> goalEffect;   // Optional: shown afresh at each goal.
  Ref<Node> hint;         // Optional: a finger that swipes up from the ball while it waits to be thrown.

  Vec2 startMousePos{}, currentMousePos{};
  TouchPhase touchPhase = TouchPhase::Stationary;
  Ref<Body> rigidbody2d;
  Ref<CircleCollider> collider2d;
  Vec2 vector{};
  Ref<SpriteRenderer> sr;
  bool isGoal = false;
  Tween fallFade;
  int round = 0;
  bool ifCanThrow = false;
  bool ifOutOfBorder = false;
  float startTimer = 0;
  bool ifShowingResult = false;  // From the fifth throw's end until the restart.
  bool ifLeaving = false;
};

}  // namespace kiru
