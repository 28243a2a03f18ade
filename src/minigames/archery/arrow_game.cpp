/*
 * Runs an archery game as a state machine stepped by OnUpdate. A touch in WAIT draws the arrow and
 * starts the cameras panning, lifting the finger lets it fly, and FlyArrow or MoveTarget then
 * books the outcome through ShotOver. After a pause NextRound lets the rest of the pan run out if
 * the shot hit, or sets up the next shot if it missed; the last shot leads to the result page
 * instead. Moving, state and missed together tell where a shot stands.
 */
#include "minigames/archery/arrow_game.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/armature.h"
#include "engine/anim/particles.h"
#include "engine/anim/tween.h"
#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "framework/audio/audio_module.h"
#include "framework/save/player_manager.h"
#include "framework/time/x_frame_utils.h"
#include "framework/touch/c_touch_manager.h"
#include "framework/util/while_alive.h"
#include "minigames/archery/arrow_scoreboard.h"
#include "minigames/frame/game_ids.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/result/game_result_page.h"
#include "minigames/widgets/game_start_count_down.h"
#include "platform/device.h"

namespace kiru {
namespace {

constexpr SoundId kMusic{29001};
constexpr SoundId kMiss{221004};
constexpr float kMusicVolume = 0.7f;
constexpr const char* kDifficultyKey = "minigameArrowDifficulty";
constexpr float kDrawSeconds = 0.3f;
constexpr float kDrawDepth = 2;        // how far the drawn arrow sinks
constexpr float kTargetHeight = 0.5f;  // where the arrow meets the target
constexpr float kBookSeconds = 2;      // between a booked shot and the next
constexpr float kResetDelay = 0.1f;
// The back and middle pictures repeat every so many units; the cameras jump back by whole repeats.
constexpr float kBackRepeat = 5.95f, kBackShift = 35;
constexpr float kMiddleRepeat = 7.92f, kMiddleShift = 33;
constexpr Shake kHitShake{.strength = 90, .vibrato = 10, .randomness = 20, .fadeOut = false};

void SetCameraX(Camera& camera, float x) {
  Node& node = camera.GetNode();
  node.SetPosition({x, node.Position().y, node.Position().z});
}

float CameraX(const Camera& camera) { return camera.GetNode().Position().x; }

}  // namespace

// The bounds rise, so the first one beyond the distance decides: 0.4 passes 0.14, 0.24 and 0.37,
// stops at 0.5 with i = 3 and gives 7. A distance equal to a bound falls to the next ring, and a
// hit from 1.3 up to kHitDistance gives 0.
int ArrowGame::PointsAt(float distance) {
  for (size_t i = 0; i < kRingBounds.size(); ++i) {
    if (kRingBounds[i] > distance) return 10 - static_cast<int>(i);
  }
  return 0;
}

int ArrowGame::RankOf(int total) {
  if (total > 30) return 1;
  if (total > 10) return 2;
  if (total < 2) return GameResultPage::kNoMedalRank;
  return 3;
}

int ArrowGame::GameId() const { return MiniGameId::kArchery; }

void ArrowGame::Describe(Fields& fields) {
  fields("BackCam", BackCam);
  fields("MiddleCam", MiddleCam);
  fields("FrontCam", FrontCam);
  fields("Speed", Speed);
  fields("BackSpeedMulti", BackSpeedMulti);
  fields("MiddleSpeedMulti", MiddleSpeedMulti);
  fields("Arrow", Arrow);
  fields("ShootArrow", ShootArrow);
  fields("ArrowSpeed", ArrowSpeed);
  fields("TargetView", TargetView);
  fields("Scoreboard", Scoreboard);
  fields("countdown", countdown);
  fields("plants", plants);
  fields("cheerers", cheerers);
  fields("hitEff", hitEff);
  fields("hint", hint);
}

void ArrowGame::OnStart() {
  Audio().PlayBgm(kMusic, kMusicVolume);
  cam = Camera::Main();
  GameResultPage::Check();

  screenW = 19.2f;
  // Each layer starts left of zero in proportion to its own speed, so on the first shot all three
  // pass x = 0 together.
  SetCameraX(*FrontCam, -screenW);
  SetCameraX(*MiddleCam, -screenW * MiddleSpeedMulti);
  SetCameraX(*BackCam, -screenW * BackSpeedMulti);

  state = ArrowState::WAIT;
  ShootArrow->SetActive(false);
  arrowOriginY = Arrow->Position().y;
  arrowTargetY = arrowOriginY - kDrawDepth;
  arrowDistance = 0.3f - arrowTargetY;
  shotCount = 1;
  Moving = false;
  missed = false;

  for (size_t i = 0; i < plants.size(); ++i)
    plants[i]->SetXY({-1.5f * screenW + i * screenW, plants[i]->Position().y});

  levelDifficulty = Global<Device>().Preference(kDifficultyKey, 1);
  moveSpeed = levelDifficulty * Speed;

  CTouchManager::Instance().TouchActions.Add(this, &ArrowGame::OnTouched);
  listening_ = true;
  countdown->StartCountdown(1, false);
}

void ArrowGame::OnRemove() {
  ClearTouch();
  if (listening_ && CTouchManager::Exists())
    CTouchManager::Instance().TouchActions.Remove(this, &ArrowGame::OnTouched);
}

void ArrowGame::DoBack() {
  Log("archery: back to the venue");
  ClearTouch();
  state = ArrowState::NOTSTART;
  if (CTouchManager::Exists()) CTouchManager::Instance().TouchActions.Remove(this, &ArrowGame::OnTouched);
  listening_ = false;
  MiniGameManager::Instance().ExitMiniGame();
}

void ArrowGame::DoRestart() {
  MiniGameManager::Instance().ShowResetHandle(WhileAlive(*this, [this] { Restart(); }));
}

// --- Touch

void ArrowGame::OnTouched(const VTouch& touch) {
  // One finger at a time, and only while the arrow waits: a touch during a draw, a flight or the
  // pause after a shot is ignored.
  if (countdown->ifCountingDown || state != ArrowState::WAIT || touchListener) return;
  touchListener = Create<CTouchListener>(touch.TouchIndex);
  touchListener->ReleaseAction.Add(this, &ArrowGame::OnRelease);
  CTouchManager::Instance().AddListener(touch.TouchIndex, touchListener);
  state = ArrowState::HOLD;
  // A quick child may draw while the arrow still rises for this shot: the draw takes over from the rise.
  KillTweens(Arrow);
  TweenY(Arrow, arrowTargetY, kDrawSeconds);
  Moving = true;
}

void ArrowGame::OnRelease(const VTouch&) { Loose(); }

// The arrow jumps to its drawn height and flies.
void ArrowGame::Loose() {
  state = ArrowState::SHOOT;
  // Finishes the draw at once, so even a very short hold starts its flight from arrowTargetY.
  CompleteTweens(Arrow);
  ClearTouch();
}

void ArrowGame::ClearTouch() {
  if (!touchListener) return;
  if (CTouchManager::Exists()) CTouchManager::Instance().RemoveListener(touchListener);
  touchListener.reset();
}

// --- Every frame

void ArrowGame::OnUpdate() {
  if (hint) hint->SetActive(state == ArrowState::WAIT && !countdown->ifCountingDown);
  if (countdown->ifCountingDown) return;
  const float delta = Time().Delta();
  // The arrow goes first: a hit clears Moving and so stops the target before it takes this frame's
  // step.
  if (state == ArrowState::SHOOT) FlyArrow(delta);
  if (Moving) MoveTarget(delta);
}

void ArrowGame::FlyArrow(float delta) {
  float y = Arrow->Position().y + delta * ArrowSpeed;
  float scale = (0.33f - y) / arrowDistance * 0.8f + 0.2f;
  if (y > kTargetHeight) {
    y = kTargetHeight;
    // The target is placed in the front camera's world and the arrow in the main camera's, so
    // their x values can be compared only after going through the screen.
    const Vec2 seen = FrontCam->WorldToScreen(Vec2(TargetView->Position()));
    const float targetX = cam->ScreenToWorld(seen).x;
    const float d = std::abs(targetX - Arrow->Position().x);
    if (d < kHitDistance) {
      Audio().PlaySound(SoundId{Random().Pick(GoalAudioIds)});
      Moving = false;
      // The scale was taken from y before the clamp, and y can overshoot by most of a step, 0.8
      // units at speed 48 and 60 frames a second; the floor keeps the stuck arrow from shrinking
      // away.
      scale = std::max(scale, ON_HIT_ARROW_MIN_SCALE);
      ShotOver(d);
      TweenShakeRotation(Arrow, 0.5f, kHitShake);
    } else {
      Audio().PlaySound(kMiss);
      Arrow->SetActive(false);
      // While the target still travels the miss is not booked yet: NOTSTART leaves that to
      // MoveTarget at the end of the pan. If the pan is already over, MoveTarget no longer runs,
      // so the miss is booked here.
      if (Moving) {
        state = ArrowState::NOTSTART;
      } else {
        ShotOver(-1);
      }
    }
  }
  Arrow->SetXY({Arrow->Position().x, y});
  Arrow->SetLocalScale({scale, scale, Arrow->LocalScale().z});
}

void ArrowGame::MoveTarget(float delta) {
  const float step = moveSpeed * delta;
  SetCameraX(*FrontCam, CameraX(*FrontCam) + step);
  SetCameraX(*BackCam, CameraX(*BackCam) + step * BackSpeedMulti);
  SetCameraX(*MiddleCam, CameraX(*MiddleCam) + step * MiddleSpeedMulti);
  if (CameraX(*FrontCam) < screenW) return;

  Moving = false;
  // The pan is over. NOTSTART is a miss waiting to be booked. RoundComplete is the rest of a pan
  // after a hit, and setting missed makes NextRound do its full reset. HOLD looses the arrow of a
  // child who has not let go. In SHOOT the arrow is still flying, and FlyArrow books the outcome.
  switch (state) {
    case ArrowState::NOTSTART:
      ShotOver(-1);
      break;
    case ArrowState::RoundComplete:
      missed = true;
      NextRound();
      break;
    case ArrowState::HOLD:
      Loose();
      break;
    default:
      break;
  }
}

// --- Shots

void ArrowGame::ShotOver(float distance) {
  if (distance >= 0) {
    const int points = PointsAt(distance);
    totalScore += points;
    Scoreboard->SetData(shotCount, points);
    SetMood(points > 0);
    if (hitEff) hitEff->Require<Particles>()->Play();
  } else {
    missed = true;
    Scoreboard->SetData(shotCount, -1);
    SetMood(false);
  }
  state = ArrowState::RoundComplete;
  // Read before the count goes up, so that shot 6 ends the game; NextRound relies on shotCount
  // already naming the coming shot.
  const bool last = shotCount >= kShots;
  ++shotCount;
  XFrameUtils::DelayCall(*this, Seconds{kBookSeconds}, [this, last] {
    if (last) {
      ShowResult();
    } else {
      NextRound();
    }
  });
}

void ArrowGame::NextRound() {
  // A hit stopped the target midway, so the pan first runs to its end; MoveTarget then comes back
  // here with missed set.
  if (!missed) {
    Arrow->SetActive(false);
    Moving = true;
    return;
  }
  missed = false;
  KillTweens(Arrow);
  Arrow->SetLocalEuler({});
  Arrow->SetXY({Arrow->Position().x, arrowTargetY});
  Arrow->SetLocalScale({1, 1, Arrow->LocalScale().z});
  Arrow->SetActive(true);
  TweenY(Arrow, arrowOriginY, kDrawSeconds);
  state = ArrowState::WAIT;
  SetCameraX(*FrontCam, CameraX(*FrontCam) - 2 * screenW);
  const float half = screenW / 2;
  // fmod takes off whole repeats only, so the picture looks the same after the jump: from 5.76 the
  // sum is 31.16, five repeats of 5.95 leave 1.41, and the camera lands on -23.99, which is 29.75
  // further left.
  SetCameraX(*BackCam, std::fmod(CameraX(*BackCam) - half + kBackShift, kBackRepeat) + half - kBackShift);
  SetCameraX(*MiddleCam,
             std::fmod(CameraX(*MiddleCam) - half + kMiddleShift, kMiddleRepeat) + half - kMiddleShift);
  // Shot 3 has index 2, so a Speed of 3 at difficulty 1 becomes 3.03.
  moveSpeed = Speed * levelDifficulty * degreeOfDifficulty[std::clamp(shotCount - 1, 0, kShots - 1)];
  for (const Ref<Armature>& fan : cheerers) fan->Play("idle");
}

void ArrowGame::ShowResult() {
  GameResultPage::Instance()->ShowResult(this, totalScore, Player().BestOf(GameId()), RankOf(totalScore));
}

void ArrowGame::Restart() {
  missed = false;
  shotCount = 1;
  totalScore = 0;
  Scoreboard->ResetUI();
  levelDifficulty = 1;
  XFrameUtils::DelayCall(*this, Seconds{kResetDelay}, [this] { StartRoutine(*this, ResetRoutine()); });
}

Routine ArrowGame::ResetRoutine() {
  // Restart cleared missed, so after a finished game this call only sets the pan going. WAIT comes
  // once MoveTarget has called NextRound again, and the countdown is held back until then.
  NextRound();
  while (state != ArrowState::WAIT) co_await NextFrame{};
  countdown->StartCountdown(0, false);
}

void ArrowGame::SetMood(bool happy) {
  for (const Ref<Armature>& fan : cheerers) fan->Play(happy ? "cheer" : "sad");
}

}  // namespace kiru
