#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/script.h"
#include "framework/touch/c_touch_manager.h"
#include "minigames/frame/i_mini_game.h"

namespace kiru {

class Animator;
class Armature;
class AudioClipBase;
class Button;
class Camera;
class GameStartCountDown;
class Horse;
class HorseRaceTimeBoard;
class RiderSlot;

// The horse race. The child drops one of four riders on the horse; after the countdown it gallops along an
// endless road, and each tap is a jump over what comes. Eight obstacles cleared bring the finish line, and
// the falls on the way decide the medal. The script sits on the camera that shows the clock.
class MiniGameHorseRace final : public Script, public IMiniGame {
 public:
  enum class GState { SET = 0, WAIT_PICK = 1, COUNT_DOWN = 2, RUNING = 3, FALLING = 4, RESULT = 5 };

  static constexpr int TotalBlocks = 8;
  static constexpr float ROLE_STUN_DURATION = 1.2f;
  static constexpr Vec2 BlockRange{-7, 3};  // The random offset of a new obstacle.
  // The horse's display of each rider, and the result page's athlete for each.
  static constexpr std::array<int, 4> PLAYER_2_SLOT{1, 0, 2, 3};
  static inline const std::map<int, int> SkinDict{{0, 0}, {1, 2}, {2, 1}, {3, 3}};

  struct Placing {
    int rank;  // 4 wins no medal.
    int score;
  };
  // What a race with this many falls earns.
  static Placing PlacingOf(int falls);

  int GameId() const override;
  void DoBack() override;
  void DoRestart() override;

  void PrepareGame();
  void StartGame();
  void OnTouched(const VTouch& touch);
  void OnMove(const VTouch& touch);
  void OnRelease(const VTouch& touch);
  void ClearTouch();
  void OnCountDownComlete();
  void OnHorseHitBlock(bool isBlock);
  void OnFalldownComplete(const std::string& animation);
  void OnAnimationComplete(const std::string& animation);
  void OnTouchFinishLine();
  void MoveRunCam(float dx);
  void MoveMidCam(float dx);
  void MoveBackCam(float dx);

  GState State() const { return state; }
  int StunNum() const { return stunNum; }
  int ResolvedBlocks() const { return reslovedBlocks; }

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnRemove() override;
  void Listen();
  // Also drops the dragged rider's finger.
  void StopListening();
  void StopRunClip();
  void SetRunVolume(float volume);
  Vec3 WorldPointOf(const VTouch& touch) const;
  void ShowRider();
  // The child's rider and the crowd show how the race went.
  void ShowMood(int rank);

  // Authored.
  Ref<Node> effect;
  Ref<Camera> backCam, midCam, runCam;
  Ref<Node> personPanel;
  Ref<Armature> horse;
  std::vector<Ref<Armature>> falldownPlayers;
  Ref<HorseRaceTimeBoard> timeBoard;
  Ref<GameStartCountDown> countDown;
  float speed = 7;
  Ref<Node> road;
  std::vector<Ref<Node>> blockTemplates;
  Ref<Node> finishLine, startLine;
  float backFactor = 0.1f;
  float midFactor = 0.3f;
  Ref<Button> back;                   // Leaves the race at any time.
  std::vector<Ref<Animator>> crowds;  // Optional: the stands, which cheer a medal.
  Ref<Node> dust;                     // Optional: shown afresh as the horse lands.

  Ref<Camera> ca;
  Vec2 halfScreen{};
  float leftX = 0;
  std::array<Ref<Node>, 4> SelectPlayers;
  float personPanelHideY = 0, personPanelShowY = 0;
  Ref<Horse> horseCtrller;
  int reslovedBlocks = 0;
  GState state = GState::SET;
  Owned<CTouchListener> touchListener;
  int skin = 0;
  Ref<Node> selectedPlayer;
  Vec3 srcPosition{};
  Ref<RiderSlot> playerSlot;
  float nextBackSpot = 0, nextMidSpot = 0, nextRunSpot = 0;
  Ref<AudioClipBase> runClip;
  int stunNum = 0;
  bool listening_ = false;  // To the touches that begin.
  bool leaving_ = false;    // Nothing is shown once the child has asked to leave.
};

}  // namespace kiru
