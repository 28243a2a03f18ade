#pragma once

#include "engine/core/object.h"

namespace kiru {

// A service that the module host starts and drives. Each is a Global, so it can be reached from anywhere.
class IModule : public Object {
 public:
  virtual void Start() = 0;
  virtual void Update() {}
  virtual void DebugGui() {}
  virtual void LateTick() {}
  virtual void OnFocusChange(bool /*focus*/) {}

  bool IfStarted() const { return ifStarted; }

 protected:
  bool ifStarted = false;
};

}  // namespace kiru
