/*
 * Plays pitch after pitch until the scoreboard's count is used up, with state deciding what is
 * allowed at each moment. A touch opens a swing, and its release judges length and slant to pick
 * one of two paths: to the glove or astray. OnUpdate then moves the ball by speed and scaleSpeed,
 * while isRight tells the later steps which path is running. A catch is over when the fielder's
 * animation completes, a stray ball when it leaves the view; both then book the score and call
 * NextRound.
 */
#include "minigames/baseball/baseball_game.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/anim/armature.h"
#include "engine/anim/particles.h"
#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/audio/audio_module.h"
#include "framework/save/player_manager.h"
#include "framework/time/x_frame_utils.h"
#include "framework/touch/c_touch_manager.h"
#include "framework/util/while_alive.h"
#include "minigames/frame/game_ids.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/result/game_result_page.h"
#include "minigames/widgets/baseball_score_board.h"
#include "minigames/widgets/game_start_count_down.h"

namespace kiru {
namespace {

constexpr SoundId kTouch{22001};
constexpr SoundId kSuccess{22002};
constexpr SoundId kStray{22003};
constexpr SoundId kFailure{22004};

constexpr Vec2 ROT_STD_VEC{0, 1};
constexpr Vec3 kCatchPoint{-0.5f, 1.83f, 0};  // The fielder's glove.
constexpr Color AColor{1, 1, 1, 0};
// Only the lower part of the screen swings.
constexpr float kHighestTouch = 2;
constexpr float kBallFadeSeconds = 0.5f;
constexpr float kBatFadeSeconds = 1;
constexpr float kPunchSeconds = 0.5f;
constexpr float kRunSeconds = 0.5f;
constexpr float kStraySeconds = 0.5f;
constexpr float kCatchShrink = 0.4f;  // The ball looks this much smaller in the glove.
constexpr float kStrayShrink = 0.4f;  // A stray ball over its flight.
constexpr float kFallGrowth = 0.4f;   // And as it falls to the bottom edge.
constexpr float kFallSpeed = 10;
constexpr float kFallAngleFrom = -30;  // Degrees: downwards, to either side.
constexpr float kFallAngleTo = -150;
constexpr Seconds kCheerDelay{0.4f};

// Animation names. "hd": standing; "da": a swing that goes wide; "da-不要": a swing that needs no running;
// "jie_chenggong": a catch.
constexpr std::string_view kIdle = "hd";
constexpr std::string_view kSwingWide = "da";
constexpr std::string_view kSwingTrue = "da-不要";
constexpr std::string_view kCatch = "jie_chenggong";

// Gives the angle from straight up, 0 to 180 degrees, the same to the left and to the right: (1,
// 1) gives 45. The clamp keeps a dot product that rounding pushed past 1 from turning acos into
// NaN.
float DegreesFromUp(Vec2 direction) {
  return Degrees(std::acos(std::clamp(glm::dot(Normalized(direction), ROT_STD_VEC), -1.0f, 1.0f)));
}

}  // namespace

int BaseballGame::GameId() const { return MiniGameId::kBaseball; }

void BaseballGame::DoBack() {
  CTouchManager::Instance().TouchActions.Remove(this, &BaseballGame::OnTouched);
  ForgetSwings();
  MiniGameManager::Instance().ExitMiniGame();
}

void BaseballGame::DoRestart() {
  MiniGameManager::Instance().ShowResetHandle(WhileAlive(*this, [this] {
    InitGameData();
    NextRound(true);
  }));
}

void BaseballGame::Describe(Fields& fields) {
  fields("Baseball", Baseball);
  fields("Bats", Bats);
  fields("BatsMan", BatsMan);
  fields("Receiver", Receiver);
  fields("countDown", countDown);
  fields("crowd", crowd);
  fields("catchEffect", catchEffect);
}

void BaseballGame::OnCreate() {
  cam = Camera::Main();
  GameResultPage::Check();
}

void BaseballGame::OnStart() {
  scoreboard = Scenes().FindComponent<BaseballScoreBoard>();
  baseballSrcPosition = Baseball->Position();
  BaseballRenderer = Baseball->Require<SpriteRenderer>();
  BatsRenderer = Bats->Require<SpriteRenderer>();
  BatsMan->OnComplete.Add(this, &BaseballGame::OnBatsmanComplete);
  Receiver->OnComplete.Add(this, &BaseballGame::OnRecevierComplete);
  InitGameData();
  InitGameUI();
  StartRound();
  CTouchManager::Instance().TouchActions.Add(this, &BaseballGame::OnTouched);
}

void BaseballGame::OnRemove() {
  moveTweener.Kill();
  ForgetSwings();
  if (CTouchManager::Exists()) CTouchManager::Instance().TouchActions.Remove(this, &BaseballGame::OnTouched);
}

void BaseballGame::InitGameData() {
  round = 0;
  scoreboard->ResetView();
  scoreboard->ResetAllScore();
}

void BaseballGame::InitGameUI() {
  BatsMan->Play(kIdle, Armature::kEndless);
  Receiver->Play(kIdle, Armature::kEndless);
  BatsRenderer->SetColor(AColor);
  BaseballRenderer->SetColor(AColor);
}

// Used for the first pitch only, where the bat fades in along with the ball. Standby waits for the
// bat's 1 second, not for the ball's 0.5.
void BaseballGame::StartRound() {
  state = GameState::NOTSET;
  TweenAlpha(BaseballRenderer, 1, kBallFadeSeconds);
  TweenPunchPosition(Baseball, Baseball->LocalPosition(), kPunchSeconds, 10, 1);
  TweenAlpha(BatsRenderer, 1, kBatFadeSeconds).OnComplete([this] { SetStandby(); });
  countDown->StartCountdown(0, false);
}

// Shows the result when the scoreboard's count is used up, otherwise readies the next pitch. The
// last swing must be booked before this call, since the result page is given the score here.
void BaseballGame::NextRound(bool ifCountDown) {
  scoreboard->OnNormal();
  if (crowd) crowd->Play("idle");
  if (scoreboard->Count() <= 0) {
    GameResultPage::Instance()->ShowResult(this, scoreboard->realScore, Player().BestOf(GameId()),
                                           scoreboard->GetRankByScore());
    return;
  }
  state = GameState::NOTSET;
  Baseball->SetLocalScale(1);
  BaseballRenderer->SetColor(AColor);
  Baseball->SetActive(true);
  Baseball->SetPosition(baseballSrcPosition);
  // A run still going would carry the batter away from the place set on the next line.
  moveTweener.Kill();
  BatsMan->GetNode().SetPosition(BATSMAN_ORI_POS);
  ShowBall();
  if (ifCountDown) countDown->StartCountdown(0, false);
}

// Standby comes from the end of the punch, so no swing counts in the ball's first 0.5 seconds.
// Tweens left on the ball are killed first, or two of them would write the same position or alpha.
void BaseballGame::ShowBall() {
  KillTweens(Baseball);
  KillTweens(BaseballRenderer);
  TweenAlpha(BaseballRenderer, 1, kBallFadeSeconds);
  TweenPunchPosition(Baseball, Baseball->LocalPosition(), kPunchSeconds, 10, 1).OnComplete([this] {
    SetStandby();
  });
}

void BaseballGame::SetStandby() {
  // The bat's fade ends late in the first pitch; it must not wake a ball that is already on its way.
  if (state == GameState::NOTSET) state = GameState::STANDBY;
}

bool BaseballGame::IsCountingDown() const { return countDown->ifCountingDown; }

void BaseballGame::OnTouched(const VTouch& touch) {
  if (IsCountingDown() || state != GameState::STANDBY) return;
  if (cam->ScreenToWorld(Vec2(touch.Position)).y >= kHighestTouch) return;
  Audio().PlaySound(kTouch);
  // A finger index can come back while its old entry is still here; that listener is taken off
  // before the new one replaces it.
  Swing& swing = swings[touch.TouchIndex];
  CTouchManager::Instance().RemoveListener(swing.listener);
  swing.listener = Create<CTouchListener>(touch.TouchIndex);
  swing.touchStartPos = touch.Position;
  swing.listener->ReleaseAction.Add(this, &BaseballGame::OnReleased);
  CTouchManager::Instance().AddListener(touch.TouchIndex, swing.listener);
}

// Closes the finger's swing first, then judges it. A swipe of (5, 60) pixels is about 5 degrees
// off and makes a catch; (10, 40) is about 14 degrees off and goes astray. One that is under 30
// pixels or past 70 degrees leaves the state at STANDBY and costs no pitch.
void BaseballGame::OnReleased(const VTouch& touch) {
  const auto found = swings.find(touch.TouchIndex);
  if (found == swings.end()) return;
  // Worked out before the erase, which destroys the start position.
  const Vec2 d = Vec2(touch.Position) - found->second.touchStartPos;
  CTouchManager::Instance().RemoveListener(found->second.listener);
  swings.erase(found);
  // Only the first finger to swing at a ball swings: another one lifted later finds it gone.
  if (state != GameState::STANDBY || IsCountingDown()) return;
  if (Length(d) < DRAG_THRESHOLD || DegreesFromUp(d) > OUT_OF_RANGE_THRESHOLD) return;
  // HIT lasts only until OnBallHitted sets FLY within this same call.
  state = GameState::HIT;
  ++round;
  scoreboard->SetCount(scoreboard->Count() - 1);
  OnBallHitted(Normalized(d));
}

// Both paths set a constant speed and shrinking rate that bring the ball to its target after
// flyTime seconds. A catch takes 0.2 seconds, the scale falling by 2 a second from 1 to 0.6; a
// stray ball covers 4 units in 0.5 seconds, so 8 units a second.
void BaseballGame::OnBallHitted(Vec2 direction) {
  isRight = DegreesFromUp(direction) <= RIGHT_CATCH_THRESHOLD;
  KillTweens(Baseball);
  const Vec3 ball = Baseball->Position();
  if (isRight) {
    flyTime = BALL_FLY_TIME;
    speed = Vec3((kCatchPoint.x - ball.x) / BALL_FLY_TIME, (kCatchPoint.y - ball.y) / BALL_FLY_TIME, 0);
    scaleSpeed = Vec3(-kCatchShrink / BALL_FLY_TIME, -kCatchShrink / BALL_FLY_TIME, 0);
    Receiver->Play(kCatch, 1);
    XFrameUtils::DelayCall(*this, kCheerDelay, [] { Audio().PlaySound(kSuccess); });
    BatsMan->Play(kSwingTrue, 1);
  } else {
    const Vec3 target = ball + Vec3(direction, 0) * OUT_OF_RANGE_DISTANCE;
    speed = (target - ball) / kStraySeconds;
    moveTweener.Kill();
    moveTweener =
        TweenPosition(BatsMan->GetNode(), target + KICK_OFFSET, kRunSeconds).SetEase(Ease::OutCubic);
    flyTime = kStraySeconds;
    scaleSpeed = Vec3(-kStrayShrink / kStraySeconds, -kStrayShrink / kStraySeconds, 0);
    BatsMan->Play(kSwingWide, 1);
    XFrameUtils::DelayCall(*this, Seconds{kStraySeconds}, [] { Audio().PlaySound(kStray); });
  }
  state = GameState::FLY;
}

void BaseballGame::OnUpdate() {
  if (IsCountingDown()) return;
  if (state == GameState::FLY) {
    Fly(Time().Delta());
    flyTime -= Time().Delta();
    if (flyTime <= 0) Land();
  } else if (state == GameState::END && !isRight) {
    Fly(Time().Delta());
    // The edges of what the camera shows, which on a narrow screen reach further than the design's.
    const Rect view = cam->WorldView();
    const Vec3 ball = Baseball->Position();
    // The top edge needs no test, as Land only sends the ball downwards.
    if (ball.y < view.min.y || ball.x > view.max.x || ball.x < view.min.x) {
      Baseball->SetActive(false);
      // Set before NextRound, which leaves the state alone when it shows the result; otherwise the
      // same ball would be booked again on the next frame.
      state = GameState::NOTSET;
      scoreboard->SetScore(round - 1, true);
      NextRound(false);
    }
  }
}

void BaseballGame::Fly(float delta) {
  Baseball->SetPosition(Baseball->Position() + speed * delta);
  Baseball->SetLocalScale(Baseball->LocalScale() + scaleSpeed * delta);
}

// After a catch the ball is hidden and the round waits for OnRecevierComplete; a stray ball gets a
// new speed and goes on falling in OnUpdate.
void BaseballGame::Land() {
  state = GameState::END;
  if (isRight) {
    scoreboard->OnScore();
    if (crowd) crowd->Play("cheer");
    if (catchEffect) catchEffect->Play();
    Baseball->SetActive(false);
    return;
  }
  const float angle = Radians(Random().Range(kFallAngleFrom, kFallAngleTo));
  speed = Vec3(std::cos(angle), std::sin(angle), 0) * kFallSpeed;
  scoreboard->OnFail();
  Audio().PlaySound(kFailure);
  const float bottom = cam->WorldView().min.y;
  // Both numbers are negative while the ball is above the bottom edge, as the sine of the angle
  // lies between -0.5 and -1. From 6 units up, straight down at 10 a second, the fall lasts 0.6
  // seconds and the scale grows by about 0.67 a second.
  const float fallSeconds = (bottom - Baseball->Position().y) / speed.y;
  const float growth = fallSeconds > 0 ? kFallGrowth / fallSeconds : 0;
  scaleSpeed = Vec3(growth, growth, 0);
}

void BaseballGame::OnBatsmanComplete(const std::string& animation) {
  if (animation != kIdle) BatsMan->Play(kIdle, Armature::kEndless);
}

// A catch is booked when its animation ends, so the length of that animation sets the pause before
// the next pitch. Idle is left out, or its end would book a score too.
void BaseballGame::OnRecevierComplete(const std::string& animation) {
  if (animation == kIdle) return;
  Receiver->Play(kIdle, Armature::kEndless);
  scoreboard->SetScore(round - 1, !isRight);
  NextRound(false);
}

// Listeners are removed only while the touch manager still exists; the map is emptied either way.
void BaseballGame::ForgetSwings() {
  if (CTouchManager::Exists()) {
    for (auto& [finger, swing] : swings) CTouchManager::Instance().RemoveListener(swing.listener);
  }
  swings.clear();
}

}  // namespace kiru
