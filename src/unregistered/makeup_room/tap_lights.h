#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace kiru {

class Collider;
class Particles;

// One of a row of small lamps that taps switch one by one: it shows its "mask" (the lit picture) and plays
// its "flare" while it is on. It starts off.
class TapLight {
 public:
  enum class ColliderAt {
    Lamp,        // on the lamp's own node
    FirstBelow,  // the first active one in the lamp's subtree
  };

  TapLight(Ref<Node> lamp, ColliderAt where);

  std::optional<bool> LightState() const { return lightState; }
  void SetLightState(bool on);
  // Flips the lamp when the tap is on its collider, and says whether it did.
  bool TriggerLightHandle(Ref<Collider> target);
  // Shows the stored state again, as when the venue comes back and the flare had stopped.
  void ApplyLightState() const;
  bool Owns(Ref<Collider> collider) const { return collider && collider == colLight; }

  Ref<Node> Root;

 private:
  Ref<Particles> psEff;
  Ref<Node> goMask;
  Ref<Collider> colLight;
  std::optional<bool> lightState;
};

// One lamp for each child of the container, in child order.
std::vector<TapLight> MakeTapLights(const Node& container, TapLight::ColliderAt where);

}  // namespace kiru
