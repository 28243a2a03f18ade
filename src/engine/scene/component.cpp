/*
 * Brings a component's callbacks into line with its node and enabled flag. Refresh can be called
 * at any time, since it acts on differences alone.
 */
#include "engine/scene/component.h"

#include "engine/core/error.h"
#include "engine/scene/node.h"

namespace kiru {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

void Component::Refresh() {
  if (!setUp_) return;
  if (!created_ && node_->IsActiveInHierarchy() && !IsDying()) {
    created_ = true;
    Guarded("OnCreate", [this] { OnCreate(); });
  }
  const bool shouldRun = enabled_ && node_->IsActiveInHierarchy() && !IsDying();
  if (shouldRun == running_) return;
  // Stored before the callback, so that a Refresh from inside it does not repeat it.
  running_ = shouldRun;
  SetScheduled(shouldRun);
  if (shouldRun) {
    Guarded("OnEnable", [this] { OnEnable(); });
  } else {
    Guarded("OnDisable", [this] { OnDisable(); });
  }
}

void Component::OnDestroy() {
  Refresh();
  if (created_) Guarded("OnRemove", [this] { OnRemove(); });
  node_->Release(*this);
}

}  // namespace kiru
