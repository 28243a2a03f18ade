#pragma once

#include <vector>

#include "engine/core/routine.h"
#include "minigames/result/podium.h"

namespace kiru {

class Animator;
class AudioClipBase;
class Image;
class RewardHint;
struct PointerEvent;

// The result page after a win: the podium rises, the score counts up, and the child hands out seven rewards.
class GameWinHandler final : public Object {
 public:
  GameWinHandler(Ref<Node> baseObject, std::vector<Ref<Node>> effects)
      : baseObject(baseObject), Eff(std::move(effects)) {}

  void Show(int score, int best, int rank, int skin, const std::vector<int>& others);
  // Ends the show.
  void Dispose();

 private:
  void SetUp() override;
  void PlaceRoles(int rank, int skin, const std::vector<int>& others);
  void ShowLights();
  void ShowScore();
  void ShowBest();
  void ShowBtn(bool shown);

  Routine ShowRewardRoutine();
  void ReturnRewardToHand();
  void RedirectRewardPos(const PointerEvent& event);
  void OnDragRewardHandle(Ref<Node> reward, const PointerEvent& event);
  void OnEndDragRewardHandle(Ref<Node> reward, const PointerEvent& event);

  Ref<Node> baseObject;
  std::vector<Ref<Node>> Eff;
  Ref<Text> scoreTxt, bestTxt;
  Ref<Node> scorePanel, titlePanel, btnBack, btnRestart, lights;
  Ref<Node> lingJiangTai;  // The podium.
  PodiumRoles players;
  Ref<Animator> amt_hand;
  Ref<Image> handreward;
  Ref<RewardHint> hint_;
  float lingJiangTaiShowY = 0;
  float scoreShowX = 0;

  int score = 0;
  int best = 0;
  std::array<Ref<Armature>, kPodiumPlaces> onPlace_;
  // The athlete who waits for the reward in the hand; empty while none can be dropped.
  Ref<Node> receiver_;
  RoutineHandle RewardRoutine;
  Ref<AudioClipBase> bgmClip;
};

}  // namespace kiru
