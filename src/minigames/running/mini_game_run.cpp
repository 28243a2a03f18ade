/*
 * Handles the cameras and the finish effects of a race whose common part is in RaceGame. OnStart
 * derives the camera range from the screen and listens to the runners, RaceStart sets them off,
 * and each move of the child's runner scrolls the three layer cameras. The main camera is only
 * placed at the start here; RunPlayer moves it on.
 */
#include "minigames/running/mini_game_run.h"

#include "engine/anim/animator.h"
#include "engine/assets/fields.h"
#include "engine/assets/sprite.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "framework/display/cs_transform.h"
#include "framework/time/x_frame_utils.h"
#include "framework/util/while_alive.h"
#include "minigames/frame/kiru_utils.h"
#include "minigames/result/game_result_page.h"
#include "minigames/running/run_player.h"
#include "minigames/widgets/game_start_count_down.h"
#include "minigames/widgets/time_board.h"

namespace kiru {
namespace {

// Half the view's height, as the scene's cameras are authored.
constexpr float kViewHalfHeight = 5.4f;
constexpr float kEffectReplayAfter = 1;

}  // namespace

void MiniGameRun::Describe(Fields& fields) {
  DescribeRace(fields);
  fields("players", players);
  fields("backCam", backCam);
  fields("midCam", midCam);
  fields("runCam", runCam);
  fields("SelectPanel", panel);
  fields("spots", spots);
  fields("backFactor", backFactor);
  fields("midFactor", midFactor);
  fields("countdownComp", countdownComp);
  fields("effects", effects);
}

void MiniGameRun::OnStart() {
  cam = Camera::Main();
  halfScreen = KiruUtils::CalcCamSize();
  GameResultPage::Check();

  // At 16:9 half the width is 9.6, so leftX is 0 and rightX is 50.4: the view's edges then meet
  // the ends of the track.
  const float halfWidth = kViewHalfHeight * Screen().Aspect();
  leftX = halfWidth + kTrackLeft;
  rightX = kTrackRight - halfWidth;
  SetCamerasX(leftX);

  CSTransform::SetX(panel, leftX);
  // All runners are listened to, as each may become currentPlayer; a RunPlayer run by the computer
  // does not raise OnMove.
  for (const Ref<Racer>& runner : players) runner->OnMove.Add(this, &MiniGameRun::OnPlayerMove);
  for (const Ref<Node>& item : results->Children()) res.emplace_back(item, *this);
  SetUpRace();
}

void MiniGameRun::SetCamerasX(float x) {
  for (const Ref<Camera>& camera : {cam, backCam, midCam, runCam}) CSTransform::SetX(&camera->GetNode(), x);
}

void MiniGameRun::RaceStart() {
  CheerOnTheStart();
  // currentPlayer must be set by now, or no runner would be started as the child's.
  for (const Ref<Racer>& runner : players) runner->StartGame(runner == currentPlayer);
  timeBoard->StartTick();
  state = GState::START;
}

void MiniGameRun::OnPlayerMove() {
  const float x = currentPlayer->GetNode().Position().x;
  const float trackX = runCam->GetNode().Position().x;
  // The layers never scroll back. The limit is tested before the move, so the last step may end a
  // little past rightX.
  if (trackX >= rightX || x <= trackX) return;
  const float moved = x - trackX;
  CSTransform::SetX(&runCam->GetNode(), x);
  // The layers add a share of the track's step to their own x: with the initial factors, a step of
  // 1 moves them by 0.2 and 0.5.
  CSTransform::SetX(&backCam->GetNode(), backCam->GetNode().Position().x + moved * backFactor);
  CSTransform::SetX(&midCam->GetNode(), midCam->GetNode().Position().x + moved * midFactor);
}

void MiniGameRun::OnFinisher(Racer& racer) {
  // Only the child's own finish sets off the effects.
  if (currentPlayer != &racer) return;
  effects->SetActive(true);
  XFrameUtils::DelayCall(*this, Seconds{kEffectReplayAfter}, [this] {
    // They are still on from the finish, so they go off first to start over.
    effects->SetActive(false);
    effects->SetActive(true);
  });
}

Routine MiniGameRun::WaitForResult(float seconds) {
  co_await Seconds{seconds};
  ShowResult();
}

void MiniGameRun::ResetScene() {
  // OnPlayerMove only adds to the layers' x, so a new race needs them all put back together.
  SetCamerasX(leftX);
  effects->SetActive(false);
}

}  // namespace kiru
