#pragma once

#include <array>

#include "minigames/widgets/racer.h"

namespace kiru {

class Camera;

// A runner of the running race, named "player…1" to "player…4" for the skins 0 to 3, with its armature on its
// own node ("hd" waits, "pao" runs).
class RunPlayer final : public Racer {
 public:
  // The finish line of each lane, 0 to 3: the line is drawn slanting.
  static constexpr std::array<float, 4> endLines = {55.15f, 55.43f, 55.67f, 55.77f};
  // Runners stop this far past their line.
  static constexpr float kRunOut = 2;
  // The main camera follows the child's runner no further.
  static constexpr float kMainCameraStop = 32;

  void StartGame(bool isPlayer) override;
  void SetTouched() override;
  void ResetGame() override;
  void SetLane(int lane) override;
  // Its world z: the far lanes are drawn first.
  void SetOrder(float z);

 private:
  void SetUp() override;
  void OnUpdate() override;
  Ref<Armature> GetArmature() const override { return armature; }
  void FollowWithMainCamera(float x);

  Ref<Armature> armature;
  Ref<Camera> mainCam;
  bool endDispatched = false;
  float lastTouchStamp = 0;  // game time of the child's latest tap
};

}  // namespace kiru
