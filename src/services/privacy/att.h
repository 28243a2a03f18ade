#pragma once

#include "engine/core/object.h"

// Tracking consent. Nothing is tracked on our platforms, so there is nothing to ask.
namespace kiru::ATT {

inline void OnReady(const Action& completeAction) {
  if (completeAction) completeAction();
}

}  // namespace kiru::ATT
