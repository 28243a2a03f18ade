/*
 * Runs the pool race from camera placement to the result page. OnStart computes leftX and rightX
 * from the screen's aspect and collects the swimmers, so it has to come before the camera follow
 * and the reset, which reuse both. RaceStart sends the swimmers off, and the child's one reports
 * its movement back through OnMove to pull gameCam along. The water loop in waterClip is started
 * late and stopped at the result, the reset and the removal.
 */
#include "minigames/swimming/swim_game.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/assets/fields.h"
#include "engine/assets/sprite.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_module.h"
#include "framework/display/cs_transform.h"
#include "framework/time/x_frame_utils.h"
#include "minigames/result/game_result_page.h"
#include "minigames/swimming/swim_player.h"
#include "minigames/widgets/game_start_count_down.h"
#include "minigames/widgets/time_board.h"

namespace kiru {
namespace {

// Half the view's height, as the scene's cameras are authored.
constexpr float kViewHalfHeight = 5.4f;
constexpr float kWaterAfter = 0.7f;
constexpr float kEffectReplayAfter = 1;
constexpr SoundId kWaterLoop{224001};
constexpr SoundId kGo{11012};

// The text countdown's steps.
constexpr float kCountStepSeconds = 1;
constexpr float kCountFromScale = 2;
constexpr float kCountToScale = 5;
constexpr float kCountFadedAlpha = 0.1f;
constexpr float kWaterAfterGo = 1.5f;

}  // namespace

void SwimGame::Describe(Fields& fields) {
  DescribeRace(fields);
  fields("effect", effect);
  fields("PlayerPanel", panel);
  fields("Spots", spots);
  fields("gameCam", gameCam);
  fields("countDownComp", countdownComp);
}

void SwimGame::OnStart() {
  GameResultPage::Check();
  timeBoard->GetNode().SetActive(false);
  cam = Camera::Main();

  // The limits keep the view inside the pool. At 16:9 half the width is 5.4 * 16 / 9 = 9.6, so
  // leftX is 0 and rightX is 32.4.
  const float halfWidth = kViewHalfHeight * Screen().Aspect();
  rightX = kPoolRight - halfWidth;
  leftX = halfWidth + kPoolLeft;
  CSTransform::SetX(&cam->GetNode(), leftX);
  CSTransform::SetX(&gameCam->GetNode(), leftX);
  CSTransform::SetX(panel, leftX);

  // Child 0 of the panel is no swimmer, so lane i is child i + 1. All lanes are subscribed, though
  // a swimmer raises OnMove only while it is the child's.
  for (int i = 0; i < kLanes; ++i) {
    const Ref<Racer> swimmer = panel->Child(i + 1)->Require<SwimPlayer>();
    swimmer->OnMove.Add(this, &SwimGame::OnPlayerMove);
    players.push_back(swimmer);
  }
  // The rows are named by place on the board, "4" at the top for lane 0.
  const int rows = results->ChildCount();
  for (int i = 0; i < rows; ++i) res.emplace_back(results->Require(std::to_string(rows - i)), *this);
  SetUpRace();
}

void SwimGame::RaceStart() {
  CheerOnTheStart();
  XFrameUtils::DelayCall(*this, Seconds{kWaterAfter}, [this] { StartWater(); });
  for (const Ref<Racer>& swimmer : players) swimmer->StartGame(swimmer == currentPlayer);
  timeBoard->StartTick();
  state = GameState::START;
}

void SwimGame::StartWater() {
  // Ends an earlier loop before its handle is overwritten, since nothing here could stop it
  // afterwards.
  StopLoop(waterClip);
  waterClip = Audio().PlaySound(kWaterLoop, EAudioFinHandleType::Circulate);
  timeBoard->GetNode().SetActive(true);
}

void SwimGame::StartCountDown() {
  // Two countdowns at once would both decrement the shared count.
  countRoutine_.Stop();
  countRoutine_ = StartRoutine(*this, CountDownRoutine());
}

Routine SwimGame::CountDownRoutine() {
  Node& text = CountDown->GetNode();
  text.SetActive(true);
  // With count at 3 this makes four one-second steps, so the swimmers leave after four seconds.
  // The water is timed from "GO" and follows half a second after they leave.
  for (; count >= 0; --count) {
    CountDown->SetText(count == 0 ? "GO" : std::to_string(count));
    if (count == 0) {
      Audio().PlaySound(kGo);
      CheerOnTheStart();
      XFrameUtils::DelayCall(*this, Seconds{kWaterAfterGo}, [this] { StartWater(); });
    }
    // The previous step's tweens left the text large and faded, so each number starts again from
    // full alpha and the small scale.
    text.SetLocalScale(kCountFromScale);
    CountDown->SetColor(Color(1));
    TweenScale(&text, kCountToScale, kCountStepSeconds);
    TweenAlpha(CountDown, kCountFadedAlpha, kCountStepSeconds);
    co_await Seconds{kCountStepSeconds};
  }
  text.SetActive(false);
  for (const Ref<Racer>& swimmer : players) swimmer->StartGame(swimmer == currentPlayer);
  timeBoard->StartTick();
  state = GameState::START;
}

void SwimGame::OnPlayerMove() {
  const float x = currentPlayer->GetNode().Position().x;
  Node& camera = gameCam->GetNode();
  // The camera only moves forward: it waits while the swimmer is still behind it, and stops
  // following once it has reached rightX.
  if (camera.Position().x < rightX && camera.Position().x < x) CSTransform::SetX(&camera, x);
}

Routine SwimGame::WaitForResult(float time) {
  StopLoop(waterClip);
  effect->SetActive(true);
  co_await Seconds{kEffectReplayAfter};
  effect->SetActive(false);
  effect->SetActive(true);
  co_await Seconds{time};
  Log("rank {}", rank);
  ShowResult();
}

// gameCam has to be put back here because OnPlayerMove never moves it backwards.
void SwimGame::ResetScene() {
  timeBoard->GetNode().SetActive(false);
  StopLoop(waterClip);
  effect->SetActive(false);
  CSTransform::SetX(&cam->GetNode(), leftX);
  CSTransform::SetX(&gameCam->GetNode(), leftX);
}

void SwimGame::OnRemove() {
  RaceGame::OnRemove();
  StopLoop(waterClip);
}

}  // namespace kiru
