#pragma once

#include <string>
#include <string_view>

#include "engine/scene/script.h"

namespace kiru {

class Armature;

// Makes the figure on its node stand or walk, and turns it the way it goes.
class WalkAnimator : public Script {
 public:
  // Straight up or down counts as left.
  void WalkTowards(float x) {
    ifMoving = true;
    ifleft = x <= 0;
  }
  // Does nothing if that animation was the last to be started.
  void PlayAnim(std::string_view name);

  bool ifleft = false;
  bool ifMoving = false;

 protected:
  void Show(std::string_view walk, bool mirrored);

 private:
  void OnCreate() override;

  Ref<Armature> roleAmt;
  std::string latestAnimName;  // The one started last.
  std::string curAnimName;     // Not read: the one started last is what counts.
};

// The avatar's figure faces right.
class RoleAnimator final : public WalkAnimator {
  void OnUpdate() override;
};

// A townsperson's figure faces right when it stands, but left when it walks.
class NPCAnimator final : public WalkAnimator {
  void OnUpdate() override;
};

}  // namespace kiru
