/*
 * Tests the life of nodes and their scripts: callbacks, reparenting, scene loading, cloning and
 * templates. A probe component writes its callbacks to one global diary, and tests compare that
 * text to check both what ran and in which order. Changes that wait for a frame, such as loads,
 * unloads and first starts, take effect when the test calls Step.
 */
#include "engine/scene/scene.h"

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/script.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace kiru {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Diary {
  std::string text;
};
// Empties the diary as it is read, so a check sees what has happened since the one before it.
std::string TakeDiary() { return std::exchange(Global<Diary>().text, ""); }

// A script that notes its callbacks as name and event, and whose described fields give templates
// and clones a sprite, a number and references to fill in. Updates are not noted; a test hooks
// onUpdate instead.
class Probe : public Script, public DrawingPart {
 public:
  void Describe(Fields& fields) override {
    fields("sprite", sprite);
    fields("size", size);
    fields("friends", friends);
  }
  Ref<Sprite> GetSprite() const override { return sprite; }

  Ref<Sprite> sprite;
  int size = 0;
  std::vector<Ref<Probe>> friends;
  // Does nothing until a test replaces it, so OnUpdate can call it without a check.
  Action onUpdate = [] {};

 private:
  void Note(const char* event) { Global<Diary>().text += fmt::format("{}:{} ", GetNode().Name(), event); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("on"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { onUpdate(); }
  void OnDisable() override { Note("off"); }
  void OnRemove() override { Note("remove"); }
};

class SceneTest : public EngineTest {
 protected:
  // Templates find components by this name; without it, Probe in the YAML would be an unknown
  // component.
  SceneTest() { Global<ComponentRegistry>().Add<Probe>("Probe"); }
};

TEST_F(SceneTest, CallbacksFollowActivationAndEnabling) {
  const Ref<Node> root =
      Build("{/a: {Probe: {}}, /b: {Probe: {enabled: false}}, /c: {active: false, Probe: {}}}");
  // A disabled component is created but not switched on, while one on an inactive node is not even
  // created yet.
  EXPECT_EQ(TakeDiary(), "a:create a:on b:create ");
  root->Require<Probe>("b")->SetEnabled(true);
  root->Require("c")->SetActive(true);
  Step();
  // Enabling and activation call back at once, but starts wait for the frame and come after them,
  // in the order of the nodes.
  EXPECT_EQ(TakeDiary(), "b:on c:create c:on a:start b:start c:start ");
  root->Destroy();
  EXPECT_FALSE(root);
  // The whole tree is switched off before the first removal, so a script being removed finds its
  // siblings already off.
  EXPECT_EQ(TakeDiary(), "a:off b:off c:off a:remove b:remove c:remove ");
}

TEST_F(SceneTest, AnUpdateMayFailOrDestroyOthersWithoutEndingTheFrame) {
  const Ref<Node> root = Build("{/a: {Probe: {}}, /b: {Probe: {}}, /c: {Probe: {}}}");
  int updates = 0;
  // The callback destroys its own node and then goes on using what it captured, so the probe must
  // last until the call returns. The last line throws, as 'b' is already gone.
  root->Require<Probe>("a")->onUpdate = [&] {
    root->Require("a")->Destroy();
    root->Require("b")->Destroy();
    root->Require("b");
  };
  root->Require<Probe>("b")->onUpdate = [&] { updates += 100; };
  root->Require<Probe>("c")->onUpdate = [&] { ++updates; };
  Step(2);
  // Two frames give 'c' two updates. Had 'b' run after it was destroyed, the count would be 100 or
  // more. The single failure shows that 'a' did not run again either.
  EXPECT_EQ(updates, 2);
  EXPECT_THAT(TakeFailures(), ElementsAre(HasSubstr("has no node 'b'")));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldTransformEvenIntoAMirror) {
  const Ref<Node> root = Build(
      "{/toy: {pos: [3, 4], rot: -30, scale: 2}, /mirror: {pos: [1, 1], rot: 90, scale: [-2, 2]},"
      " /flat: {scale: 0}, /turned: {rot: [0, 180, 0]}}");
  const Ref<Node> toy = root->Require("toy");
  const Vec3 corner = toy->ToWorld({1, 1, 0});
  // The toy goes from one parent to the next without being reset, so an error at one step would
  // carry into those after it. A rotation of -30 reads back as 330.
  for (const char* parent : {"mirror", "turned", "."}) {
    toy->SetParent(root->Require(parent));
    EXPECT_THAT(toy->ToWorld({1, 1, 0}), IsNear2D(corner.x, corner.y)) << parent;
    EXPECT_NEAR(toy->Rotation(), 330, 1e-2) << parent;
  }
  // The toy is now a child of root, so this would close a cycle.
  EXPECT_THROW(root->SetParent(toy), Error);
  // A parent of zero scale cannot be inverted to find a local position; the result is zero rather
  // than infinity or NaN.
  toy->SetParent(root->Require("flat"));
  EXPECT_THAT(toy->LocalPosition(), IsNear2D(0, 0));
}

TEST_F(SceneTest, LoadsWaitForTheNextFrameAndTheLatestSceneIsSearchedFirst) {
  AddDocument("scenes/Home", "node: {/home: {tag: Cam, Probe: {}}, /pet: {Probe: {}}}");
  AddDocument("scenes/Game", "node: {/game: {tag: Cam}}");
  Scenes().Load("Home");
  EXPECT_FALSE(Scenes().Find("Home"));
  Step();
  EXPECT_EQ(TakeDiary(), "home:create home:on pet:create pet:on home:start pet:start ");

  const auto loading = Scenes().Load("Game", LoadMode::Additive);
  // Holds the load at its ready mark: however many frames pass, the scene cannot be found until
  // this is set again.
  loading->allowActivation = false;
  Step(3);
  EXPECT_FALSE(loading->isDone);
  EXPECT_EQ(loading->progress, SceneOperation::kReadyProgress);
  EXPECT_FALSE(Scenes().Find("Game"));
  loading->allowActivation = true;
  Step();
  EXPECT_TRUE(loading->isDone);
  EXPECT_EQ(loading->progress, 1);
  // Both scenes have a node with this tag, and the one loaded last wins. New nodes still go to the
  // first scene, as the next check shows.
  EXPECT_EQ(Scenes().FindByTag("Cam")->Name(), "game");
  EXPECT_EQ(Node::Make("stray")->GetScene()->Name(), "Home");

  Scenes().KeepAcrossLoads(*Scenes().FindNode("pet"));
  Scenes().Load("Game");
  Step();
  // The kept 'pet' reports nothing at all: it is neither switched off nor created anew when its
  // scene is replaced.
  EXPECT_EQ(TakeDiary(), "home:off home:remove ");
  EXPECT_EQ(Scenes().Loaded().size(), 1u);
}

// A scene that cannot be read when its frame comes: added, it is one failure among others; in place of all
// others, it leaves nothing to show, and so ends the game with one line rather than a blank screen.
TEST_F(SceneTest, ASceneThatCannotBeReadEndsTheGameOnlyWhenItWasToReplaceAll) {
  AddDocument("scenes/Home", "node: {/home: {}}");
  AddToPack(PackKind::Document, "scenes/Broken", "\x01 not a document");
  Scenes().Load("Home");
  Step();
  // Added beside Home, the unreadable scene costs one recorded failure; Step returns and 'home' is
  // still there.
  Scenes().Load("Broken", LoadMode::Additive);
  Step();
  EXPECT_EQ(TakeFailures().size(), 1u);
  EXPECT_TRUE(Scenes().FindNode("home"));

  Scenes().Load("Broken");
  EXPECT_THAT([this] { Step(); },
              testing::ThrowsMessage<Error>(testing::HasSubstr("the scene 'Broken' cannot be shown")));
  // The error went to the caller of Step, so it is not recorded a second time.
  EXPECT_THAT(TakeFailures(), testing::IsEmpty());
  // The failed load is not tried again, or this frame would throw too.
  Step();
}

TEST_F(SceneTest, ADetachedNodeStaysInItsSceneAndGoesWithItsUnload) {
  AddDocument("scenes/Town", "node: {}");
  AddDocument("scenes/Game", "node: {/ball: {/shine: {}}}");
  Scenes().Load("Town");
  Scenes().Load("Game", LoadMode::Additive);
  Step();
  const Ref<Node> shine = Scenes().FindNode("ball/shine");
  // Without a parent the node becomes a root of Game, the scene it was in, and not of Town, where
  // new nodes go. Its clone counts as new and so goes to Town.
  shine->SetParent({});
  EXPECT_EQ(shine->GetScene()->Name(), "Game");
  const Ref<Node> copy = shine->Clone();
  EXPECT_EQ(copy->GetScene()->Name(), "Town");

  Scenes().Unload("Game");
  // Unloading waits for the next frame, so the node is still alive here.
  EXPECT_TRUE(shine);
  Step();
  EXPECT_FALSE(shine);
  EXPECT_TRUE(copy);
}

TEST_F(SceneTest, AnglesReadBackFrom0To360AndNoScaleMakesThemNaN) {
  const Ref<Node> node = Node::Make("node");
  for (const auto& [set, read] : {std::pair{-90.0f, 270.0f}, {720, 0}, {-1e-4f, 360 - 1e-4f}, {405, 45}}) {
    node->SetLocalRotation(set);
    EXPECT_NEAR(node->LocalRotation(), read, 1e-3f) << set;
    // The tolerance above would accept 360 for the case of -1e-4, so the upper limit has a check
    // of its own.
    EXPECT_LT(node->LocalRotation(), 360) << set;
  }
  node->SetLocalRotation(0);

  const auto finite = [](Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
  // Setting a world position or rotation under a parent divides by its scale. The first three
  // scales are zero on some axis, the last two mirror.
  for (const Vec3 scale : {Vec3(0), Vec3(0, 1, 1), Vec3(1, 0, 1), Vec3(-2, -3, 1), Vec3(-1, 1, 1)}) {
    node->SetLocalScale(scale);
    const Ref<Node> child = Node::Make("child", node);
    child->SetLocalRotation(30);
    EXPECT_TRUE(finite(child->Euler())) << scale;
    child->SetPosition({1, 2, 3});
    child->SetRotation(45);
    EXPECT_TRUE(finite(child->LocalPosition())) << scale;
    EXPECT_TRUE(finite(child->LocalEuler())) << scale;
    // A parent flattened on x or y cannot pass on a world angle, so there the values need only be
    // finite.
    if (scale.x * scale.y != 0) {
      EXPECT_NEAR(child->Rotation(), 45, 1e-2f) << scale;
    }
    child->SetParent({});
    EXPECT_TRUE(finite(child->LocalEuler())) << scale;
    EXPECT_TRUE(finite(child->LocalScale())) << scale;
    child->Destroy();
  }
}

TEST_F(SceneTest, ClonesPointAtTheirOwnPartsAndStillAtOutsiders) {
  const Ref<Node> root =
      Build("{/pair: {Probe: {friends: [twin, /other]}, /twin: {Probe: {}}}, /other: {Probe: {}}}");
  const Ref<Node> copy = root->Require("pair")->Clone();
  // The twin lies inside the cloned tree, so the reference moves to the copy's twin; 'other' lies
  // outside and stays the original.
  EXPECT_THAT(copy->Get<Probe>()->friends,
              ElementsAre(copy->Require<Probe>("twin"), root->Require<Probe>("other")));
}

TEST_F(SceneTest, ATemplateExtendsAnotherInItsOwnSkinAndReassemblesItsDrawing) {
  AddSprite("toys/rig/arm");
  AddSprite("toys/rig/hand");
  AddSprite("toys/bear/arm", {1, 1}, {}, {1, 2});
  AddSprite("toys/bear/hand", {1, 1}, {}, {1, 3});
  AddDocument("toys/rig", "node: {layer: Toys, /arm: {Probe: arm, /hand: {Probe: hand}}, /tail: {}}");
  // The bear takes the rig's nodes but looks up their sprites in its own folder. Its /arm is
  // merged, so it keeps the sprite and gains a size; null removes /tail; /cub uses the rig
  // directly and keeps the rig's sprites.
  AddDocument("toys/bear",
              "node: {use: rig, /arm: {Probe: {size: 3}}, /tail: null, /cub: {use: rig}, /a/b: [5, 6]}");
  const Ref<Node> bear = Instantiate("Toys/Bear");
  EXPECT_EQ(bear->Require<Probe>("arm")->sprite->Path(), "toys/bear/arm");
  EXPECT_EQ(bear->Require<Probe>("arm")->size, 3);
  EXPECT_EQ(bear->Require<Probe>("cub/arm")->sprite->Path(), "toys/rig/arm");
  // The hand is a child of the arm, yet its world position is the one given with the bear's
  // sprite, not that added to the arm's.
  EXPECT_THAT(bear->Require("arm/hand")->Position(), IsNear2D(1, 3));
  EXPECT_THAT(bear->Require("a/b/")->Position(), IsNear2D(5, 6));
  EXPECT_EQ(bear->Require("a/b")->GetLayer().Name(), "Toys");
  EXPECT_FALSE(bear->Find("tail"));
}

TEST_F(SceneTest, MistakesInATemplateNameTheirFileAndLine) {
  AddDocument("loop", "node: {use: loop}");
  const std::pair<const char*, const char*> cases[] = {
      {"\n/a: {Prob: {}}", "test.yaml:2: unknown component 'Prob'"},
      {"Probe:\n  sise: 1", "test.yaml:2: unknown field 'sise'"},
      {"Probe: {size: big}", "test.yaml:1: expected a whole number"},
      {"Probe: ghost", "Sprite at 'ghost'"},
      {"Probe: {friends: [nobody]}", "has no node 'nobody'"},
      {"position: [1, 2]", "unknown key 'position'"},
      {"use: loop", "loop.yaml:1: 'loop' uses itself"},
  };
  for (const auto& [yaml, message] : cases) {
    EXPECT_THAT([&] { Build(yaml); }, ThrowsMessage<Error>(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace kiru
