#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animated_node.h"
#include "engine/anim/authored.h"
#include "engine/anim/playhead.h"
#include "engine/core/active_list.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace kiru {

// Named states that move, tint, switch and hide its node and those below. It advances while it is enabled on
// an active node, drawn or not. At other times it takes calls all the same, and keeps its state, time and
// trigger.
class Animator final : public Component {
 public:
  // At the next update, starts the state that the trigger leads to, afresh if it is the current one. Of
  // several in one frame the last one counts. An unknown trigger is ignored.
  void SetTrigger(std::string_view trigger);
  // True leads to the state of that name, unless it is there already; false leads from it to the first state.
  void SetBool(std::string_view name, bool value);
  // Starts the state inside the call. An unknown state is ignored.
  void Play(std::string_view state);

  // Empty for an animator with no states.
  const std::string& StateName() const;
  // Time in the state, in lengths of the state. It passes 1 and keeps growing.
  float NormalizedTime() const;
  // The state is the current one and has played through.
  bool HasFinished(std::string_view state) const { return StateName() == state && NormalizedTime() >= 1; }

  // Carries the name of each authored event.
  Signal<const std::string&> OnEvent;

  void Describe(Fields& fields) override;

  // For the engine, once a frame.
  static void UpdateAll();

 private:
  struct States {
    std::shared_ptr<const std::vector<Clip>> clips;
    // A clone of a posed tree needs its source's idea of rest, so these are handed on too.
    std::vector<AnimatedNode> nodes;
  };

  void OnLoaded() override;
  void SetUp() override;
  void OnEnable() override;
  void OnDisable() override;

  const Clip* FindState(std::string_view name) const;
  void Enter(const Clip& state, float fadeSeconds);
  void Update(float delta);
  void PoseNodes();

  Compiled<States> states_;
  std::string play_;
  OrderedMap<std::string, std::string> triggers_;
  bool restart_ = false;

  Playhead playhead_;
  double time_ = 0;
  const Clip* pending_ = nullptr;
  std::vector<Pose> poses_;
  ListSlot slot_;
};

}  // namespace kiru
