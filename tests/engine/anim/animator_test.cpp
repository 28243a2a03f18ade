/*
 * Drives an animator on a small chest scene and checks the pose, picture and state name after a
 * set number of frames. The fixture builds the chest anew for each test and keeps references to
 * the lid and its renderer, which the keyed states change. Sixty steps make one second, the length
 * of a state that names none, so step counts translate directly into fractions of a state.
 */
#include "engine/anim/animator.h"

#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace kiru {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The lid rests at (1, 2) with scale 2. Position keys add to that and scale keys multiply it, so
// opened ends at y 2 + 4 = 6 and scale 2 * 3 = 6.
constexpr char kChest[] = R"(
art: chest
/lid: {Sprite: lid, pos: [1, 2], scale: 2}
/glow: {active: false}
Animator:
  triggers: {open: opened}
  states:
    idle: {lid.alpha: 0.5}
    opened: {lid.y: {keys: [0, 4], ease: Linear}, lid.scale: [1, 3], lid.show: broken, glow.active: true}
    knock: {seconds: 0.5, next: idle, events: {0.25: thud}}
    blink: {loop: true, lid.color: ["#FFFFFF", "#FF0000", "#FFFFFF"]}
)";

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() {
    AddSprite("chest/lid");
    AddSprite("chest/broken");
    chest = Build(kChest);
    animator = chest->Require<Animator>();
    lid = chest->Require("lid");
    picture = lid->Require<SpriteRenderer>();
  }

  Ref<Node> chest, lid;
  Ref<Animator> animator;
  Ref<SpriteRenderer> picture;
};

TEST_F(AnimatorTest, KeysAreRelativeToRestAndWhatIsNotKeyedGoesBack) {
  EXPECT_EQ(picture->GetColor().a, 0.5f);
  animator->Play("opened");
  Wait(1);
  EXPECT_THAT(lid->LocalPosition(), IsNear2D(1, 6));
  EXPECT_THAT(lid->LocalScale(), IsNear2D(6, 6));
  // The 0.5 came from idle; opened has no key for alpha, so it is back at 1.
  EXPECT_EQ(picture->GetColor().a, 1);
  EXPECT_EQ(picture->GetSprite()->Name(), "broken");
  EXPECT_TRUE(chest->Require("glow")->IsActive());

  // Play poses at once: the checks below run without a step in between.
  animator->Play("idle");
  EXPECT_THAT(lid->LocalPosition(), IsNear2D(1, 2));
  EXPECT_EQ(picture->GetSprite()->Name(), "lid");
  EXPECT_FALSE(chest->Require("glow")->IsActive());
}

TEST_F(AnimatorTest, ATriggerWaitsForTheUpdateAndRestartsItsState) {
  animator->SetTrigger("open");
  animator->SetTrigger("unknown");
  EXPECT_EQ(animator->StateName(), "idle");
  // The step that takes the trigger also counts as the first frame of the state, so it finishes on
  // the 60th.
  Step(59);
  EXPECT_FALSE(animator->HasFinished("opened"));
  Step();
  EXPECT_TRUE(animator->HasFinished("opened"));
  Step(60);
  // Time runs on past the end of a state with no successor: 120 frames are 2 lengths.
  EXPECT_NEAR(animator->NormalizedTime(), 2, 1e-3f);
  // This is the name of the state itself, not of a trigger in the content. Half a second after the
  // restart the lid is at 2 + 2 = 4.
  animator->SetTrigger("opened");
  Step(30);
  EXPECT_THAT(lid->LocalPosition(), IsNear2D(1, 4));
}

TEST_F(AnimatorTest, AStateIsSeenToFinishBeforeTheNextTakesOver) {
  std::vector<std::string> events;
  animator->OnEvent.Add(chest.Get(), [&](const std::string& name) { events.push_back(name); });
  animator->SetTrigger("knock");
  // Half a second is 30 frames. Code that polls once a frame gets that one frame to see the end;
  // idle comes on the 31st.
  Step(30);
  EXPECT_TRUE(animator->HasFinished("knock"));
  Step();
  EXPECT_EQ(animator->StateName(), "idle");
  EXPECT_THAT(events, ElementsAre("thud"));
}

TEST_F(AnimatorTest, ABoolHoldsItsStateWithoutRestartingIt) {
  for (int frame = 0; frame < 90; ++frame) {
    animator->SetBool("blink", true);
    Step();
  }
  // After 90 frames the one-second loop is halfway through its second pass, at red. Restarting on
  // each call would have left it near white.
  EXPECT_NEAR(picture->GetColor().g, 0, 1e-3f);
  animator->SetBool("blink", false);
  Step();
  EXPECT_EQ(picture->GetColor(), (Color{1, 1, 1, 0.5f}));
}

TEST_F(AnimatorTest, KeepsTriggerAndTimeWhileInactiveUnlessItRestarts) {
  chest->SetActive(false);
  animator->SetTrigger("open");
  // Each visit adds 15 frames, a quarter of the state; the two seconds spent inactive before it
  // add nothing.
  for (const float expected : {0.25f, 0.5f}) {
    Wait(2);
    chest->SetActive(true);
    Step(15);
    EXPECT_EQ(animator->StateName(), "opened");
    EXPECT_NEAR(animator->NormalizedTime(), expected, 1e-3f);
    chest->SetActive(false);
  }

  const Ref<Node> node = Build("Animator: {restart: true, states: {rise: {y: [0, 1]}}}");
  Wait(2);
  node->SetActive(false);
  // With restart set, the pose is back at its first key before any step.
  node->SetActive(true);
  EXPECT_THAT(node->LocalPosition(), IsNear2D(0, 0));
}

TEST_F(AnimatorTest, FollowsANodeThatCodeMovesAndAClonedPoseIsNoRest) {
  animator->Play("opened");
  Step(30);
  const Ref<Node> copy = chest->Clone();
  EXPECT_THAT(copy->Require("lid")->LocalPosition(), IsNear2D(1, 2));

  // The lid is moved while its key adds 2, so its rest becomes 10 - 2 = 8, and the last key brings
  // it to 8 + 4 = 12.
  lid->SetLocalXY({7, 10});
  Step(30);
  EXPECT_THAT(lid->LocalPosition(), IsNear2D(7, 12));
  EXPECT_THAT(copy->Require("lid")->LocalPosition(), IsNear2D(1, 2));
}

TEST_F(AnimatorTest, TheFirstStateSwitchesChildrenAsTheTreeWakes) {
  const Ref<Node> node = Build(R"(
    /off: {Sprite: chest/lid}
    /on: {Sprite: chest/lid, active: false}
    Animator: {states: {idle: {off.active: false, on.active: true}}})");
  // No step has run since Build, so the first state must already have been applied while building.
  EXPECT_FALSE(node->Require<SpriteRenderer>("off")->IsActiveAndEnabled());
  EXPECT_TRUE(node->Require<SpriteRenderer>("on")->IsActiveAndEnabled());
}

TEST_F(AnimatorTest, MistakesInTheContentAreNamed) {
  const std::pair<std::string, std::string> cases[] = {
      {"states: {a: {lid.rot: 1}}", "no node at 'lid'"},  {"states: {a: {alpha: 1}}", "nothing to tint"},
      {"states: {a: {active: false}}", "its own node"},   {"states: {a: {next: b}}", "no 'b' to come next"},
      {"states: {a: {}}, triggers: {go: b}", "no state"},
  };
  // The fields are spliced in between the braces of an Animator, and building it must throw an
  // error that contains the reason.
  for (const auto& [fields, reason] : cases) {
    EXPECT_THAT([&] { Build("Animator: {" + fields + "}"); }, ThrowsMessage<Error>(HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace kiru
