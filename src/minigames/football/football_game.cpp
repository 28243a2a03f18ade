/*
 * Runs a game of penalty kicks as a small state machine. PrepareGame puts the ball on its spot and
 * waits for a touch; a flick in OnMove sends the ball up, and OnLateUpdate turns the flight into a
 * fall once the ball sinks. The ball's signals settle isScored or isLost, but the kick ends later,
 * when the ball rests or leaves the view: Book writes the score, and CheckComplete plans the next
 * kick or shows the result. Which colliders are active goes with the state, so the two have to
 * change together.
 */
#include "minigames/football/football_game.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/anim/particles.h"
#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "framework/audio/audio_module.h"
#include "framework/save/player_manager.h"
#include "framework/time/x_frame_utils.h"
#include "framework/util/while_alive.h"
#include "minigames/football/foot_ball.h"
#include "minigames/frame/game_ids.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/result/game_result_page.h"
#include "minigames/widgets/baseball_score_board.h"
#include "minigames/widgets/game_start_count_down.h"

namespace kiru {
namespace {

constexpr SoundId kKick{23001};
constexpr SoundId kGoal{22002};
constexpr SoundId kMiss{22004};

constexpr int kKicks = 5;
constexpr Seconds kFirstKickDelay{1};
constexpr Seconds kNextKickDelay{2};
constexpr float kGrabRadiusSquared = 1;  // A finger this close to the ball's centre takes it.
constexpr float kFlickSquared = 2;       // And kicks once it has moved this far from it.
constexpr float kHighBorder = 2;         // Above this the ball can hit the goal frame.
constexpr float kRisingSpeedForScale = 13;
constexpr float kApexScale = 0.9f;
constexpr float kNetScale = 0.5f;
constexpr float kBehindKeeperZ = 71;
constexpr float kStillSquared = 0.2f;
// An undecided ball that rests this long, on the frame say, is a miss. The ball is as slow as that only
// briefly at the top of its flight.
constexpr float kUndecidedRestSeconds = 1;
constexpr float kDiveTimeScale = 0.5f;

// Animation names. "hd": on guard; "shou1" to "shou3": dives, each with a second half "shouN_1"; "shibai":
// the keeper let one in; "shengli": the keeper saved it.
constexpr std::string_view kIdle = "hd";
constexpr std::string_view kDive = "shou";
constexpr std::string_view kLetIn = "shibai";
constexpr std::string_view kSaved = "shengli";
constexpr std::string_view kBodyBone = "shen";  // Shen: the body.

}  // namespace

int FootballGame::GameId() const { return MiniGameId::kFootball; }

// The manager does the leaving in a callback, so the game may still be on screen after this
// returns. With the touches unsubscribed first, no new flick can start meanwhile.
void FootballGame::DoBack() {
  KillKeeperTweens();
  ClearTouch();
  CTouchManager::Instance().TouchActions.Remove(this, &FootballGame::OnTouched);
  MiniGameManager::Instance().ExitMiniGame();
}

void FootballGame::DoRestart() {
  MiniGameManager::Instance().ShowResetHandle(WhileAlive(*this, [this] {
    round = 1;
    Board->ResetView();
    Board->ResetAllScore();
    keeperMoveSpeed = KEEPER_MOVE_SPEED;
    PrepareGame(true);
  }));
}

void FootballGame::Describe(Fields& fields) {
  fields("Keeper", Keeper);
  fields("Ball", Ball);
  fields("Board", Board);
  fields("ground", ground);
  fields("border", border);
  fields("inside", inside);
  fields("countdown", countdown);
  fields("bodyCollider", bodyCollider);
  fields("kicker", kicker);
  fields("crowd", crowd);
  fields("kickEffect", kickEffect);
  fields("goalEffect", goalEffect);
}

void FootballGame::OnStart() {
  ca = Camera::Main();
  Keeper->Play(kIdle, Armature::kEndless);
  GameResultPage::Check();
  state = GState::SET;
  CTouchManager::Instance().TouchActions.Add(this, &FootballGame::OnTouched);
  XFrameUtils::DelayCall(*this, kFirstKickDelay, [this] {
    keeperMoveSpeed = KEEPER_MOVE_SPEED;
    PrepareGame(true);
  });
  Ball->HitAction.Add(this, &FootballGame::OnBallHited);
  Ball->HitKeeperAction.Add(this, &FootballGame::OnHitKeeper);
  bodyBone = Keeper->FindBone(kBodyBone);
  ballBody = Ball->GetNode().Require<Body>();
  Keeper->OnComplete.Add(this, &FootballGame::OnAniComplete);
  bodyCollider->SetActive(false);
  isLost = isScored = false;
  round = 1;
}

void FootballGame::OnRemove() {
  KillKeeperTweens();
  ClearTouch();
  if (CTouchManager::Exists()) CTouchManager::Instance().TouchActions.Remove(this, &FootballGame::OnTouched);
}

void FootballGame::PrepareGame(bool ifCountDown) {
  Ball->GetNode().SetPosition(kBallSpot);
  Ball->GetNode().SetLocalScale(Vec3(1, 1, Ball->GetNode().LocalScale().z));
  state = GState::WAIT_TOUCH;
  Ball->DoPrepare();
  // The ground stays off while the ball rises and comes on in OnLateUpdate once it falls. The
  // border waits until the ball has passed kHighBorder.
  ground->SetActive(false);
  border->SetActive(false);
  inside->SetActive(false);
  bodyCollider->SetActive(false);
  Board->OnNormal();
  isLost = isScored = false;
  stillSeconds = 0;
  PlayKicker("hd", Armature::kEndless);
  if (crowd) crowd->Play("idle");
  if (ifCountDown) {
    // The state is already WAIT_TOUCH during the countdown, so it is IsCountingDown that holds off
    // the touches. The keeper's new walk begins from the callback.
    countdown->StartCountdown(0, true, WhileAlive(*this, [this] { StartKeeper(); }));
  } else {
    StartKeeper();
  }
}

void FootballGame::StartKeeper() {
  Node& keeper = Keeper->GetNode();
  keeper.SetPosition(KeeperInitPos);
  KillKeeperTweens();
  // Time is distance over speed: from x 0 at speed 3 the first leg takes 3.66 / 3 = 1.22 seconds,
  // and a full crossing 7.32 / 3 = 2.44. The first leg is shorter, so it can't be part of the
  // endless yoyo and starts that when it ends.
  const float toLeft = std::abs(-KEEPER_MOVE_RANGE - keeper.LocalPosition().x) / keeperMoveSpeed;
  firstTweener = TweenLocalX(keeper, -KEEPER_MOVE_RANGE, toLeft).SetEase(Ease::Linear).OnComplete([this] {
    Node& walker = Keeper->GetNode();
    const float across = std::abs(KEEPER_MOVE_RANGE - walker.LocalPosition().x) / keeperMoveSpeed;
    keeperTweener = TweenLocalX(walker, KEEPER_MOVE_RANGE, across)
                        .SetEase(Ease::Linear)
                        .SetLoops(Tween::kForever, LoopType::Yoyo);
  });
}

void FootballGame::KillKeeperTweens() {
  firstTweener.Kill();
  keeperTweener.Kill();
  firstTweener = keeperTweener = Tween();
}

bool FootballGame::IsCountingDown() const { return countdown->ifCountingDown; }

Vec2 FootballGame::BallPosition() const { return Vec2(Ball->GetNode().Position()); }

Vec2 FootballGame::WorldPoint(const VTouch& touch) const { return ca->ScreenToWorld(Vec2(touch.Position)); }

void FootballGame::OnTouched(const VTouch& touch) {
  if (IsCountingDown() || state != GState::WAIT_TOUCH || touchListener) return;
  const Vec2 offset = WorldPoint(touch) - BallPosition();
  if (glm::dot(offset, offset) >= kGrabRadiusSquared) return;
  touchListener = Create<CTouchListener>(touch.TouchIndex);
  touchListener->MoveAction.Add(this, &FootballGame::OnMove);
  touchListener->ReleaseAction.Add(this, &FootballGame::OnRelease);
  CTouchManager::Instance().AddListener(touch.TouchIndex, touchListener);
}

void FootballGame::OnRelease(const VTouch&) { ClearTouch(); }

void FootballGame::ClearTouch() {
  if (!touchListener) return;
  if (CTouchManager::Exists()) CTouchManager::Instance().RemoveListener(touchListener);
  touchListener.reset();
}

void FootballGame::OnMove(const VTouch& touch) {
  const Vec2 d = WorldPoint(touch) - BallPosition();
  // Measured from the ball's centre, not from where the finger landed, so the kick comes about
  // 1.41 units out. This also keeps d from being zero when it is normalised below.
  if (glm::dot(d, d) <= kFlickSquared) return;
  ClearTouch();
  // A countdown that a restart began meanwhile holds the ball.
  if (state != GState::WAIT_TOUCH || IsCountingDown()) return;
  state = GState::UP;
  // The direction alone counts, not the finger's speed: an offset of (1.2, 1.6) becomes (0.6,
  // 0.8), and then an impulse of (9, 12).
  Ball->DoPush(Normalized(d) * BALL_FORCE);
  Audio().PlaySound(kKick);
  bodyCollider->SetActive(true);
  Keeper->Play(std::string(kDive) + std::to_string(Random().Range(1, 4)), 1);
  Keeper->SetTimeScale(kDiveTimeScale);
  KillKeeperTweens();
  PlayKicker("kick", 1);
  if (kickEffect) kickEffect->Play();
}

void FootballGame::OnLateUpdate() {
  if (IsCountingDown()) return;
  Node& ball = Ball->GetNode();
  const Vec2 velocity = ballBody->Velocity();
  if (state == GState::UP) {
    if (ball.Position().y > kHighBorder && !border->IsActive()) border->SetActive(true);
    // At an upward speed of 13 or more the scale is 1, at 6.5 it is 0.95, and at the apex 0.9, so
    // the ball shrinks as it slows.
    const float scale = Lerp(1.0f, kApexScale, Clamp01(1 - velocity.y / kRisingSpeedForScale));
    ball.SetLocalScale(Vec3(scale, scale, ball.LocalScale().z));
    // A ball that the keeper stopped stays in UP: it doesn't get the ground and the net to fall
    // on, and its kick ends when it rests or leaves the view.
    if (!isLost && velocity.y < 0) {
      state = GState::DOWN;
      bodyCollider->SetActive(false);
      // The keeper stands at z 70 and the ball starts at 60, so 71 puts it behind him. With
      // bodyCollider off as well, a falling ball can't be saved any more.
      ball.SetPosition(Vec3(Vec2(ball.Position()), kBehindKeeperZ));
      ground->SetActive(true);
      inside->SetActive(true);
    }
  }
  if (state == GState::DOWN) {
    // Each frame closes a share of the gap equal to the frame's seconds: with 0.02, a scale of 0.9
    // goes to 0.892.
    const float scale = Lerp(ball.LocalScale().x, kNetScale, Clamp01(Time().Delta()));
    ball.SetLocalScale(Vec3(scale, scale, ball.LocalScale().z));
  }
  FollowKeeperBody();
  if (state != GState::UP && state != GState::DOWN) return;

  // The edges of what the camera shows, which on a narrow screen reach further than the design's.
  const Rect view = ca->WorldView();
  const Vec2 at = BallPosition();
  if (at.x > view.max.x || at.x < view.min.x || at.y < view.min.y) {
    Book(!isScored);
    return;
  }
  const bool still = glm::dot(velocity, velocity) < kStillSquared;
  if (!isScored && !isLost) {
    // One faster frame starts the count again. When it reaches the limit, the test below books the
    // miss in the same frame.
    stillSeconds = still ? stillSeconds + Time().Delta() : 0;
    if (stillSeconds >= kUndecidedRestSeconds) isLost = true;
  }
  if ((isScored || isLost) && still) Book(!isScored);
}

// Runs while the collider is off too, so that it is already on the bone when a flick switches it
// on.
void FootballGame::FollowKeeperBody() {
  if (!bodyBone) return;
  const Vec3 at = bodyBone.WorldPosition();
  bodyCollider->SetXY(Vec2(at));
  bodyCollider->SetRotation(Keeper->GetNode().Rotation() + bodyBone.Rotation());
}

void FootballGame::Book(bool missed) {
  if (state == GState::END) return;
  // The score is written first because CheckComplete moves round on; the board counts kicks from
  // 0. The END that CheckComplete sets keeps later frames from booking the same kick twice.
  Board->SetScore(round - 1, missed);
  CheckComplete();
}

void FootballGame::OnHitKeeper() {
  // A falling ball has already passed the keeper, and a goal stays a goal, so late contacts change
  // nothing.
  if (isScored || state == GState::DOWN) return;
  isLost = true;
}

void FootballGame::OnBallHited(bool net) {
  // The first outcome holds: a ball that drops from the net to the ground remains a goal.
  if (isScored || isLost) return;
  if (!net) {
    isLost = true;
    return;
  }
  bodyCollider->SetActive(false);
  isScored = true;
  Board->OnScore();
  Keeper->Play(kLetIn, 1);
  Audio().PlaySound(kGoal);
  PlayKicker("cheer", Armature::kEndless);
  if (crowd) crowd->Play("cheer");
  if (goalEffect) {
    goalEffect->GetNode().SetXY(BallPosition());
    goalEffect->Play();
  }
  Log("goal in kick {}", round);
}

void FootballGame::OnAniComplete(const std::string& animation) {
  if (animation.starts_with(kDive)) {
    // A dive plays in two halves: "shou2" is followed by "shou2_1", and that by the idle. The
    // underscore tells them apart, so the name of a first half mustn't contain one.
    if (animation.find('_') == std::string::npos) {
      Keeper->Play(animation + "_1", 1);
    } else {
      Keeper->Play(kIdle, Armature::kEndless);
      bodyCollider->SetActive(false);
    }
    return;
  }
  Keeper->Play(kIdle, Armature::kEndless);
}

void FootballGame::CheckComplete() {
  if (state == GState::END) return;
  state = GState::END;
  if (isScored) {
    // Felt when StartKeeper next builds its tweens: four goals in four kicks make 3 + 4 = 7 for
    // the fifth.
    keeperMoveSpeed += KEEPER_ACCELERATE_DELTA;
  } else {
    Board->OnFail();
    Keeper->Play(kSaved, 1);
    Audio().PlaySound(kMiss);
    PlayKicker("sad", Armature::kEndless);
  }
  ++round;
  Log("kick {} of {} is next", round, kKicks);
  if (round <= kKicks) {
    XFrameUtils::DelayCall(*this, kNextKickDelay, [this] { PrepareGame(false); });
  } else {
    GameResultPage::Instance()->ShowResult(this, Board->realScore, Player().BestOf(GameId()),
                                           Board->GetRankByScore());
  }
}

void FootballGame::PlayKicker(std::string_view animation, int count) {
  if (kicker) kicker->Play(animation, count);
}

}  // namespace kiru
