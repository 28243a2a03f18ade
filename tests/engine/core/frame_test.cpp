/*
 * Fixes the order in which the parts of one frame run. The test sets up a pointer trigger, a
 * gesture, a script, a physics contact, two routines, a tween, an animator and an armature, each
 * of which appends a word to a shared log when called. Everything is primed to fire within a
 * single step, and the log is then compared with the full expected order.
 */
#include "engine/anim/animator.h"
#include "engine/anim/armature.h"
#include "engine/anim/tween.h"
#include "engine/core/routine.h"
#include "engine/input/gestures.h"
#include "engine/physics/collider.h"
#include "engine/scene/script.h"
#include "engine/scene/template.h"
#include "engine/ui/pointer_trigger.h"
#include "support/canvas_test.h"

namespace kiru {
namespace {

using testing::ElementsAre;

struct FrameLog {
  std::vector<std::string> lines;
};
void Note(std::string line) { Global<FrameLog>().lines.push_back(std::move(line)); }

// Notes its callbacks, and moves its node into the hoop just before the simulation runs.
class Walker : public Script {
  void OnStart() override { Note("start"); }
  void OnPhysicsStep() override {
    Note("physics step");
    // The hoop stands at x 5, so the walker, which starts clear of it, touches it in this very
    // simulation step and the contact falls in the same frame.
    GetNode().SetXY({5, 0});
  }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late update"); }
};

// Waits before its first note, because a routine runs at once when started and would otherwise
// write to the log before the frame begins.
Routine EveryFrame() {
  for (;;) {
    co_await NextFrame{};
    Note("routine");
  }
}

Routine AfterDrawing() {
  co_await EndOfFrame{};
  Note("end of frame");
}

class FrameTest : public CanvasTest {};

TEST_F(FrameTest, RunsItsPartsInOrder) {
  AddSprite("flag/pole");
  // The event at 0.01 seconds lies within the first frame of about 0.017 seconds, so one step is
  // enough to reach it; the chest's event is timed alike.
  AddDocument(
      "flag",
      "node: {Armature: {bones: {pole: root}, animations: {wave: {seconds: 1, events: {0.01: wave}}}}}");
  const Ref<Node> button = Show("/button: {Image: {}}")->Require("button");
  button->Add<PointerTrigger>()->On(PointerAction::Down).Add(button.Get(), [](const PointerEvent&) {
    Note("pointer");
  });
  Global<Gestures>().touchStarted.Add(button.Get(), [](const Gesture&) { Note("gesture"); });

  const Ref<Node> world = Build(R"(
    /walker: {Circle: 0.5, Body: {gravity: 0}}
    /hoop: {pos: [5, 0], Box: {size: 2, trigger: true}}
    /chest: {Animator: {states: {open: {seconds: 1, events: {0.01: creak}}}}})");
  const Ref<Node> walker = world->Require("walker");
  walker->Require<Collider>()->triggerEntered.Add(walker.Get(), [](Ref<Collider>) { Note("contact"); });
  walker->Add<Walker>();
  const Ref<Animator> chest = world->Require<Animator>("chest");
  chest->OnEvent.Add(chest.Get(), [](const std::string&) { Note("animator"); });
  chest->Play("open");
  const Ref<Armature> flag = Instantiate("flag")->Require<Armature>();
  flag->OnFrameEvent.Add(flag.Get(), [](const std::string&) { Note("armature"); });
  flag->Play("wave");
  StartRoutine(*walker, EveryFrame());
  StartRoutine(*walker, AfterDrawing());
  TweenLocalY(walker, 1, 1).OnUpdate([] { Note("tween"); });

  // The press is given before the step, at the point where the button is shown, so both the
  // trigger and the gesture see it in that frame.
  Global<Input>().FingerDown(0, OnScreen({0, 0}));
  engine->Step([] { Note("draw"); });
  EXPECT_THAT(Global<FrameLog>().lines,
              ElementsAre("start", "pointer", "gesture", "physics step", "contact", "update", "routine",
                          "tween", "animator", "armature", "late update", "draw", "end of frame"));
}

}  // namespace
}  // namespace kiru
