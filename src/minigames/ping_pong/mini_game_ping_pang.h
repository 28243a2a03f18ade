#pragma once

#include <map>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/script.h"
#include "minigames/frame/i_mini_game.h"
#include "minigames/ping_pong/bat_finger.h"
#include "minigames/ping_pong/rally.h"

namespace kiru {

class Armature;
class Camera;
class CourtMood;
class GameStartCountDown;
class Particles;
class PingpangScoreboard;
class Scene;
struct VTouch;

// Ping-pong: the child's bat follows a finger at the near end of the table, and the opponent plays from the
// far end. The ball flies for `TIMES` seconds to a bounce on the far or the near half, then for `BounceTime`
// to the stroke. Two rounds of first to three points, each against its own opponent.
class MiniGamePingPang final : public Script, public IMiniGame {
 public:
  enum class GState {
    SET = 0,
    TO_COMPUTER = 1,
    COMPUTER_BOUNCE = 2,
    TO_PLAYER = 3,
    BOUNCE = 4,
    PLAYER_FAIL = 5,  // Either side's point: the ball flies on for a moment.
    COMPUTER_FAIL = 6,
    RESULT = 7,
    END = 8,
  };
  enum class EEnemyEmotion {
    Invalid = 0,
    IDLE = 1,
    GAO_XING = 2,
    KAI_XIN = 3,
    JIA_YOU = 4,
    SHI_WANG = 5,
    SHANG_XIN = 6
  };

  MiniGamePingPang();

  int GameId() const override;
  void DoBack() override;
  void DoRestart() override;
  void Describe(Fields& fields) override;

  GState State = GState::SET;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnRemove() override { ClearGame(); }

  void OnStartCountDownComplete();
  void OnTouched(const VTouch& touch);
  void OnMove(const VTouch& touch);
  void OnRelease(const VTouch& touch);
  void AnimationPlayState(const std::string& type);

  void StartRound();
  void CalcSpeed();
  void SetBat(Vec3 screenPosition);
  void CheckComputer();
  void CheckPlayer();
  void CheckComplete();
  void ChangeComputer();
  void ClearGame();
  // Served again with no point.
  void OnFail();
  void OnScore();

  void Fly(float dt);
  void PlayEmotion(EEnemyEmotion emotion);

  Ref<Node> Bat, Ball;
  float times = 0;
  float xSpeed = 0, ySpeed = 0;
  Vec2 direction{};
  float TIMES = 2;
  Vec2 TargetPosition{};
  float gspeed = 0;
  float InitSpeed = 3;
  Ref<Armature> Computer;
  float BounceTime = 0.2f;
  int round = 0;
  Ref<PingpangScoreboard> scoreBoard;
  int score = 0;
  Ref<GameStartCountDown> StartCountDown;
  Ref<Node> effect;
  Rally::Roster OpponentEmoDict;
  Ref<Camera> ca;
  BatFinger touchListener;
  std::string randomEneKey;
  Rally::Moods curEnemyAnim;
  Ref<Scene> gameScene;
  Ref<CourtMood> mood;       // The child's athlete and the crowd.
  Ref<Particles> hitEffect;  // Where the child's bat meets the ball.
};

}  // namespace kiru
