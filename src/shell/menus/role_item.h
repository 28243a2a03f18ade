#pragma once

#include "engine/core/routine.h"
#include "services/ads/interstitial_request.h"

namespace kiru {

class Armature;
class Node;
struct PointerEvent;

// A character of the start menu. It cheers when a finger passes over it, and a tap on it enters its venue.
class RoleItem : public Object {
 public:
  // `index` is its place in the menu, which decides the venue.
  RoleItem(Node& root, size_t index);

 private:
  void SetUp() override;
  void HoverHandle(const PointerEvent& event);
  void ClickHandle(const PointerEvent& event);
  bool IsUnder(const PointerEvent& event) const;

  Routine HoverRoutine();
  Routine ClickRoutine();
  void EnterSceneHandle() const;

  enum class ERoleState { Invalid = 0, Idle = 1, Hovering = 2, Click = 3 };

  size_t Index;
  Ref<Node> Root;
  Ref<Armature> dbAnim;
  ERoleState roleState = ERoleState::Invalid;
  RoutineHandle roleAnimRoutine;
  InterstitialRequest adRoutine;
};

}  // namespace kiru
