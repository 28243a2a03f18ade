#pragma once

#include "minigames/frame/game_ids.h"
#include "minigames/widgets/race_game.h"

namespace kiru {

// The swimming race, game 6: four lanes of a pool from x -9.6 to 42. `gameCam` follows the child's swimmer;
// the main camera stays at the start and shows the results.
class SwimGame final : public RaceGame {
 public:
  static constexpr float kPoolLeft = -9.6f;
  static constexpr float kPoolRight = 42;
  static constexpr int kPanelOtherChildren = 1;
  static constexpr float kResultDelay = 1;

  using GameState = GState;

  SwimGame() : RaceGame(kPanelOtherChildren, kResultDelay) {}

  int GameId() const override { return MiniGameId::kSwimming; }
  void Describe(Fields& fields) override;

  // A countdown of its own on the text CountDown, "3" to "GO", that then starts the race. The race uses the
  // shared widget instead, so nothing calls this.
  void StartCountDown();

 private:
  void OnStart() override;
  void RaceStart() override;
  Routine WaitForResult(float time) override;
  void ResetScene() override;
  void OnRemove() override;
  void OnPlayerMove();
  void StartWater();
  Routine CountDownRoutine();

  Ref<Node> effect;
  Ref<Camera> gameCam;
  float leftX = 0, rightX = 0;
  Ref<AudioClipBase> waterClip;
  RoutineHandle countRoutine_;
};

}  // namespace kiru
