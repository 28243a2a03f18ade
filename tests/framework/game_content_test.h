#pragma once

#include "app/app.h"
#include "engine/scene/scene.h"
#include "framework/framework_test.h"

namespace kiru {

// The game's own pack, with the framework alone running: no panel has a class, and no hook is set.
class GameContentTest : public FrameworkTest {
 protected:
  GameContentTest() { Launch(); }

  // A new run on the same data folder.
  void Launch(SystemLanguage language = SystemLanguage::English) {
    engine.reset();
    engine.emplace(EngineConfig{.pack = OpenPack("kiru.pack")});
    Prepare();
    Global<Device>().SetLanguage(language);
  }

  void LoadMain() {
    Scenes().Load("Main");
    Step(2);
  }
};

}  // namespace kiru
