#pragma once

#include <map>

#include "engine/anim/tween.h"
#include "engine/scene/script.h"
#include "framework/touch/c_touch_manager.h"
#include "minigames/frame/i_mini_game.h"

namespace kiru {

class Animator;
class Armature;
class Particles;
class BaseballScoreBoard;
class Camera;
class GameStartCountDown;
class SpriteRenderer;

// Five pitches. An upward swipe on the lower part of the screen swings the bat: nearly straight up is a catch
// for the fielder (a point), a slanted one sends the ball astray (a cross).
class BaseballGame final : public Script, public IMiniGame {
 public:
  enum class GameState { NOTSET, STANDBY, HIT, FLY, END };

  static constexpr float DRAG_THRESHOLD = 30;          // pixels: the shortest swipe
  static constexpr float OUT_OF_RANGE_THRESHOLD = 70;  // degrees from up: the widest swipe
  static constexpr float OUT_OF_RANGE_DISTANCE = 4;    // how far a stray ball flies
  static constexpr float BALL_FLY_TIME = 0.2f;         // seconds to the glove
  static constexpr float RIGHT_CATCH_THRESHOLD = 12;   // degrees from up: a good hit
  static constexpr Vec3 BATSMAN_ORI_POS{-3.85f, -1.02f, 0};
  // Where the bat meets the ball, seen from the batter at rest.
  static constexpr Vec3 KICK_OFFSET = BATSMAN_ORI_POS - Vec3(-2, -0.4f, 0);

  int GameId() const override;
  void DoBack() override;
  void DoRestart() override;

  void Describe(Fields& fields) override;

  GameState State() const { return state; }

 private:
  // One finger that came down while the ball waited.
  struct Swing {
    Owned<CTouchListener> listener;
    Vec2 touchStartPos{};
  };

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnRemove() override;

  void InitGameData();
  void InitGameUI();
  void StartRound();
  void NextRound(bool ifCountDown);
  void ShowBall();
  void SetStandby();

  void OnTouched(const VTouch& touch);
  void OnReleased(const VTouch& touch);
  void OnBallHitted(Vec2 direction);
  void Fly(float delta);
  void Land();
  void OnBatsmanComplete(const std::string& animation);
  void OnRecevierComplete(const std::string& animation);
  void ForgetSwings();
  bool IsCountingDown() const;

  // Authored.
  Ref<Node> Baseball, Bats;
  Ref<Armature> BatsMan, Receiver;
  Ref<GameStartCountDown> countDown;
  Ref<Animator> crowd;         // Optional: the stand cheers a catch.
  Ref<Particles> catchEffect;  // Optional: stars round the glove.

  GameState state = GameState::NOTSET;
  Ref<BaseballScoreBoard> scoreboard;
  Ref<SpriteRenderer> BaseballRenderer, BatsRenderer;
  int round = 0;
  Vec3 baseballSrcPosition{};
  Vec3 speed{}, scaleSpeed{};
  bool isRight = false;
  float flyTime = 0;
  Ref<Camera> cam;
  Tween moveTweener;
  std::map<int, Swing> swings;  // By finger.
};

}  // namespace kiru
