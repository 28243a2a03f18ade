#pragma once

#include <vector>

#include "engine/core/routine.h"
#include "engine/scene/script.h"
#include "framework/touch/c_touch_manager.h"
#include "minigames/frame/i_mini_game.h"
#include "minigames/widgets/race_result_item.h"

namespace kiru {

class Animator;
class AudioClipBase;
class Camera;
class GameStartCountDown;
class Racer;
class Sprite;
class Text;
class TimeBoard;

// What the running and swimming races share. The child drags one of four athletes from a panel onto one of
// four starting spots, the others take the lanes that are left, the panel drops away and the countdown runs.
// Then every new finger is a tap for the child's racer, and when all four are over their lines the result
// page shows the child's place, with the others in their order of finishing.
class RaceGame : public Script, public IMiniGame {
 public:
  enum class GState { NOT_SET, SHOW_PLAYER, WAIT_PICK, DRAGING, WAIT_START, START, END };
  using ResItem = RaceResultItem;

  static constexpr int kLanes = 4;

  // 1 -> 100, 2 -> 80, 3 -> 60, and anything else 50.
  static int GetScoreByRank(int rank);
  // The others for the result page, from the skins in finishing order: after a loss the first three, else the
  // first two of those who are not the child's.
  static std::vector<int> OthersOnThePodium(const std::vector<int>& ranks, int rank);

  void DoBack() override;
  void DoRestart() override;

  GState State() const { return state; }

  // Looked up by the result items.
  std::vector<Ref<Sprite>> headPics;  // a face for each skin
  std::vector<Ref<Sprite>> numbers;   // a place picture for each place, the winner's first

 protected:
  // `panelOtherChildren` is what is left of the panel once its four racers have gone; the result page comes
  // `resultDelay` seconds after the last finish.
  RaceGame(int panelOtherChildren, float resultDelay)
      : panelOtherChildren_(panelOtherChildren), resultDelay_(resultDelay) {}

  // Fields that both games name.
  void DescribeRace(Fields& fields);
  // Listens to touches and shows the panel. `players` and `res` must be filled first.
  void SetUpRace();
  void StartGame();
  void DoBlink(bool on);
  void OnTouched(const VTouch& touch);
  void OnMove(const VTouch& touch);
  void OnRelease(const VTouch& touch);
  // Each racer's OnEnd: the result line of its lane, and the end of the race with the fourth.
  void OnPlayerEnd(Racer& racer);
  void ResetAllRes();
  // The result page, with the best score from before this race.
  void ShowResult();
  // The sounds of the start and the loop of the crowd.
  void CheerOnTheStart();
  // Stops a looping sound and forgets it, so that it is never stopped twice.
  void StopLoop(Ref<AudioClipBase>& clip);
  // Every racer back on the panel, the clock and the results cleared, and the panel shown again.
  void ResetRace();

  // The countdown's end.
  virtual void RaceStart() = 0;
  virtual Routine WaitForResult(float seconds) = 0;
  // What each game adds when a racer finishes, after its line is shown.
  virtual void OnFinisher(Racer& racer);
  // The restart's own part, before the racers go back to the panel.
  virtual void ResetScene() = 0;

  void OnRemove() override;

  std::vector<Ref<Racer>> players;
  Ref<Node> panel;
  std::vector<Ref<Animator>> spots;
  Ref<TimeBoard> timeBoard;
  Ref<GameStartCountDown> countdownComp;
  Ref<Text> CountDown;
  Ref<Node> results;
  Ref<Animator> crowd;  // optional: it cheers while the race is on

  GState state = GState::NOT_SET;
  Ref<Node> selectedPlayer;
  Ref<Racer> currentPlayer;
  Vec3 srcPosition{};
  CTouchListener touchListener;
  int count = 0;
  std::vector<int> ranks;  // skins in finishing order
  int rank = 0;            // the child's place, 1 to 4
  Ref<AudioClipBase> cheerupClip;
  Ref<Camera> cam;
  std::vector<ResItem> res;
  float panelHideY = -9, panelShowY = -5;

 private:
  void StopListening();
  void TakeFreeLane(Racer& racer, int lane);
  void LeavePanel(Racer& racer);

  int panelOtherChildren_;
  float resultDelay_;
  RoutineHandle resultRoutine_;
};

}  // namespace kiru
