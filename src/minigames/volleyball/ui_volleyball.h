#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "framework/audio/sound_id.h"
#include "framework/panels/ui_base.h"
#include "minigames/frame/i_mini_game.h"
#include "services/ads/interstitial_request.h"

namespace kiru {

class Animator;
class CtrlledRole;
class GameScoreBoard;
class GameStartCountDown;
class RoleScoreboard;
struct PointerEvent;

// Volleyball, played in a panel: the child drags the rabbit about the left court and meets the ball that a
// friend sends over the net. Whoever lets it land loses the point; three points win a round, and the game
// has two, the second against the other friend. Tennis is the same game with other shots.
class UIVolleyball : public UIBase, public IMiniGame {
 public:
  // The steps of the game routine.
  enum Process : int {
    kSetUp = 0,
    kNewPoint = 1,
    kFirstCountdown = 2,
    kServe = 3,
    kToPlayer = 4,  // the ball flies to the child
    kComputerRuns = 5,
    kToComputer = 6,  // and back
    kPointOver = 7,
    kRoundOver = 8,
    kGameOver = 9,
    kResultShown = 10,
    kRoundCountdown = 1001,
  };

  UIVolleyball();
  ~UIVolleyball() override;

  int GameId() const override;
  void DoBack() override;
  void DoRestart() override;

  void OnInit() override;
  void OnShow(const PanelArgs& args) override;
  void OnClose() override;
  void ExtraPanelIndexHandle() override;

  int process = kSetUp;
  // Points started since the game began.
  int rountTimes = 0;
  float flyTime = 0;
  Vec3 ballDropPos{}, ballCenterPos{}, ballOriginPos{};
  // Which of the two friends plays the computer.
  int curAIRole = 0;

 protected:
  static constexpr Vec3 BALL_COMPUTER_ROT_VEC{0, 0, 360};
  static constexpr float BALL_ROT_DURATION = 1;
  static constexpr Vec2 BallFlyTimeRange{-0.2f, 0.2f};
  static constexpr Vec3 MAX_BALL_SCALE{1, 1, 1};
  static constexpr Vec3 ORIGIN_BALL_SCALE{0.7f, 0.7f, 0.7f};
  static constexpr float HEIGHT_RATIO = 15;  // A shot this long rises the whole BALL_MOVE_OFFSET.
  static constexpr Seconds RountWait{1};
  static constexpr Vec2 AIWinRange{0, 100};
  static constexpr float AI_WIN_RATE = 90;  // The computer misses when its draw is above this.
  static constexpr std::array PickAudioIds{SoundId{25001}, SoundId{25002}, SoundId{25003}, SoundId{25004}};
  static constexpr SoundId kWonSound{25005}, kWonCheer{25008}, kLostSound{25006}, kLostSigh{25007};
  // The stand cheers the child's points for a while.
  static constexpr std::string_view CROWD_CHEER = "cheer", CROWD_IDLE = "idle";
  static constexpr Seconds CrowdCheerWait{1.6f};

  virtual void RoleShootTheBall(Ref<CtrlledRole> shooter);
  virtual void LoadParams() {}
  virtual Routine GameRoutine();
  virtual void InitUI();
  virtual void InitRole();

  // --- What both games share.
  void SetUpGame();
  // The computer at its post, the ball's tweens killed; then the countdown or the serve.
  void NewPoint();
  // The figure that the ball flies to.
  Ref<CtrlledRole> TargetOf(const Ref<CtrlledRole>& shooter) const;
  // A random spot where the target's balls land.
  Vec3 PickDropPos(const CtrlledRole& target) const;
  // The start of every shot: the shooter, where the ball is and where it will land. Gives how high the shot
  // may rise, from 0 to 1 for a shot of HEIGHT_RATIO or longer.
  float Aim(const Ref<CtrlledRole>& shooter);
  // The shot's spin, and its flight through the points at the speed of the game.
  void Spin(const Ref<CtrlledRole>& shooter);
  void Fly(std::vector<Vec3> waypoints);
  // The ball's picture grows and shrinks with its height: from ORIGIN_BALL_SCALE through each size in turn,
  // each over its share of flyTime.
  struct BallSize {
    Vec3 scale;
    float share;
  };
  void SizeTheBall(std::initializer_list<BallSize> sizes);
  virtual void KillBallTweens();
  // Before each point: the computer holds the ball.
  virtual void ReadyTheBall();
  // The computer runs to where it will meet the ball, and stands when it gets there.
  void RunComputerTo(Vec3 spot);
  void CheerFromTheStand();
  // Books the point and waits, then picks the next step.
  Routine PointOver();
  void RoundOver();
  void GameOver();
  // The computer's answer to a ball within reach: back, or a miss.
  void ComputerMeetsBall();
  bool IsWithinReach(const CtrlledRole& role) const;
  static void PlayRandomHit(std::span<const SoundId> sounds);
  // Across the court, whatever the heights.
  static float Distance2D(Vec3 a, Vec3 b) { return Distance(Vec2(a), Vec2(b)); }

  float CATCH_THRESHOLD = 1.5f;
  Vec3 BALL_MOVE_OFFSET{0, 4, 0};
  float BALL_MOVE_VELECITY = 7;

  Ref<Node> btn_back, Trsplayer, Trscomputer, playerRole, computerRole, restrict, ball, ballImg;
  Ref<GameStartCountDown> countdown;
  Ref<Animator> crowd;  // may be missing
  Owned<GameScoreBoard> scoreboard;
  Owned<RoleScoreboard> playerBoard, computerBoard;
  Owned<CtrlledRole> player, computer;
  Ref<CtrlledRole> ballShooter;
  Tween ballTweener, rotateTweener, scaleTweener, roleMoveTweener;
  RoutineHandle CtrlRoutine;
  InterstitialRequest adRoutine;

 private:
  void LoadWinData();
  void GameReset();
  void BtnBackHandle();
  void DragPlayer(Ref<Node>, const PointerEvent& event);
};

}  // namespace kiru
