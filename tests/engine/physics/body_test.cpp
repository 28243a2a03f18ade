/*
 * Builds small scenes from YAML, runs the simulation and checks where bodies come to rest and
 * which contacts are reported. Watch records a collider's contacts as text in the order they
 * arrive, and Walk moves a node by setting its position between steps, so bodies are tested both
 * under their own motion and when placed by hand.
 */
#include "engine/physics/body.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace kiru {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BodyTest : public EngineTest {
 protected:
  // Notes the contacts of the node's collider, as "hit floor" or "entered hoop".
  void Watch(Ref<Node> node) {
    const Ref<Collider> own = node->Require<Collider>();
    own->collided.Add(node.Get(), [this](Ref<Collider> other) { Note("hit", other); });
    own->triggerEntered.Add(node.Get(), [this](Ref<Collider> other) { Note("entered", other); });
  }

  void Walk(Ref<Node> node, Vec2 stride, int steps) {
    for (int i = 0; i < steps; ++i) {
      // Each stride starts from where the last step left the node, so one pushed back by a wall
      // does not build up distance beyond it.
      node->SetXY(Vec2(node->Position()) + stride);
      Step();
    }
  }

  std::vector<std::string> contacts;

 private:
  void Note(const std::string& verb, Ref<Collider> other) {
    contacts.push_back(verb + " " + other->GetNode().Name());
  }
};

TEST_F(BodyTest, ABallFallsThroughATriggerAndATouchAreaOntoTheFloor) {
  const Ref<Node> ball = Build(R"(
    /ball: {pos: [0, 4, 60], Circle: 0.5, Body: {}}
    /button: {pos: [0, 3], Box: 1}
    /hoop: {pos: [0, 2], Box: {size: [1, 0.2], trigger: true}}
    /floor: {pos: [0, -1], Box: {size: [9, 2], solid: true}})")
                             ->Require("ball");
  Watch(ball);
  Wait(3);
  // The button is neither solid nor a trigger, so it goes unreported. The floor's top is at -1 + 2
  // / 2 = 0, which leaves the ball's centre at its radius, 0.5.
  EXPECT_THAT(contacts, ElementsAre("entered hoop", "hit floor"));
  EXPECT_NEAR(ball->Position().y, 0.5f, 0.03f);
  EXPECT_EQ(ball->Position().z, 60);
}

TEST_F(BodyTest, AnImpulseActsAtOnceButMovesOnlyASimulatedBody) {
  const Ref<Node> ball = Build("{Body: {gravity: 0, mass: 2, enabled: false}}");
  const Ref<Body> body = ball->Require<Body>();
  body->AddImpulse({6, 0});
  // 6 / 2 = 3 units a second. The velocity is set even while the body is disabled, and is kept
  // until it is simulated, when one second carries it to x = 3.
  EXPECT_THAT(body->Velocity(), IsNear2D(3, 0));
  Wait(1);
  EXPECT_THAT(ball->Position(), IsNear2D(0, 0));
  body->SetSimulated(true);
  Wait(1);
  EXPECT_THAT(ball->Position(), IsNear2D(3, 0));
}

TEST_F(BodyTest, AWalkerEntersTriggersAndIsHeldInByAConcaveWall) {
  const Ref<Node> town = Build(R"(
    /walker: {Circle: 0.3, Body: {gravity: 0}}
    /door: {pos: [2, 0], Box: {size: 1, trigger: true}}
    /bay:
      scale: [-1, 1]
      Polygon: {solid: true, points: [[0, 1], [-4, 1], [-4, -1], [0, -1], [0, -2], [-5, -2], [-5, 2], [0, 2]]})");
  const Ref<Node> walker = town->Require("walker");
  Watch(town->Require("door"));
  // The strides add up to 20 units, far past the wall. The negative scale mirrors the bay, putting
  // its inner wall at x = 4, where a walker of radius 0.3 stops at 3.7. The walker starts inside
  // the hollow, so filling in the concave outline would leave it no room.
  Walk(walker, {0.1f, 0}, 200);
  EXPECT_THAT(contacts, ElementsAre("entered walker"));
  EXPECT_NEAR(walker->Position().x, 3.7f, 0.05f);

  const Vec2 stopped = walker->Position();
  Wait(1);
  EXPECT_LT(Distance(Vec2(walker->Position()), stopped), 0.05f);
}

TEST_F(BodyTest, ReshapingRepeatsNoContactButLeavingAndReturningDoes) {
  const Ref<Node> horse = Build(R"(
    /horse: {Box: {size: 1, trigger: true}, Body: {gravity: 0}}
    /fence: {Box: {size: [1, 4], trigger: true}})")
                              ->Require("horse");
  const Ref<Collider> collider = horse->Require<Collider>();
  Watch(horse);
  Step();
  collider->SetOffset({0, 1});
  Step();
  horse->SetLocalScale(1.2f);
  Step();
  // The shapes overlap throughout, since the fence reaches 2 units up and the moved, enlarged box
  // spans 0.6 to 1.8. Only the first step reports.
  EXPECT_EQ(contacts.size(), 1u);

  collider->SetOffset({0, 9});
  Step();
  collider->SetOffset({0, 0});
  Step();
  collider->SetEnabled(false);
  Step();
  collider->SetEnabled(true);
  Step();
  // Two more: one for coming back from the far offset, one for being enabled again.
  EXPECT_EQ(contacts.size(), 3u);
}

TEST_F(BodyTest, ScenesDoNotTouchEachOther) {
  AddDocument("scenes/game", "node: {/net: {Box: {size: 9, trigger: true}}, /ball: {Circle: 1, Body: {}}}");
  Watch(Build("{Circle: 1, Body: {gravity: 0}}"));
  Scenes().Load("game", LoadMode::Additive);
  Step(10);
  // Shows that the added scene really was simulated, so the empty contact list is not due to it
  // standing still.
  EXPECT_LT(Scenes().FindNode("ball")->Position().y, 0);
  Scenes().Unload("game");
  Step(10);
  EXPECT_THAT(contacts, IsEmpty());
}

TEST_F(BodyTest, AListenerMayDestroyWhatIsStillToBeReported) {
  const Ref<Node> town = Build(R"(
    /walker: {Circle: 1, Body: {gravity: 0}}
    /crowd/a: {Circle: {trigger: true}}
    /crowd/b: {Circle: {trigger: true}}
    /flat: {Box: {size: 1, solid: true}, scale: [0, 1]})");
  Watch(town->Require("walker"));
  // Both circles overlap the walker in the same step. The first report destroys their parent, so
  // the second must be dropped. The flat box, with no width, must add no contact either.
  town->Require<Collider>("walker")->triggerEntered.Add(town.Get(),
                                                        [&] { town->Require("crowd")->Destroy(); });
  Step(3);
  EXPECT_EQ(contacts.size(), 1u);
}

}  // namespace
}  // namespace kiru
