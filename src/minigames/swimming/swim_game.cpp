#include "minigames/swimming/swim_game.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/assets/fields.h"
#include "engine/assets/sprite.h"
#include "engine/ui/text.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "framework/audio/audio_module.h"
#include "framework/time/x_frame_utils.h"
#include "minigames/result/game_result_page.h"
#include "minigames/widgets/game_start_count_down.h"
#include "minigames/swimming/swim_player.h"
#include "minigames/widgets/time_board.h"

namespace kiru {
namespace {

// Half the view's height, as the scene's cameras are authored.
constexpr float kViewHalfHeight = 5.4f;
constexpr float kWaterAfter = 0.7f;
constexpr float kEffectReplayAfter = 1;
constexpr SoundId kWaterLoop{224001};

void SetX(Node& node, float x) {
  const Vec3 at = node.Position();
  node.SetPosition({x, at.y, at.z});
}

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

  const float halfWidth = kViewHalfHeight * Screen().Aspect();
  rightX = kPoolRight - halfWidth;
  leftX = halfWidth + kPoolLeft;
  SetX(cam->GetNode(), leftX);
  SetX(gameCam->GetNode(), leftX);
  SetX(*panel, leftX);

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
  XFrameUtils::DelayCall(*this, Seconds{kWaterAfter}, [this] {
    StopLoop(waterClip);
    waterClip = Audio().PlaySound(kWaterLoop, EAudioFinHandleType::Circulate);
    timeBoard->GetNode().SetActive(true);
  });
  for (const Ref<Racer>& swimmer : players) swimmer->StartGame(swimmer == currentPlayer);
  timeBoard->StartTick();
  state = GState::START;
}

void SwimGame::OnPlayerMove() {
  const float x = currentPlayer->GetNode().Position().x;
  Node& camera = gameCam->GetNode();
  if (camera.Position().x < rightX && camera.Position().x < x) SetX(camera, x);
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

void SwimGame::ResetScene() {
  timeBoard->GetNode().SetActive(false);
  StopLoop(waterClip);
  effect->SetActive(false);
  SetX(cam->GetNode(), leftX);
  SetX(gameCam->GetNode(), leftX);
}

void SwimGame::OnRemove() {
  RaceGame::OnRemove();
  StopLoop(waterClip);
}

}  // namespace kiru
