#pragma once

#include "engine/scene/script.h"

namespace kiru {

// The app root, placed once in the scene "Main". It starts the module host and passes the frame on to it.
class GameCore : public Script {
 public:
  // Empty until "Main" is loaded.
  static Ref<GameCore> Instance();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnFocus(bool focused) override;
};

}  // namespace kiru
