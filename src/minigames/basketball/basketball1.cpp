/*
 * Takes the ball through its throws with touchPhase as the state machine: Began notes where the
 * swipe starts, Moved waits for it to climb, Ended throws and Canceled follows the rise. A throw
 * then ends either in a fade after the first floor bounce or in a wait after leaving the view, and
 * both lead to GameReset. That books the result held in isGoal, puts the ball back and allows the
 * next throw or shows the result page. ifCanThrow is off in between, so a ball in flight takes no
 * new swipe.
 */
#include "minigames/basketball/basketball1.h"

#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/armature.h"
#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/visibility_notifier.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "framework/audio/audio_module.h"
#include "framework/save/player_manager.h"
#include "framework/time/x_frame_utils.h"
#include "framework/util/my_tools.h"
#include "framework/util/while_alive.h"
#include "minigames/frame/game_ids.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/result/game_result_page.h"
#include "minigames/widgets/baseball_score_board.h"
#include "minigames/widgets/game_start_count_down.h"

namespace kiru {
namespace {

constexpr Vec3 kBallStart{0.3011436f, -2.415647f, -1};
constexpr float kRiseToThrow = 2;       // World units that a swipe must climb before the ball goes.
constexpr float kSmallestScale = 0.6f;  // At the top of the flight: the ball is far away, by the hoop.
constexpr float kBehindTheRimZ = 1;
constexpr float kFadeSeconds = 1.5f;
constexpr float kNormalFaceAfter = 1;
constexpr float kCountdownAfter = 0.02f;
constexpr float kCheerAfterNet = 0.2f;
constexpr int kChildSkin = 0;
constexpr std::string_view kGroundName = "Ground";

constexpr SoundId kNetSound{24001};
constexpr SoundId kGoalSound{22002};
constexpr SoundId kMissSound{22004};

}  // namespace

int Basketball1::GameId() const { return MiniGameId::kBasketball; }

void Basketball1::Describe(Fields& fields) {
  fields("scoreboard", scoreboard);
  fields("countDown", countDown);
  fields("back", back);
  fields("athlete", athlete);
  fields("crowd", crowd);
  fields("goalEffect", goalEffect);
  fields("hint", hint);
}

void Basketball1::OnStart() {
  rigidbody2d = GetNode().Require<Body>();
  collider2d = GetNode().Require<CircleCollider>();
  sr = GetNode().Require<SpriteRenderer>();
  collider2d->triggerEntered.Add(this, &Basketball1::OnTriggerEntered);
  collider2d->collided.Add(this, &Basketball1::OnCollided);
  GetNode().GetOrAdd<VisibilityNotifier>()->becameInvisible.Add(this, &Basketball1::OnBecameInvisible);
  GameReset(true);
  back->onClick.Add(this, &Basketball1::OnClickHandle);
  GameResultPage::Check();
}

// Books the last throw, if round is above 0, before isGoal is cleared. It also clears the
// out-of-view flag and kills the fade, so whichever of the two endings comes first cancels the
// other and the throw is booked once.
void Basketball1::GameReset(bool ifCountDown) {
  // Once the child has asked to leave, a throw that is still in the air is no longer booked.
  if (ifLeaving) return;
  Log("basketball: reset after throw {}", round);
  if (round > 0) {
    ShowMood(isGoal);
    if (isGoal) {
      scoreboard->OnScore();
    } else {
      scoreboard->OnFail();
      Audio().PlaySound(kMissSound);
    }
    XFrameUtils::DelayCall(*this, Seconds{kNormalFaceAfter}, [this] {
      scoreboard->OnNormal();
      CalmDown();
    });
    scoreboard->SetScore(round - 1, !isGoal);
  }

  collider2d->SetEnabled(false);
  rigidbody2d->SetSimulated(false);
  touchPhase = TouchPhase::Stationary;
  rigidbody2d->SetVelocity({0, 0});
  GetNode().SetLocalPosition(kBallStart);
  fallFade.Kill();
  // Emptied as well as killed, since OnCollided and OnBecameInvisible take a set fallFade to mean
  // that the throw is already ending.
  fallFade = {};
  sr->SetColor(Color{});
  GetNode().SetLocalScale(1);
  isGoal = false;
  ifOutOfBorder = false;
  ifCanThrow = true;

  if (scoreboard->round >= BaseballScoreBoard::MAX_SCORE_NUM) {
    // No sixth ball behind the page, not even for a reward dragged upwards.
    ifCanThrow = false;
    ifShowingResult = true;
    GameResultPage::Instance()->ShowResult(this, scoreboard->realScore, Player().BestOf(GameId()),
                                           scoreboard->GetRankByScore(), kChildSkin);
  } else if (ifCountDown) {
    XFrameUtils::DelayCall(*this, Seconds{kCountdownAfter}, [this] { countDown->StartCountdown(0, false); });
  }
}

void Basketball1::OnLateUpdate() {
  if (hint) {
    hint->SetActive(ifCanThrow && touchPhase == TouchPhase::Stationary && !countDown->ifCountingDown &&
                    !ifShowingResult && !ifLeaving);
  }
  // Input is not read during the countdown, so a press made then is lost and the swipe must start
  // anew.
  if (countDown->ifCountingDown) return;
  const Input& input = Global<Input>();
  if (ifCanThrow) {
    if (input.PointerWentDown()) {
      touchPhase = TouchPhase::Began;
    } else if (input.PointerWentUp() && touchPhase == TouchPhase::Moved) {
      touchPhase = TouchPhase::Stationary;  // It did not climb far enough to be a throw.
    }
  }
  if (ifOutOfBorder) {
    if (Time().RealNow() - startTimer < END_WAIT_DURATION) return;
    GameReset(false);
    // GameReset returns at once while leaving, so the flag is cleared here too, or the reset would
    // be tried again on every later frame.
    ifOutOfBorder = false;
  }

  switch (touchPhase) {
    case TouchPhase::Began:
      startMousePos = MyTools::TouchPosWithWorld();
      touchPhase = TouchPhase::Moved;
      break;
    case TouchPhase::Moved:
      currentMousePos = MyTools::TouchPosWithWorld();
      // The throw is decided as soon as the finger has climbed 2 units, without waiting for its
      // release.
      if (currentMousePos.y - startMousePos.y > kRiseToThrow) {
        rigidbody2d->SetSimulated(true);
        touchPhase = TouchPhase::Ended;
      }
      break;
    case TouchPhase::Ended:
      Throw();
      break;
    case TouchPhase::Canceled: {
      const float rise = rigidbody2d->Velocity().y;
      // The scale follows the upward speed that is left: 13 gives 1, 6.5 gives 0.8 and 0 gives
      // 0.6. The clamp holds it in that range.
      GetNode().SetLocalScale(Lerp(1.0f, kSmallestScale, Clamp01(1 - rise / FORCE)));
      if (rise <= 0) {
        // The collider stays off while the ball rises, so the ball passes the hoop from below
        // without setting off its trigger.
        collider2d->SetEnabled(true);
        touchPhase = TouchPhase::Stationary;
      }
      break;
    }
    case TouchPhase::Stationary:
      break;
  }
}

// Only the slant of the swipe counts, not its length, because y is always set to 1. A swipe of (1,
// 3) becomes (0.32, 1) and an impulse of about (4.1, 13); one of (0.5, 2.5) has an x of about 0.2,
// below the threshold, and goes straight up.
void Basketball1::Throw() {
  vector = Normalized(currentMousePos - startMousePos);
  vector.y = 1;
  round += 1;
  if (std::abs(vector.x) < GOAL_THRESHOLD) vector.x = 0;
  rigidbody2d->AddImpulse(FORCE * vector);
  touchPhase = TouchPhase::Canceled;
  ifCanThrow = false;
  if (athlete) athlete->Play("throw", 1);
  Log("basketball: swipe from ({}, {}) to ({}, {}), thrown along ({}, {})", startMousePos.x, startMousePos.y,
      currentMousePos.x, currentMousePos.y, vector.x, vector.y);
}

void Basketball1::OnTriggerEntered(Ref<Collider>) {
  if (isGoal) return;
  const Vec3 at = GetNode().Position();
  GetNode().SetPosition({at.x, at.y, kBehindTheRimZ});
  isGoal = true;
  if (goalEffect) {
    // Switched off first, as turning on a node that is already active would not show the effect
    // afresh.
    goalEffect->SetActive(false);
    goalEffect->SetActive(true);
  }
  Audio().PlaySound(kNetSound);
  XFrameUtils::DelayCall(*this, Seconds{kCheerAfterNet}, [] { Audio().PlaySound(kGoalSound); });
}

void Basketball1::OnCollided(Ref<Collider> other) {
  // The first bounce on the floor ends the throw; the later ones are only bounces.
  if (fallFade || other->GetNode().Name().find(kGroundName) == std::string::npos) return;
  fallFade = TweenAlpha(sr, 0, kFadeSeconds).OnComplete(WhileAlive(*this, [this] { GameReset(false); }));
}

// Leaving the view matters only in a throw that nothing else is ending: not while the ball waits,
// behind the result page or during the fade. It starts the wait that OnLateUpdate checks.
void Basketball1::OnBecameInvisible() {
  const bool inFlight = !ifCanThrow && round > 0 && !ifShowingResult && !fallFade;
  if (!inFlight) return;
  ifOutOfBorder = true;
  startTimer = Time().RealNow();
}

void Basketball1::OnClickHandle() { Leave(); }
void Basketball1::DoBack() { Leave(); }

void Basketball1::Leave() {
  ifLeaving = true;
  ifCanThrow = false;
  fallFade.Kill();
  MiniGameManager::Instance().ExitMiniGame();
}

void Basketball1::DoRestart() {
  MiniGameManager::Instance().ShowResetHandle(WhileAlive(*this, [this] {
    // ifLeaving must be cleared before GameReset, which would otherwise return at once, and round
    // must be 0, or the old throw would be booked again. With round at 0 that reset shows no mood,
    // so CalmDown clears the old one.
    ifLeaving = false;
    ifShowingResult = false;
    scoreboard->ResetAllScore();
    scoreboard->ResetView();
    round = 0;
    GameReset(true);
    CalmDown();
  }));
}

// The athlete's mood loops until CalmDown; the crowd reacts only to a goal.
void Basketball1::ShowMood(bool goal) {
  if (athlete) athlete->Play(goal ? "cheer" : "sad", Armature::kEndless);
  if (crowd && goal) crowd->Play("cheer");
}

void Basketball1::CalmDown() {
  if (athlete) athlete->Play("idle", Armature::kEndless);
  if (crowd) crowd->Play("idle");
}

}  // namespace kiru
