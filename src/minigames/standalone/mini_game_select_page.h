#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/scene/script.h"

namespace kiru {

class Armature;
class Camera;

// A board of animated game signs, its children. A tap on a sign makes it call out, and when that is done the
// loading scene takes the player into the sign's game.
class MiniGameSelectPage final : public Script {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  Routine DelayInit(float time, Ref<Armature> armature);
  void OnAnimationComlete(Ref<Armature> armature);

  std::vector<Vec2> pos;
  int selectedIndex = 0;
  // The scene of each sign, by child index.
  std::vector<std::string> sceneNames;
  Ref<Camera> cam;
};

// A springboard that dips and springs back when pressed.
class MiniGameTiaoBan final : public Script {
 public:
  void DoPress(float time);
  void Describe(Fields& fields) override;

 private:
  Ref<Node> Ban;     // the board
  Ref<Node> Spring;  // the spring under it
};

}  // namespace kiru
