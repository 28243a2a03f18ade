/*
 * Compares this frame's visibility with the stored one; a missing renderer counts as invisible, so
 * losing it raises the signal too.
 */
#include "engine/render/visibility_notifier.h"

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace kiru {

void VisibilityNotifier::OnLateUpdate() {
  const Ref<Renderer> renderer = GetNode().Get<Renderer>();
  const bool wasVisible = std::exchange(visible_, renderer && renderer->IsVisible());
  if (wasVisible && !visible_) becameInvisible.Raise();
}

}  // namespace kiru
