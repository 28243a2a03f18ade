/*
 * Asks which colliders lie at a point and checks the answers against shapes built from YAML. HitAt
 * gives one hit and HitsAt a limited, ordered list, which NamesAt turns into node names for
 * comparison. No test here steps the simulation, so queries have to reflect the scene as it stands
 * at the call.
 */
#include "engine/physics/query.h"

#include "support/engine_test.h"

namespace kiru {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class QueryTest : public EngineTest {
 protected:
  static std::vector<std::string> NamesAt(Vec2 point, size_t limit, const QueryFilter& filter = {}) {
    std::vector<std::string> names;
    for (const RayHit& hit : HitsAt(point, limit, filter)) names.push_back(hit.collider->GetNode().Name());
    return names;
  }
};

TEST_F(QueryTest, ShapesFollowOffsetRotationAndScale) {
  const struct {
    const char* node;
    Vec2 inside, outside;
  } cases[] = {
      {"{Box: [4, 1], rot: 90}", {0, 1.9f}, {1.9f, 0}},
      {"{Box: {size: 1, offset: [2, 0], trigger: true}, scale: [-1, 1]}", {-2, 0}, {2, 0}},
      {"{Box: {size: 1, offset: [2, 0]}, rot: [0, 180, 0]}", {-2, 0}, {2, 0}},
      {"{Circle: 1, pos: [5, 0], scale: [2, 1]}", {6.9f, 0}, {6.6f, 0.8f}},
      {"{Polygon: [[-1, -1], [1, -1], [1, 1], [0, 0], [-1, 1]]}", {0.9f, 0.7f}, {0, 0.5f}},
  };
  // Each pair of points tells the right shape from a likely wrong one. The circle scaled by [2, 1]
  // must be an ellipse: (6.6, 0.8) is 1.79 from its centre, inside a circle of radius 2, but 0.8²
  // + 0.8² = 1.28 puts it outside the ellipse.
  for (const auto& [yaml, inside, outside] : cases) {
    const Ref<Node> node = Build(yaml);
    EXPECT_TRUE(HitAt(inside)) << yaml;
    EXPECT_FALSE(HitAt(outside)) << yaml;
    // The cases share the area around the origin, so a node left behind could answer for the next.
    node->Destroy();
  }
}

TEST_F(QueryTest, SeesChangesMadeInTheSameCall) {
  const Ref<Node> root = Build("{/toy: {Box: 1}}");
  const Ref<Collider> collider = root->Require<Collider>("toy");
  root->SetXY({5, 5});
  EXPECT_TRUE(HitAt({5, 5}).collider == collider);

  collider->SetEnabled(false);
  EXPECT_FALSE(HitAt({5, 5}));
  collider->SetEnabled(true);
  root->SetActive(false);
  EXPECT_FALSE(HitAt({5, 5}));
  root->SetActive(true);
  root->SetLocalScale({0, 1, 1});
  EXPECT_FALSE(HitAt({5, 5}));
  // Two empty references do not compare equal, so a miss cannot pass for a match.
  EXPECT_FALSE(HitAt({5, 5}).collider == RayHit{}.collider);
}

TEST_F(QueryTest, KeepsTheNearestHitsInAStableOrder) {
  Build(R"(
    /far: {Box: 1, pos: [0, 0, 9]}
    /a: {Box: 1}
    /b: {Box: 1, layer: Toys}
    /near: {Box: 1, pos: [0, 0, -1]}
    /c: {Box: 1})");
  EXPECT_THAT(NamesAt({}, 10), ElementsAre("near", "a", "b", "c", "far"));
  // The limit applies after sorting: "near" is built fourth and still comes first. Those at equal
  // depth keep the order they were built in.
  EXPECT_THAT(NamesAt({}, 2), ElementsAre("near", "a"));
  EXPECT_THAT(NamesAt({}, 10, {.layers = LayerMask::Of(Layer::Named("Toys"))}), ElementsAre("b"));
}

TEST_F(QueryTest, AnAutoBoxFitsItsOwnSpritesOrElseItsParents) {
  AddSprite("toy/post", {0.2f, 3});
  AddSprite("toy/flag", {2, 1}, {}, {1, 1});
  const Ref<Node> toy = Build(R"(
    /collider: {Box: auto, pos: [7, 7]}
    /post: {Sprite: toy/post, Box: auto}
    /flag: {Sprite: toy/flag}
    /spare: {Sprite: toy/flag, pos: [9, 9], active: false})");
  const Rect whole = toy->Require<Collider>("collider")->WorldBounds();
  // The post covers x from -0.1 to 0.1 and the flag x from 0 to 2, y from 0.5 to 1.5. Their union
  // grows by 0.1 on each side. The collider's own position and the inactive spare do not count.
  EXPECT_THAT(whole.min, IsNear2D(-0.2f, -1.6f));
  EXPECT_THAT(whole.max, IsNear2D(2.1f, 1.6f));
  // With the margin the post would be 0.4 wide, which is raised to 1; its height is 3 + 0.2.
  EXPECT_THAT(toy->Require<BoxCollider>("post")->Size(), IsNear2D(1, 3.2f));
  EXPECT_EQ(toy->Clone()->Require<Collider>("collider")->WorldBounds(), whole);
}

TEST_F(QueryTest, AShapeThatCouldNeverBeHitIsAMistakeInTheContent) {
  for (const char* yaml : {"{Box: auto}", "{Box: [1, 0]}", "{Polygon: [[0, 0], [1, 1]]}"}) {
    EXPECT_THAT([&] { Build(yaml); }, ThrowsMessage<Error>(HasSubstr("test.yaml:1"))) << yaml;
  }
}

}  // namespace
}  // namespace kiru
