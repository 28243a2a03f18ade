/*
 * Runs a two-sided ball game as a state machine. A routine looks at `process` once a frame, while
 * drags, finished tweens and countdowns move things or change `process` between frames. A shot
 * picks its landing spot, works out its flight time and starts the path, spin and size tweens. The
 * figure that the ball flies to answers once it is near enough; a flight that ends unanswered ends
 * the point. The score boards then decide whether a new point, a new round or the result follows.
 */
#include "minigames/volleyball/ui_volleyball.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/anim/armature.h"
#include "engine/anim/trail.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_rect.h"
#include "framework/audio/audio_module.h"
#include "framework/events/game_event_dispatcher.h"
#include "framework/panels/gui_module.h"
#include "framework/save/player_manager.h"
#include "framework/time/x_frame_utils.h"
#include "framework/ui/uui_event_mult_listener.h"
#include "framework/util/while_alive.h"
#include "minigames/frame/game_ids.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/result/game_result_page.h"
#include "minigames/volleyball/ctrlled_role.h"
#include "minigames/volleyball/game_score_board.h"
#include "minigames/volleyball/role_scoreboard.h"
#include "minigames/widgets/game_start_count_down.h"
#include "shell/ui_loading.h"

namespace kiru {

UIVolleyball::UIVolleyball() = default;
UIVolleyball::~UIVolleyball() = default;

int UIVolleyball::GameId() const { return MiniGameId::kVolleyball; }

void UIVolleyball::OnInit() {
  UIBase::OnInit();
  InitUI();
}

void UIVolleyball::OnShow(const PanelArgs& args) {
  UIBase::OnShow(args);
  LoadWinData();
}

void UIVolleyball::LoadWinData() {
  process = kSetUp;
  // The old routine stops first, so that showing the panel again does not leave two routines
  // driving one `process`.
  CtrlRoutine.Stop();
  CtrlRoutine = StartRoutine(*this, GameRoutine());
}

void UIVolleyball::OnClose() {
  UIBase::OnClose();
  player->Dispose();
  computer->Dispose();
  CtrlRoutine.Stop();
  KillBallTweens();
}

void UIVolleyball::ExtraPanelIndexHandle() { GetNode().SetAsFirstSibling(); }

void UIVolleyball::InitUI() {
  btn_back = GetNode().Require("back");
  Trsplayer = GetNode().Require("player");
  Trscomputer = GetNode().Require("computer");
  playerRole = GetNode().Require("playerRole");
  computerRole = GetNode().Require("computerRole");
  restrict = GetNode().Require("restrict");
  ball = GetNode().Require("ball");
  ballImg = ball->Require("tex");
  countdown = GetNode().GetInChildren<GameStartCountDown>();
  if (const Ref<Node> stand = GetNode().Find("crowd/stand")) crowd = stand->Get<Animator>();

  UUIEventMultListener::Get(btn_back, 1, true)->OnClick.Add(this, &UIVolleyball::BtnBackHandle);
  // Drawn before InitRole, which builds the computer's figure from it. RoundOver later switches to
  // the other friend.
  curAIRole = Random().Range(0, 2);
  playerBoard = Create<RoleScoreboard>(Trsplayer, true);
  computerBoard = Create<RoleScoreboard>(Trscomputer, false);
  scoreboard = Create<GameScoreBoard>(playerBoard.get(), computerBoard.get());
  InitRole();

  const Ref<UUIEventMultListener> drag = UUIEventMultListener::Get(playerRole, 1, true);
  drag->OnBeginDragWithData.Add(this, &UIVolleyball::DragPlayer);
  drag->OnDragWithData.Add(this, &UIVolleyball::DragPlayer);
  drag->OnDragEndWithData.Add(this, &UIVolleyball::DragPlayer);
}

void UIVolleyball::InitRole() {
  // In volleyball a figure's balls land on its own court.
  const Ref<Node> own = restrict->Child(0), other = restrict->Child(1);
  player = Create<CtrlledRole>(playerRole, own, own, false, 0, false, Vec3{});
  computer = Create<CtrlledRole>(computerRole, other, other, true, curAIRole, false, Vec3{});
}

void UIVolleyball::DragPlayer(Ref<Node>, const PointerEvent& event) {
  const Ref<Camera> camera = Gui().UICamera();
  if (!camera) return;
  const Vec3 point = RTransform().ScreenToWorld(event.position, *camera);
  const Vec3 low = player->RestrictLow(), high = player->RestrictHigh();
  // Keeps the figure on its court: with a right edge of 5, a drag to x = 9 leaves it at 5. The
  // beginning and the end of a drag come here too, so the figure also follows the pointer on those
  // events.
  player->Root->SetPosition(
      {std::clamp(point.x, low.x, high.x), std::clamp(point.y, low.y, high.y), point.z});
}

// --- The routine

Routine UIVolleyball::GameRoutine() {
  // One step a frame. The two countdown states and the shown result have no case, so the loop
  // idles in them until a callback or GameReset changes `process`.
  while (true) {
    switch (process) {
      case kSetUp:
        SetUpGame();
        break;
      case kNewPoint:
        NewPoint();
        break;
      case kServe:
        computer->Play(CtrlledRole::HIT_ANIM_NAME, 1);
        // ReadyTheBall tied the ball to the arm. The tie has to end before the shot, or the arm
        // and the flight would both set the ball's position.
        computer->BallLostSync();
        RoleShootTheBall(computer);
        process = kToPlayer;
        [[fallthrough]];
      case kToPlayer:
        if (IsWithinReach(*player)) {
          RoleShootTheBall(player);
          process = kComputerRuns;
        }
        break;
      case kComputerRuns:
        // Started once for each shot: the state moves on at once, and later frames test only the
        // reach.
        RunComputerTo(ballDropPos);
        process = kToComputer;
        [[fallthrough]];
      case kToComputer:
        if (IsWithinReach(*computer)) ComputerMeetsBall();
        break;
      case kPointOver: {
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

void UIVolleyball::SetUpGame() {
  rountTimes = 0;
  LoadParams();
  GameResultPage::Check();
  // The board and the figure are changed together, here and in RoundOver, so that both show the
  // same friend.
  scoreboard->ChangeRole(curAIRole);
  computer->ChangeRole(curAIRole, false);
  process = kNewPoint;
}

void UIVolleyball::NewPoint() {
  // The computer goes to its post first, because ReadyTheBall puts the ball where its arm is.
  computer->SetAsCenterPos();
  ReadyTheBall();
  KillBallTweens();
  ++rountTimes;
  // Only the first point of a game counts down here. `rountTimes` is 1 then; at 2, 3 and so on the
  // serve follows at once. GameReset sets it back to 0, which brings the countdown back.
  if (rountTimes > 1) {
    process = kServe;
    return;
  }
  process = kFirstCountdown;
  countdown->StartCountdown(0, true, WhileAlive(*this, [this] { process = kServe; }));
}

void UIVolleyball::ReadyTheBall() {
  // Back in the friend's hand at once, with no ribbon left across the court from where it fell.
  ball->SetPosition(computer->ArmBoneWorldPos());
  if (const Ref<Trail> trail = ball->Get<Trail>()) trail->Clear();
  computer->SetBallSyncPosWithArm(ball);
}

bool UIVolleyball::IsWithinReach(const CtrlledRole& role) const {
  return Distance2D(ball->Position(), role.HandPos()) <= CATCH_THRESHOLD;
}

void UIVolleyball::ComputerMeetsBall() {
  const float draw = Random().Range(AIWinRange.x, AIWinRange.y);
  // With draws from 0 to 100, a 95 is a miss and a 40 sends the ball back, so about one answer in
  // ten fails.
  if (draw > AI_WIN_RATE) {
    computer->Play(CtrlledRole::HIT_ANIM_NAME, 1);
    // No shot was made, so `ballShooter` is still the child's figure and PointOver books the point
    // for the child.
    process = kPointOver;
    return;
  }
  RoleShootTheBall(computer);
  process = kToPlayer;
}

Routine UIVolleyball::PointOver() {
  // The spin loops forever, so it has to be killed here; the path and the size tweens end by
  // themselves.
  rotateTweener.Kill();
  // The last to hit the ball wins the point, since the other side failed to return it.
  const bool playerWon = ballShooter == player.get();
  if (playerWon) {
    scoreboard->OnScore();
  } else {
    scoreboard->OnMiss();
  }
  const Ref<CtrlledRole> loser = TargetOf(ballShooter);
  ballShooter->Play(CtrlledRole::WIN_ANIM_NAME, 1);
  loser->Play(CtrlledRole::FAIL_ANIM_NAME, 1);
  if (playerWon) CheerFromTheStand();
  Audio().PlaySound(playerWon ? kWonSound : kLostSigh);
  Audio().PlaySound(playerWon ? kWonCheer : kLostSound);
  co_await RountWait;
  // Set after the wait, so the routine does not move on while the figures celebrate. If both the
  // game and the round are finished, the game's end takes precedence.
  process = scoreboard->GameFinish() ? kGameOver : scoreboard->RoundFinish() ? kRoundOver : kNewPoint;
}

void UIVolleyball::RoundOver() {
  scoreboard->CalculateRoundScore();
  scoreboard->EnterNextRound();
  // Switches between the two friends: 0 becomes 1, and 1 becomes 0.
  curAIRole = (curAIRole + 1) % 2;
  scoreboard->ChangeRole(curAIRole);
  computer->ChangeRole(curAIRole, true);
  // This countdown leads to kNewPoint. `rountTimes` is already above 0 by then, so NewPoint serves
  // without a second countdown.
  countdown->StartCountdown(0, true, WhileAlive(*this, [this] { process = kNewPoint; }));
  process = kRoundCountdown;
}

void UIVolleyball::GameOver() {
  // A child on the way out sees no result: the page would stay over the venue, its game gone.
  if (adRoutine.IsPending()) return;
  scoreboard->CalculateRoundScore();
  // Leaves kGameOver, so that the routine does not ask for the result page again on the next
  // frame.
  process = kResultShown;
  GameResultPage::Instance()->ShowResult(this, scoreboard->WinRound, Player().BestOf(GameId()),
                                         scoreboard->GetPlayerRank());
}

void UIVolleyball::GameReset() {
  rountTimes = 0;
  // Goes to kNewPoint and not to kSetUp, so the friend now in play stays for the new game.
  process = kNewPoint;
  scoreboard->Reset();
}

// --- Shots

Ref<CtrlledRole> UIVolleyball::TargetOf(const Ref<CtrlledRole>& shooter) const {
  return shooter == player.get() ? Ref<CtrlledRole>(computer) : Ref<CtrlledRole>(player);
}

Vec3 UIVolleyball::PickDropPos(const CtrlledRole& target) const {
  const Vec3 low = target.DropLow(), high = target.DropHigh();
  // The depth is the computer's for either target, so x and y alone are random.
  return {Random().Range(low.x, high.x), Random().Range(low.y, high.y), computer->Root->Position().z};
}

void UIVolleyball::PlayRandomHit(std::span<const SoundId> sounds) {
  Audio().PlaySound(Random().Pick(sounds));
}

void UIVolleyball::RoleShootTheBall(Ref<CtrlledRole> shooter) {
  shooter->Play(CtrlledRole::HIT_ANIM_NAME, 1);
  PlayRandomHit(PickAudioIds);
  const float rise = Aim(shooter);
  // The top of the arc is the midpoint, raised by the shot's length. From (-4, 0) to (5, 0) the
  // length is 9 and the rise 9 / 15 = 0.6, so the top is at x = 0.5 and y = 4 * 0.6 = 2.4.
  ballCenterPos = (ballOriginPos + ballDropPos) * 0.5f + BALL_MOVE_OFFSET * rise;

  Spin(shooter);
  Fly({ballCenterPos, ballDropPos});
  // Comes after Fly, which sets the `flyTime` that the sizes share out.
  SizeTheBall({{MAX_BALL_SCALE, 0.5f}, {ORIGIN_BALL_SCALE, 0.5f}});
}

float UIVolleyball::Aim(const Ref<CtrlledRole>& shooter) {
  // Aim runs before Spin and Fly: Fly reads the two positions stored here, and PointOver later
  // reads the shooter.
  ballShooter = shooter;
  ballOriginPos = ball->Position();
  ballDropPos = PickDropPos(*TargetOf(shooter));
  return std::clamp(Distance2D(ballOriginPos, ballDropPos) / HEIGHT_RATIO, 0.f, 1.f);
}

void UIVolleyball::SizeTheBall(std::initializer_list<BallSize> sizes) {
  ballImg->SetLocalScale(ORIGIN_BALL_SCALE);
  scaleTweener.Kill();
  Sequence sequence = TweenSequence(ballImg);
  for (const BallSize& size : sizes) {
    // The shares should add up to 1 for the last size to be reached as the ball lands. With a
    // `flyTime` of 1.6 seconds, two shares of 0.5 take 0.8 seconds each.
    sequence = sequence.Append(TweenScale(ballImg, size.scale, flyTime * size.share).SetEase(Ease::Linear));
  }
  scaleTweener = sequence;
}

void UIVolleyball::Spin(const Ref<CtrlledRole>& shooter) {
  rotateTweener.Kill();
  // A full turn each second, in opposite directions for the two sides. The relative, incremental
  // loop goes on from the angle reached.
  const float turn = shooter->AI ? BALL_COMPUTER_ROT_VEC.z : -BALL_COMPUTER_ROT_VEC.z;
  rotateTweener = TweenLocalRotation(ballImg, turn, BALL_ROT_DURATION)
                      .SetRelative()
                      .SetEase(Ease::Linear)
                      .SetLoops(Tween::kForever, LoopType::Incremental);
}

void UIVolleyball::Fly(std::vector<Vec3> waypoints) {
  ballTweener.Kill();
  // Copied before the list is moved into the tween. The list must not be empty.
  const Vec3 apex = waypoints.front();
  // The length goes through the first point only, then straight to the landing spot. For the shot
  // from (-4, 0) over (0.5, 2.4) to (5, 0), each half is 5.1 long: 10.2 / 7 is about 1.46 seconds,
  // give or take 0.2.
  flyTime = Random().Range(BallFlyTimeRange.x, BallFlyTimeRange.y) +
            (Distance2D(ballOriginPos, apex) + Distance2D(apex, ballDropPos)) / BALL_MOVE_VELECITY;
  ballTweener = TweenPath(ball, std::move(waypoints), flyTime)
                    .SetEase(Ease::Linear)
                    .OnComplete(WhileAlive(*this, [this] {
                      // Only a ball that someone was still to meet ends the point by landing.
                      // After the computer's miss the ball flies on, and its landing must not
                      // reopen a point that is already being settled.
                      if (process == kToPlayer || process == kToComputer) process = kPointOver;
                    }));
}

void UIVolleyball::RunComputerTo(Vec3 spot) {
  computer->Play(CtrlledRole::RUN_ANIM_NAME, Armature::kEndless);
  // The run lasts as long as the flight, but it starts fast and slows down: halfway through the
  // time, three quarters of the way is done.
  roleMoveTweener = TweenPosition(computer->Root, spot, flyTime)
                        .SetEase(Ease::OutQuad)
                        .OnComplete(WhileAlive(*this, [this] {
                          // The computer may have hit the ball before its run ended; the standing
                          // animation must not cut that hit short.
                          if (computer->dbanim->LastAnimationName() == CtrlledRole::RUN_ANIM_NAME)
                            computer->Play(CtrlledRole::HD_ANIM_NAME);
                        }));
}

void UIVolleyball::CheerFromTheStand() {
  if (!crowd) return;
  crowd->Play(CROWD_CHEER);
  // The callback holds its own reference and tests it again, since the stand may be gone after the
  // delay.
  XFrameUtils::DelayCall(*this, CrowdCheerWait, [crowd = crowd] {
    if (crowd) crowd->Play(CROWD_IDLE);
  });
}

void UIVolleyball::KillBallTweens() {
  for (const Tween& tween : {ballTweener, rotateTweener, scaleTweener, roleMoveTweener}) tween.Kill();
}

// --- Leaving and restarting

void UIVolleyball::DoBack() { BtnBackHandle(); }

void UIVolleyball::DoRestart() {
  MiniGameManager::Instance().ShowResetHandle(WhileAlive(*this, [this] { GameReset(); }));
}

void UIVolleyball::BtnBackHandle() {
  // The way out is the request's callback. Until it runs the panel is still open and the game goes
  // on, which is why GameOver asks whether the request is pending.
  adRoutine.Start(*this, [this] {
    // Captures nothing from the panel, which the next line closes.
    UILoading::FakeLoad([] { MiniGameManager::Instance().BackInVenue(); });
    Gui().ClosePanel(WindowID(), EUIpanelCloseType::Dispose);
    Events().Dispatch<EGameEvent::UPDATE_SELECTSCNE_PANEL_STATE>(true);
  });
}

}  // namespace kiru
