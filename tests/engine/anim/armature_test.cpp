/*
 * Exercises a skeleton assembled from sprites: posing, playing, events, displays, fades and
 * content errors. The fixture registers sprites and content first, then instantiates the rig,
 * which starts in its looping idle. Two listeners write into one list, heard, so a test can check
 * frame events and completions in their common order. Most poses are read through the hand bone,
 * whose place shows what the body and arm above it do. Sixty steps are one second.
 */
#include "engine/anim/armature.h"

#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace kiru {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Bones may name a parent that is listed further down. The hand rests at (2, 1), one unit to the
// right of the arm's pivot at (1, 1), so a quarter turn of the arm takes it to (1, 2).
constexpr char kRig[] = R"(
node:
  Armature:
    bones:
      hand: {parent: arm, pos: [2, 1]}
      arm: body
      body: root
      face: {parent: body, displays: [calm, shut]}
    play: idle
    animations:
      idle: {loop: true, y: 0.5}
      wave: {arm.rot: {keys: [0, 90], ease: Linear}, events: {0: up, 0.5: half, 1: down}}
      wink: {face.show: [calm, shut]}
      hurry: {like: wave, seconds: 2, body: {motion: lift, amount: 2}}
)";

class ArmatureTest : public EngineTest {
 protected:
  ArmatureTest() {
    AddSprite("rig/body");
    AddSprite("rig/arm", {1, 1}, {}, {1, 1});
    AddSprite("rig/calm");
    AddSprite("rig/shut");
    // The same part as in the rig, but with its pivot at (1, 5), to show that the skin in use
    // decides.
    AddSprite("giant/arm", {1, 1}, {}, {1, 5});
    AddDocument("rig", kRig);
    AddDocument("giant", "node: {use: rig}");
    AddDocument("common/motions", "motions: {lift: {seconds: 1, loop: true, y: [0, 1, 0]}}");
    node = Instantiate("rig");
    armature = node->Require<Armature>();
    armature->OnComplete.Add(node.Get(),
                             [this](const std::string& name) { heard.push_back(name + " done"); });
    armature->OnFrameEvent.Add(node.Get(), [this](const std::string& name) { heard.push_back(name); });
  }

  Vec2 Hand() const { return armature->FindBone("hand").Position(); }

  Ref<Node> node;
  Ref<Armature> armature;
  std::vector<std::string> heard;
};

TEST_F(ArmatureTest, IsPosedAtOnceAndBonesTurnAboutTheirParts) {
  // Idle lifts everything by 0.5, already before the first step.
  EXPECT_THAT(Hand(), IsNear2D(2, 1.5f));
  armature->Play("wave");
  EXPECT_THAT(Hand(), IsNear2D(2, 1));
  Wait(2);
  // The quarter turn has put the hand at (1, 2); doubling the node makes that (2, 4) in the world,
  // while the rotation stays 90.
  node->SetLocalScale(2);
  EXPECT_THAT(armature->FindBone("hand").WorldPosition(), IsNear2D(2, 4));
  EXPECT_NEAR(armature->FindBone("hand").Rotation(), 90, 1e-3f);
  EXPECT_FALSE(armature->FindBone("wing"));
}

// At speed 500 one step covers more than 8 seconds, so both passes fall into it. Events at 1 and
// at 0 of the next pass must still both be heard, in order. The extra 60 steps would reveal a
// second completion.
TEST_F(ArmatureTest, CompletesOnceAndSkipsNoEventAtAnySpeed) {
  for (const float speed : {1.f, 500.f}) {
    heard.clear();
    armature->SetTimeScale(speed);
    armature->Play("wave", 2);
    Step(120);
    EXPECT_FALSE(armature->IsPlaying());
    Step(60);
    EXPECT_THAT(heard, ElementsAre("up", "half", "down", "up", "half", "down", "wave done"));
  }
}

// With a negative time scale the play starts in its last pose, the hand at (1, 2), and meets the
// events in reverse order.
TEST_F(ArmatureTest, PlaysBackwardsFromTheEnd) {
  armature->SetTimeScale(-1);
  armature->Play("wave", 1);
  EXPECT_THAT(Hand(), IsNear2D(1, 2));
  Step(60);
  EXPECT_THAT(Hand(), IsNear2D(2, 1));
  EXPECT_THAT(heard, ElementsAre("down", "half", "up", "wave done"));
}

TEST_F(ArmatureTest, EndlessReplacedAndStoppedPlaysNeverComplete) {
  Wait(3);
  armature->Play("wink");
  // One frame short of the end, so the play that replaces it prevents the completion.
  Step(59);
  armature->Play("wink", Armature::kEndless);
  // An unknown name is ignored and the endless play goes on.
  armature->Play("unknown");
  Wait(3);
  EXPECT_TRUE(armature->IsPlaying());
  // Jumping to a moment fires no event, not even the one that sits at exactly 0.5. Half of the 90
  // degree turn is 45.
  armature->GoToAndStop("wave", 0.5f);
  Wait(3);
  EXPECT_NEAR(armature->FindBone("arm").Rotation(), 45, 1e-3f);
  EXPECT_EQ(armature->LastAnimationName(), "wave");
  EXPECT_THAT(heard, ElementsAre());
}

TEST_F(ArmatureTest, ListenersMayPlayAgainOrDestroyIt) {
  // Added after the fixture's listeners, so heard already holds the current name when these run.
  // Wave is replaced during its first event, which is why half and down are not heard although the
  // step is long enough for them.
  armature->OnFrameEvent.Add(node.Get(), [this] { armature->Play("wink"); });
  // The first completion makes heard two long and plays again; the second makes it three long and
  // destroys the node, which also empties the armature reference.
  armature->OnComplete.Add(node.Get(),
                           [this] { heard.size() < 3 ? armature->Play("wink") : node->Destroy(); });
  armature->SetTimeScale(500);
  armature->Play("wave");
  Step(5);
  EXPECT_THAT(heard, ElementsAre("up", "wink done", "wink done"));
  EXPECT_FALSE(armature);
}

TEST_F(ArmatureTest, KeepsItsPlaceWhileInactive) {
  node->SetActive(false);
  armature->Play("wink");
  // Two visits of 30 frames add up to the one second of wink, so it completes in the second. The
  // waits in between do not count.
  for (int visit = 0; visit < 2; ++visit) {
    Wait(5);
    EXPECT_THAT(heard, ElementsAre());
    node->SetActive(true);
    Step(30);
    node->SetActive(false);
  }
  EXPECT_THAT(heard, ElementsAre("wink done"));
}

TEST_F(ArmatureTest, ADisplaySetByCodeOutlastsAnimationsAndAKeyedOneDoesNot) {
  const Slot face = armature->FindSlot("face");
  armature->Play("wink");
  Wait(2);
  EXPECT_EQ(face.DisplayName(), "shut");
  // Idle does not key the display, so the face returns to its default from shut, where wink left
  // it.
  armature->Play("idle");
  EXPECT_EQ(face.DisplayName(), "calm");

  face.SetDisplayIndex(Slot::kHidden);
  armature->Play("wave");
  Step();
  // A name that the slot lacks is refused and changes nothing, so the slot stays hidden.
  EXPECT_FALSE(face.ShowDisplay("cross"));
  EXPECT_EQ(face.DisplayIndex(), Slot::kHidden);
  EXPECT_TRUE(face.ShowDisplay("shut"));
  Step();
  EXPECT_EQ(face.DisplayIndex(), 1);
}

TEST_F(ArmatureTest, ASlotIsBoundedByItsOwnPictureInThePresentPose) {
  const Slot body = armature->FindSlot("body");
  const Slot face = armature->FindSlot("face");
  node->SetLocalScale(2);
  // The body's picture is one unit square, doubled by the node's scale; the arm and face that hang
  // from it are not counted.
  EXPECT_THAT(body.WorldBounds().Size(), IsNear2D(2, 2));
  EXPECT_FALSE(armature->WorldBounds().Size() == body.WorldBounds().Size()) << "the arm reaches out";

  const Rect before = armature->FindSlot("arm").WorldBounds();
  armature->Play("wave");
  Wait(2);
  EXPECT_FALSE(armature->FindSlot("arm").WorldBounds().Center() == before.Center()) << "it turned";
  face.SetDisplayIndex(Slot::kHidden);
  EXPECT_TRUE(face.WorldBounds().IsEmpty());
}

// Wink does not move the body, so the fade has to take away idle's lift of 0.5. After 15 of its 30
// frames half is left: 1 + 0.25.
TEST_F(ArmatureTest, FadesInFromThePresentPose) {
  armature->FadeIn("wink", 1, 0.5f);
  EXPECT_THAT(Hand(), IsNear2D(2, 1.5f));
  Step(15);
  EXPECT_THAT(Hand(), IsNear2D(2, 1.25f));
  Step(15);
  EXPECT_THAT(Hand(), IsNear2D(2, 1));
}

// The tip rests where the hand does, one unit from the arm's pivot at (1, 1). With the hand held
// at (1, 4) the tip can only meet it if the arm both turns by 90 degrees and stretches to three
// times its length. Idle's key on hand.x must not pull the held bone away.
TEST_F(ArmatureTest, APinnedBoneStaysAndAnotherAimsAtIt) {
  armature = Build(
                 "{art: rig, Armature: {bones: {arm: {aim: hand}, tip: {parent: arm, pos: [2, 1]}, hand: "
                 "{pos: [2, 1]}},"
                 " play: idle, animations: {idle: {loop: true, hand.x: [0, 1, 0]}}}}")
                 ->Require<Armature>();
  armature->FindBone("hand").SetPosition({1, 4});
  Step(10);
  EXPECT_THAT(Hand(), IsNear2D(1, 4));
  EXPECT_THAT(armature->FindBone("tip").Position(), IsNear2D(1, 4));
}

// Hurry lasts 2 seconds and the lift motion 1, so the motion runs twice and peaks at 0.5 and 1.5.
// Its height of 1 times the amount 2 puts the arm at 5 + 2 = 7.
TEST_F(ArmatureTest, ASkinBringsItsOwnPivotsAndAMotionRepeatsToFit) {
  armature = Instantiate("giant")->Require<Armature>();
  for (const float peak : {0.5f, 1.5f}) {
    armature->GoToAndStop("hurry", peak);
    EXPECT_THAT(armature->FindBone("arm").Position(), IsNear2D(1, 7));
  }
}

// The body is centred on the origin and the arm on (1, 1), each one unit square. The whole
// therefore reaches from -0.5 to 1.5, and the box fitted to it is centred on 0.5.
TEST_F(ArmatureTest, WithNoBonesItIsTheWholeDrawingAndABoxCanFitIt) {
  node = Build("{art: rig, Box: auto, /figure: {Armature: {animations: {idle: {arm.rot: 0}}}}}");
  EXPECT_THAT(node->Require<Armature>("figure")->LocalBounds().max, IsNear2D(1.5f, 1.5f));
  EXPECT_THAT(node->Require<BoxCollider>()->Offset(), IsNear2D(0.5f, 0.5f));
}

// Content errors must surface while building, with a message that names the culprit: two bones
// that are each other's parent, for instance, or a key at time 2 where time runs from 0 to 1.
TEST_F(ArmatureTest, MistakesInTheContentAreNamed) {
  const std::pair<std::string, std::string> cases[] = {
      {"bones: [wing]", "no part 'wing'"},
      {"bones: {arm: wing}", "no bone 'wing'"},
      {"bones: {arm: body, body: arm}", "loop of bones"},
      {"bones: [arm], play: hd", "no animation 'hd'"},
      {"animations: {hd: {wing.rot: 1}}", "no bone 'wing'"},
      {"animations: {hd: {arm.turn: 1}}", "'turn' cannot be animated"},
      {"animations: {hd: {arm.active: false}}", "show: none"},
      {"animations: {hd: {arm.show: calm}}", "no display 'calm'"},
      {"animations: {hd: {arm: wiggle}}", "'wiggle' is no motion"},
      {"animations: {hd: {seconds: 1, rot: {2: 5}}}", "outside 0 to 1"},
      {"animations: {hd: {rot: []}}", "at least one key"},
      {"animations: {a: b, b: a}", "like itself"},
  };
  for (const auto& [fields, reason] : cases) {
    EXPECT_THAT([&] { Build("{art: rig, Armature: {" + fields + "}}"); },
                ThrowsMessage<Error>(HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace kiru
