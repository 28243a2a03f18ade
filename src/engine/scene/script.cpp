/*
 * Keeps the scheduled scripts in one global list and calls their hooks through it, each inside its
 * own Guarded. SetScheduled adds and removes scripts, and StartAll gives new ones their OnStart.
 * CallStarted passes over scripts that have not started, so one enabled in mid-frame gets no
 * update until the next StartAll.
 */
#include "engine/scene/script.h"

#include "engine/core/error.h"
#include "engine/core/global.h"
#include "engine/core/routine.h"

namespace kiru {
namespace {

struct RunningScripts {
  ActiveList<Script> list;
  bool anyUnstarted = false;
};

}  // namespace

void Script::StartAll() {
  RunningScripts& scripts = Global<RunningScripts>();
  // Scripts made by a start callback start in the same frame.
  while (std::exchange(scripts.anyUnstarted, false)) {
    scripts.list.ForEach([](Script& script) {
      // The flag is set before the call, so an OnStart that throws is not tried again.
      if (!std::exchange(script.started_, true)) Guarded("OnStart", [&] { script.OnStart(); });
    });
  }
}

void Script::PhysicsStepAll() { CallStarted("OnPhysicsStep", &Script::OnPhysicsStep); }
void Script::UpdateAll() { CallStarted("OnUpdate", &Script::OnUpdate); }
void Script::LateUpdateAll() { CallStarted("OnLateUpdate", &Script::OnLateUpdate); }

void Script::NotifyFocus(bool focused) {
  Global<RunningScripts>().list.ForEach(
      [&](Script& script) { Guarded("OnFocus", [&] { script.OnFocus(focused); }); });
}

void Script::CallStarted(const char* name, void (Script::*callback)()) {
  Global<RunningScripts>().list.ForEach([&](Script& script) {
    if (script.started_) Guarded(name, [&] { (script.*callback)(); });
  });
}

void Script::SetScheduled(bool scheduled) {
  RunningScripts& scripts = Global<RunningScripts>();
  if (!scheduled) return scripts.list.Remove(slot_);
  scripts.list.Add(*this, slot_);
  // A script that is enabled again after it has started asks for no new pass.
  scripts.anyUnstarted |= !started_;
}

void Script::OnNodeDeactivated() { StopAllRoutines(*this); }

}  // namespace kiru
