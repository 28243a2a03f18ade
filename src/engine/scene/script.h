#pragma once

#include "engine/core/active_list.h"
#include "engine/scene/component.h"

namespace kiru {

// A component that the frame calls while it is enabled on an active node, in the order of enabling.
// Routines that it owns stop when its node is deactivated.
class Script : public Component {
 public:
  // For the engine, in this order in each frame.
  static void StartAll();
  static void PhysicsStepAll();
  static void UpdateAll();
  static void LateUpdateAll();
  static void NotifyFocus(bool focused);

 protected:
  // Once, before the script's first step or update.
  virtual void OnStart() {}
  // Just before each step of the simulation.
  virtual void OnPhysicsStep() {}
  virtual void OnUpdate() {}
  // After routines, tweens and animation.
  virtual void OnLateUpdate() {}
  // The app came to the front, or went to the background.
  virtual void OnFocus(bool /*focused*/) {}

 private:
  static void CallStarted(const char* name, void (Script::*callback)());
  void SetScheduled(bool scheduled) final;
  void OnNodeDeactivated() final;

  ListSlot slot_;
  bool started_ = false;
};

}  // namespace kiru
