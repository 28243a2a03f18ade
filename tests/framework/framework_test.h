#pragma once

#include <string>
#include <vector>

#include "app/components.h"
#include "drive/temp_folder.h"
#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "platform/device.h"
#include "support/engine_test.h"

namespace kiru {

// An object to own listeners and delays, which notes what happened to it.
class Witness : public Object {
 public:
  Action Noting(std::string what) {
    return [this, what] { notes.push_back(what); };
  }
  std::vector<std::string> Take() { return std::exchange(notes, {}); }

  std::vector<std::string> notes;
};

// A bare engine with a data folder and the game's components.
class FrameworkTest : public EngineTest {
 protected:
  FrameworkTest() { Prepare(); }

  void Prepare() {
    SetLogEnabled(false);
    Global<Device>().SetDataFolder(folder.Path());
    RegisterGameComponents(Global<ComponentRegistry>());
  }

  // What `action` writes to standard error.
  static std::string StderrOf(const Action& action) {
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
  }

  TempFolder folder;
  Witness witness;
};

}  // namespace kiru
