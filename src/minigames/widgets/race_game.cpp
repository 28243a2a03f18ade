/*
 * Carries a race from the choice of a racer to the result page. The panel slides in, a touch drags
 * one racer to a lane, the others walk to the lanes left over, and once all have left the panel it
 * drops and the countdown begins. `state` decides what a touch means: a pick, or a tap for the
 * running racer. Finishers are stored in order in `ranks`, and the last one ends the race. A reset
 * puts the racers back on the panel and starts from there.
 */
#include "minigames/widgets/race_game.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/assets/fields.h"
#include "engine/assets/sprite.h"
#include "engine/physics/query.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_module.h"
#include "framework/save/player_manager.h"
#include "framework/util/component_accessors.h"
#include "framework/util/while_alive.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/result/game_result_page.h"
#include "minigames/widgets/game_start_count_down.h"
#include "minigames/widgets/racer.h"
#include "minigames/widgets/time_board.h"

namespace kiru {
namespace {

constexpr float kPanelDelay = 0.5f;
constexpr float kPanelShowSeconds = 0.3f;
constexpr float kPanelDropSeconds = 0.1f;
constexpr float kWalkToLaneSeconds = 0.3f;
// A racer let go this near a spot stands on it.
constexpr float kSpotReachX = 0.5f;
constexpr float kSpotReachY = 1;
constexpr std::string_view kPickablePrefix = "player";
constexpr std::string_view kBlink = "blink";
constexpr int kMedalPlaces = 3;

constexpr SoundId kCrowdLoop{222001};
constexpr SoundId kStartSound{222002};
constexpr SoundId kFinishSound{222003};

constexpr std::string_view kCrowdIdle = "idle";
constexpr std::string_view kCrowdCheer = "cheer";

}  // namespace

int RaceGame::GetScoreByRank(int rank) {
  switch (rank) {
    case 1:
      return 100;
    case 2:
      return 80;
    case 3:
      return 60;
    default:
      return 50;
  }
}

std::vector<int> RaceGame::OthersOnThePodium(const std::vector<int>& ranks, int rank) {
  if (rank == GameResultPage::kNoMedalRank)
    return {ranks.begin(), ranks.begin() + std::min<size_t>(3, ranks.size())};
  // `rank` counts from 1 and places from 0. With ranks {4, 2, 7, 1} and rank 2, place 1 is skipped
  // and the result is {4, 7}.
  std::vector<int> others;
  for (size_t place = 0; place < ranks.size() && others.size() < 2; ++place)
    if (static_cast<int>(place) != rank - 1) others.push_back(ranks[place]);
  return others;
}

void RaceGame::DescribeRace(Fields& fields) {
  fields("timeBoard", timeBoard);
  fields("CountDown", CountDown);
  fields("results", results);
  fields("headPics", headPics);
  fields("numbers", numbers);
  fields("crowd", crowd);
}

void RaceGame::SetUpRace() {
  CTouchManager::Instance().TouchActions.Add(this, &RaceGame::OnTouched);
  touchListener.MoveAction.Add(this, &RaceGame::OnMove);
  touchListener.ReleaseAction.Add(this, &RaceGame::OnRelease);
  for (const Ref<Racer>& racer : players) racer->OnEnd.Add(this, &RaceGame::OnPlayerEnd);
  if (CountDown) CountDown->SetText("");
  StartGame();
}

void RaceGame::StartGame() {
  // Touches are ignored in this state, so no racer can be picked before the panel is in place.
  state = GState::SHOW_PLAYER;
  panel->SetXY({panel->Position().x, panelHideY});
  TweenY(panel, panelShowY, kPanelShowSeconds).SetDelay(kPanelDelay).OnComplete([this] {
    state = GState::WAIT_PICK;
  });
}

void RaceGame::DoBlink(bool on) {
  for (const Ref<Animator>& spot : spots) {
    // The flag changes while the node is active, both ways: the spot is shown before it blinks and
    // hidden after it stops.
    if (on) spot->GetNode().SetActive(true);
    spot->SetBool(kBlink, on);
    if (!on) spot->GetNode().SetActive(false);
  }
}

void RaceGame::OnTouched(const VTouch& touch) {
  if (state == GState::START) {
    // During the race a touch anywhere on the screen counts for the child's racer.
    currentPlayer->SetTouched();
    return;
  }
  if (state != GState::WAIT_PICK) return;
  const Vec2 point = cam->ScreenToWorld(Vec2(touch.Position));
  const RayHit hit = HitAt(point, {.scene = GetNode().GetScene()});
  if (!hit || !hit.collider->GetNode().Name().starts_with(kPickablePrefix)) return;
  selectedPlayer = &hit.collider->GetNode();
  // One that is still on its way back from a missed drop is taken from where it was picked up before.
  CompleteTweens(selectedPlayer);
  state = GState::DRAGING;
  // Read after the tweens are completed, so it is the racer's resting place and not a point on its
  // way back.
  srcPosition = selectedPlayer->Position();
  touchListener.TouchIndex = touch.TouchIndex;
  CTouchManager::Instance().AddListener(touch.TouchIndex, &touchListener);
  DoBlink(true);
}

void RaceGame::OnMove(const VTouch& touch) {
  if (state != GState::DRAGING) return;
  selectedPlayer->SetXY(cam->ScreenToWorld(Vec2(touch.Position)));
}

void RaceGame::OnRelease(const VTouch& touch) {
  // The blinking and the listener end before the state is tested, so they are cleared up even if
  // the drag is no longer on.
  DoBlink(false);
  CTouchManager::Instance().RemoveListener(touch.TouchIndex, &touchListener);
  if (state != GState::DRAGING) return;

  const Vec3 at = selectedPlayer->Position();
  const auto spot = std::find_if(spots.begin(), spots.end(), [&](const Ref<Animator>& candidate) {
    const Vec3 spotAt = candidate->GetNode().Position();
    return std::abs(at.x - spotAt.x) < kSpotReachX && std::abs(at.y - spotAt.y) < kSpotReachY;
  });
  if (spot == spots.end()) {
    TweenPosition(selectedPlayer, srcPosition, kWalkToLaneSeconds);
    // Racers can be picked again while this one is still walking back; OnTouched completes the
    // walk first.
    state = GState::WAIT_PICK;
    return;
  }

  const int lane = static_cast<int>(spot - spots.begin());
  selectedPlayer->SetXY(Vec2((*spot)->GetNode().Position()));
  currentPlayer = selectedPlayer->Require<Racer>();
  currentPlayer->SetLane(lane);
  // The chosen racer leaves the panel at once, so the count in LeavePanel waits only for the
  // others.
  selectedPlayer->SetParent({});
  currentPlayer->road = lane;

  int freeLane = 0;
  for (const Ref<Racer>& racer : players) {
    if (racer == currentPlayer) continue;
    // Steps over the child's lane: if that is lane 1, the others get 0, 2, 3 and so on.
    if (freeLane == lane) ++freeLane;
    TakeFreeLane(*racer, freeLane++);
  }
  ranks.clear();
  state = GState::WAIT_START;
  count = 3;
}

void RaceGame::TakeFreeLane(Racer& racer, int lane) {
  racer.road = lane;
  racer.SetLane(lane);
  const Vec3 spotAt = spots.at(lane)->GetNode().Position();
  Node& node = racer.GetNode();
  // Keeps the racer's own depth and moves it only across the screen.
  TweenPosition(&node, {spotAt.x, spotAt.y, node.Position().z}, kWalkToLaneSeconds)
      .SetOwner(this)
      .OnComplete([this, &racer] { LeavePanel(racer); });
}

void RaceGame::LeavePanel(Racer& racer) {
  racer.GetNode().SetParent({});
  // Runs as each walking racer arrives. Only the last one brings the panel down to its other
  // children, so the panel drops and the countdown starts once.
  if (panel->ChildCount() != panelOtherChildren_) return;
  TweenY(panel, panelHideY, kPanelDropSeconds).SetEase(Ease::InBack).OnComplete([this] {
    countdownComp->StartCountdown(0, true, WhileAlive(*this, [this] { RaceStart(); }));
  });
}

void RaceGame::CheerOnTheStart() {
  // A loop that is still playing is stopped first, since overwriting its handle would leave
  // nothing to stop it by.
  StopLoop(cheerupClip);
  cheerupClip = Audio().PlaySound(kCrowdLoop, EAudioFinHandleType::Circulate);
  Audio().PlaySound(kStartSound);
  if (crowd) crowd->Play(kCrowdCheer);
}

void RaceGame::StopLoop(Ref<AudioClipBase>& clip) {
  Audio().StopSound(clip);
  clip = {};
}

void RaceGame::OnPlayerEnd(Racer& racer) {
  // Finishes outside the race, or after all lanes are filled, are ignored.
  if (state != GState::START || ranks.size() >= kLanes) return;
  Audio().PlaySound(kFinishSound);
  // Taken before the racer is added, so it counts from 0: the third to finish has place 2, still a
  // medal place, and rank 3 once added.
  const int place = static_cast<int>(ranks.size());
  res.at(racer.road).ShowRes(place, racer.skin, timeBoard->GetCurTimeString());
  ranks.push_back(racer.skin);
  racer.SetMood(place < kMedalPlaces);
  if (currentPlayer == &racer) rank = static_cast<int>(ranks.size());
  // A hook that is empty here. It runs when the finisher is already in `ranks`, and for the last
  // one before the state becomes END.
  OnFinisher(racer);
  if (ranks.size() < kLanes) return;
  state = GState::END;
  timeBoard->StopTick();
  resultRoutine_ = StartRoutine(*this, WaitForResult(resultDelay_));
}

void RaceGame::OnFinisher(Racer&) {}

void RaceGame::ShowResult() {
  GameResultPage::Instance()->ShowResult(this, GetScoreByRank(rank), Player().BestOf(GameId()), rank,
                                         currentPlayer->skin, OthersOnThePodium(ranks, rank));
}

void RaceGame::ResetAllRes() {
  for (ResItem& item : res) item.ResetRes();
}

void RaceGame::ResetRace() {
  // A result still waiting to be shown is dropped first, or its page would open over the new race.
  resultRoutine_.Stop();
  StopLoop(cheerupClip);
  ResetScene();
  panel->SetActive(true);
  for (const Ref<Racer>& racer : players) {
    // The walk to the lane has to end before the racer goes back to the panel; its completion
    // would take the racer off the panel again.
    KillTweens(&racer->GetNode());
    racer->GetNode().SetParent(panel, Keep::Local);
    racer->ResetGame();
  }
  timeBoard->ResetGame();
  ResetAllRes();
  if (crowd) crowd->Play(kCrowdIdle);
  StartGame();
}

void RaceGame::DoBack() {
  StopListening();
  touchListener.MoveAction.Remove(this, &RaceGame::OnMove);
  touchListener.ReleaseAction.Remove(this, &RaceGame::OnRelease);
  MiniGameManager::Instance().ExitMiniGame();
}

void RaceGame::DoRestart() {
  MiniGameManager::Instance().ShowResetHandle(WhileAlive(*this, [this] { ResetRace(); }));
}

void RaceGame::StopListening() {
  // The touch manager may already be gone when the scene is taken down, so it is asked for only if
  // it exists.
  if (!CTouchManager::Exists()) return;
  CTouchManager& touches = CTouchManager::Instance();
  touches.TouchActions.Remove(this, &RaceGame::OnTouched);
  touches.RemoveListener(touchListener.TouchIndex, &touchListener);
}

void RaceGame::OnRemove() {
  StopListening();
  // The crowd's sound is a loop and would play on after the game is removed.
  StopLoop(cheerupClip);
}

}  // namespace kiru
