/*
 * Plays tennis as a state machine on top of the volleyball panel. GameRoutine acts on `process`
 * once a frame: the computer serves, the ball flies to the player, and the computer runs to meet
 * the return. RoleShootTheBall launches every flight in three legs, and ifNoHit allows one swing
 * for each flight, so it is set again whenever the ball changes direction.
 */
#include "minigames/tennis/ui_tennis.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "framework/audio/audio_module.h"
#include "minigames/frame/game_ids.h"
#include "minigames/volleyball/ctrlled_role.h"

namespace kiru {
namespace {

constexpr Vec3 kComputerRacketOffset{-0.3f, 0.3f, 0};
// Of the flight: up, down to the bounce, and up again off the court.
constexpr float kRiseShare = 0.375f, kFallShare = 0.375f, kBounceShare = 0.25f;

}  // namespace

int UITennis::GameId() const { return MiniGameId::kTennis; }

void UITennis::LoadParams() {
  CATCH_THRESHOLD = 2;
  BALL_MOVE_VELECITY = 6.5f;
  BALL_MOVE_OFFSET = {0, 0, 0};
}

void UITennis::InitUI() {
  // InitRole reads the children of droparea, so it is looked up before the base set-up runs.
  droparea = GetNode().Require("droparea");
  UIVolleyball::InitUI();
}

void UITennis::InitRole() {
  player = Create<CtrlledRole>(playerRole, restrict->Child(0), droparea->Child(0), false, 0, true, Vec3{});
  computer = Create<CtrlledRole>(computerRole, restrict->Child(1), droparea->Child(1), true, 0, true,
                                 kComputerRacketOffset);
}

// The toss has a tween of its own, which would otherwise keep moving the ball.
void UITennis::KillBallTweens() {
  UIVolleyball::KillBallTweens();
  shootTweener.Kill();
}

void UITennis::ReadyTheBall() { ball->SetActive(false); }

Routine UITennis::GameRoutine() {
  while (true) {
    switch (process) {
      case kSetUp:
        SetUpGame();
        break;
      case kNewPoint:
        NewPoint();
        break;
      case kServe: {
        Serve();
        co_await ShootWait;
        // The toss takes 0.35 s up and 0.35 s down, exactly the 0.7 s of the wait. Killing it
        // makes sure that it cannot pull against the flight that starts next.
        shootTweener.Kill();
        RoleShootTheBall(computer, true);
        process = kToPlayer;
        ifNoHit = true;
        [[fallthrough]];
      }
      case kToPlayer:
        SwingWhenNear(*player);
        if (IsWithinReach(*player)) {
          RoleShootTheBall(player, false);
          process = kComputerRuns;
        }
        break;
      case kComputerRuns:
        // The drop point is meant for the hands, while the figure is moved by its root. A drop at
        // y 2 puts the root at 1.2.
        RunComputerTo(ballDropPos - CtrlledRole::HandOffset);
        process = kToComputer;
        ifNoHit = true;
        [[fallthrough]];
      case kToComputer:
        SwingWhenNear(*computer);
        if (IsWithinReach(*computer)) {
          ComputerMeetsBall();
          // Only a ball that was returned gives the player a new swing.
          if (process == kToPlayer) ifNoHit = true;
        }
        break;
      case kPointOver: {
        co_await LandWait;
        ball->SetActive(false);
        Routine over = PointOver();
        co_await over;
        break;
      }
      case kRoundOver:
        RoundOver();
        break;
      case kGameOver:
        GameOver();
        break;
      default:
        break;
    }
    co_await NextFrame{};
  }
}

void UITennis::Serve() {
  ball->SetPosition(computer->ArmBoneWorldPos() + SERVE_OFFSET);
  ball->SetActive(true);
  computer->Play(CtrlledRole::HIT_ANIM_NAME, 1);
  shootTweener = TweenPosition(ball, ball->Position() + SHOOT_Y_OFFSET, TOSS_SECONDS)
                     .SetEase(Ease::OutCubic)
                     .SetLoops(2, LoopType::Yoyo);
}

void UITennis::SwingWhenNear(CtrlledRole& role) {
  // Only the distance across counts, so a swing can begin well before the ball is within reach.
  if (!ifNoHit || std::abs(ball->Position().x - role.HandPos().x) >= HIT_THRESHOLD) return;
  role.Play(CtrlledRole::HIT_ANIM_NAME, 1);
  ifNoHit = false;
}

void UITennis::RoleShootTheBall(Ref<CtrlledRole> shooter, bool ifFirst) {
  if (ifFirst) {
    Audio().PlaySound(kServeSound);
  } else {
    PlayRandomHit(PickAudioIds);
  }
  const float rise = Aim(shooter);
  // With a start at x 0 and a drop at x 8, the ball bounces at 6 and the middle point is at 3. The
  // legs of 3, 3 and 2 match the shares 0.375, 0.375 and 0.25 of the whole way.
  const Vec3 bounce =
      ballOriginPos + (ballDropPos - ballOriginPos) * BALL_DROP_RATE + BALL_FLOOR_OFFSET * rise;
  ballCenterPos = (ballOriginPos + bounce) * 0.5f + BALL_MOVE_OFFSET * rise;

  Spin(shooter);
  Fly({ballCenterPos, bounce, ballDropPos});
  SizeTheBall(
      {{MAX_BALL_SCALE, kRiseShare}, {Floor_BALL_SCALE, kFallShare}, {ORIGIN_BALL_SCALE, kBounceShare}});
}

}  // namespace kiru
