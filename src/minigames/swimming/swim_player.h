#pragma once

#include <array>
#include <string>

#include "minigames/widgets/racer.h"

namespace kiru {

// A swimmer of the swimming race, whose name ends in its skin: "Rabbit", "Deer", "Cat", or anything else for
// the leopard. Its pick collider is on its own node and its armature on child 0: "hd" waits on the block,
// "tiao" dives, "you1" floats and "you2" swims.
class SwimPlayer final : public Racer {
 public:
  // The finish of each lane, 0 to 3: the pool's end slants.
  static constexpr std::array<float, 4> endLines = {36.33f, 34.68f, 33.16f, 32.07f};
  // A dive takes the swimmer this far forward, and down by one of these.
  static constexpr float kDiveForward = 2.2f;
  static constexpr float kDiveDownFirstLane = 1.5f;
  static constexpr float kDiveDown = 2;

  void StartGame(bool player) override;
  void SetTouched() override;
  void ResetGame() override;
  void SetLane(int lane) override;
  void SetOrder(int order);
  void OnAnimationComplete(const std::string& animation);

  void Describe(Fields& fields) override;

  bool isPlayer = false;

 private:
  void SetUp() override;
  void OnUpdate() override;
  Ref<Armature> GetArmature() const override { return armature; }

  Ref<Armature> armature;
  Ref<Node> splash;  // optional: replayed where the diver enters the water
};

}  // namespace kiru
