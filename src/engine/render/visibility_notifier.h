#pragma once

#include "engine/core/signal.h"
#include "engine/scene/script.h"

namespace kiru {

// Watches the renderer of its node, whether or not anything is drawn:
//
//   GetNode().GetOrAdd<VisibilityNotifier>()->becameInvisible.Add(this, &Ball::OnBecameInvisible);
class VisibilityNotifier final : public Script {
 public:
  // Once, late in the frame in which the last camera loses sight of it. Not when the node is switched off.
  Signal<> becameInvisible;

 private:
  void OnLateUpdate() override;
  void OnDisable() override { visible_ = false; }

  bool visible_ = false;
};

}  // namespace kiru
