#pragma once

#include "minigames/frame/game_ids.h"
#include "minigames/widgets/race_game.h"

namespace kiru {

// The running race, game 8: four lanes from x -9.6 to 60. Three cameras behind the main one scroll the far
// background, the middle layer and the track at their own pace as the child's runner goes; the main camera,
// which shows the results column, stops at x 32.
class MiniGameRun final : public RaceGame {
 public:
  static constexpr float kTrackLeft = -9.6f;
  static constexpr float kTrackRight = 60;
  static constexpr int kPanelOtherChildren = 5;
  static constexpr float kResultDelay = 2;

  MiniGameRun() : RaceGame(kPanelOtherChildren, kResultDelay) {}

  int GameId() const override { return MiniGameId::kRunning; }
  void Describe(Fields& fields) override;

  // The countdown is the shared widget's; the race has no other.
  void StartCountDown() {}

 private:
  void OnStart() override;
  void RaceStart() override;
  void OnFinisher(Racer& racer) override;
  Routine WaitForResult(float seconds) override;
  void ResetScene() override;
  void OnPlayerMove();
  void SetCamerasX(float x);

  Ref<Camera> backCam, midCam, runCam;
  float backFactor = 0.2f, midFactor = 0.5f;
  float leftX = 0, rightX = 0;
  Vec2 halfScreen{};
  Ref<Node> effects;
};

}  // namespace kiru
