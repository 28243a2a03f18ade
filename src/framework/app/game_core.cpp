#include "framework/app/game_core.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "framework/app/app_handle.h"
#include "framework/time/frame_hub.h"

namespace kiru {

Ref<GameCore> GameCore::Instance() { return Global<Ref<GameCore>>(); }

void GameCore::OnCreate() {
  Global<Ref<GameCore>>() = this;
  // Made now, so that its place in the frame does not depend on who needs it first.
  Hub();
}

void GameCore::OnStart() {
  AppHost().Start();
  SetLogEnabled(false);
}

void GameCore::OnUpdate() { AppHost().Update(); }

void GameCore::OnFocus(bool focused) { AppHost().OnFocusChange(focused); }

}  // namespace kiru
