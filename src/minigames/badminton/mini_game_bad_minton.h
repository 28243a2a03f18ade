#pragma once

#include <array>
#include <string>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/scene/script.h"
#include "minigames/frame/i_mini_game.h"
#include "minigames/ping_pong/bat_finger.h"
#include "minigames/ping_pong/rally.h"

namespace kiru {

class Armature;
class BadmintonScoreboard;
class Camera;
class CourtMood;
class GameStartCountDown;
class Particles;
class Scene;
struct VTouch;

// Badminton, on the game's camera: the child drags the racket under the falling shuttle, and the opponent
// runs to where it comes down. From the ninth flight of a rally on the opponent only crawls. Two rounds of
// first to three points, each against its own opponent.
class MiniGameBadMinton final : public Script, public IMiniGame {
 public:
  enum class EEnemyEmotion {
    Invalid = 0,
    GAO_XING = 1,
    KAI_XIN = 2,
    JIA_YOU = 3,
    SHI_WANG = 4,
    SHANG_XIN = 5
  };
  // Where the opponent runs to hit.
  enum class ComputerType { MIDDLE = 1, LEFT = 2, RIGHT = 3 };
  enum class GState {
    SET = 0,
    COUNT_DOWN = 1,
    TO_COMPUTER = 2,
    TO_PLAYER = 3,
    RESULT = 4,
    SECOND_ROUND_DELAY = 5
  };

  // Kept for its name: the opponent's misses come from its reach and its tiring instead.
  static constexpr float AI_WIN_RATE = 1;

  MiniGameBadMinton();

  int GameId() const override;
  void DoBack() override;
  void DoRestart() override;
  void Describe(Fields& fields) override;

  GState state = GState::SET;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnRemove() override { ReleaseTouches(); }

  void OnCountDownComplete();
  void OnTouched(const VTouch& touch);
  void OnMove(const VTouch& touch);
  void OnRelease(const VTouch& touch);
  void OnAnimationComplete(const std::string& type);

  Routine DelayStart(float seconds);
  Routine WaitEnterNextRound();
  void PrepareGame(bool ifCountDown);
  void StartRound();
  void CalcComputerResponse();
  void SetBallAngle();
  void CheckComputer();
  void CheckPlayer();
  void CheckComplete();
  void ChangeComputer();

  void Fly(float dt, float fromScale, float toScale);
  void PlayEmotion(EEnemyEmotion emotion);
  void PlayIdle();
  void ReleaseTouches();
  Vec2 WorldUnder(const VTouch& touch) const;

  Rally::Roster OpponentEmoDict;
  Ref<Camera> ca;
  Ref<Armature> Computer;
  Ref<Node> Ball, Bat;
  int round = 0;
  Ref<BadmintonScoreboard> scoreBoard;
  // The design's half view. A missed shuttle is judged by the camera's own, which on a screen narrower than
  // 16:9 reaches further down.
  Vec2 halfScreen{};
  BatFinger touchListener;
  Vec2 speed{};
  float gSpeed = -3.5f;
  float InitSpeed = 6.8f;
  Ref<GameStartCountDown> startCountDown;
  Ref<Node> effect;
  float TargetX = 0;
  float time = 0;
  float eclipsed = 0;
  bool cptFail = false;
  int hitCount = 0;
  ComputerType computerType = ComputerType::MIDDLE;
  std::string randomEneKey;
  Ref<Scene> gameScene;
  Rally::Moods curEnemyAnim;
  Ref<CourtMood> mood;       // The child's athlete and the crowd.
  Ref<Particles> hitEffect;  // Where the child's bat meets the ball.
};

}  // namespace kiru
