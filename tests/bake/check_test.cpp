/*
 * Runs the content check over small baked packs and compares its findings. A toy kind and a
 * one-part ball drawing are baked along with each test's own venue, an engine is started on the
 * pack, and the check reports what is wrong in it.
 */
#include <gmock/gmock.h>

#include "bake/bake_fixture.h"
#include "check/checks.h"
#include "engine/engine.h"

namespace kiru::bake {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// The kind names a sprite body without having a drawing. A thing that uses it, such as ball,
// supplies the part of that id from its own ball.svg.
constexpr const char* kToyKind = R"(
abstract: true
node: {/body: {Sprite: body}, /collider: {Box: [1, 1]}}
unit: {dragger: Normal}
)";

class ContentCheck : public BakeFixture {
 protected:
  std::set<std::string> FindingsIn(const std::string& yaml) {
    // CheckContent is not handed the pack, so this engine, though not named again, has to live
    // until the check returns.
    const Engine engine({.pack = BakeFiles({{"toy.yaml", kToyKind},
                                            {"ball.svg", "<svg><g id='body'><circle r='9'/></g></svg>"},
                                            {"v.yaml", yaml}})});
    return check::CheckContent().All();
  }
};

TEST_F(ContentCheck, PassesAThingThatGetsItsLookFromItsOwnDrawing) {
  EXPECT_THAT(FindingsIn("things: {ball: {use: toy}}\nvenue: {id: 1}\nnode: {}\nplace: [ball]"),
              testing::IsEmpty());
}

TEST_F(ContentCheck, MistakesNameFileLineAndReason) {
  const std::string venue = "things: {ball: {use: toy}}\nvenue: {id: 1}\nnode: {}\nplace:\n";
  const std::pair<std::string, const char*> cases[] = {
      {"node:\n  Spirte: a", "v.yaml:2: unknown component 'Spirte'"},
      {"node:\n  Sprite: gone", "v.yaml:2: there is no"},
      {"units: {}", "v.yaml:1: unknown key 'units'"},
      {"node: {}\nvenue: {id: 1, sceneBgmId: 77}", "v.yaml:2: kiruAudio has no row 77"},
      {"node: {}\nvenue: {id: 1, camRange: [1]}", "v.yaml:2: expected [x, y]"},
      {venue + "- ball: {dragger: {colour: red}}", "v.yaml:5: unknown field 'colour'"},
      {venue + "- ball: {dragger: {DragColliderNode: body}}", "v.yaml:5: the dragger needs a"},
      {venue + "- ball: {holder: Normal}", "v.yaml:5: the holder needs a node 'holdRoot/polygon/'"},
  };
  // ElementsAre also demands that one mistake gives one finding and sets off no others.
  for (const auto& [yaml, finding] : cases) EXPECT_THAT(FindingsIn(yaml), ElementsAre(StartsWith(finding)));
}

TEST_F(ContentCheck, FindsSoundAndUnitNumbersOfTheCodeThatNoContentHas) {
  // Baking empties the content folder but not the cache folder, so the code written here is still
  // there for the check.
  const std::filesystem::path code = CacheFolder() / "code";
  WriteFileAtomically(code / "door.cpp", "constexpr SoundId kOpen{1};\nconstexpr SoundId kShut{2};\n");
  WriteFileAtomically(code / "ball.h",
                      "constexpr UnitId kBall{5};\nconstexpr std::array kBoth{UnitId{5}, UnitId{6}};\n");
  const Engine engine(
      {.pack = BakeFiles(
           {{"a.yaml", "sounds: {1: {tone: 440}}"},
            {"toy.yaml", kToyKind},
            {"ball.svg", "<svg><g id='body'><circle r='9'/></g></svg>"},
            {"v.yaml", "things: {ball: {use: toy}}\nvenue: {id: 1}\nnode: {}\nplace: [ball: {id: 5}]"}})});
  // Sound 1 and unit 5 exist in the content and go unreported. Sound 2 and unit 6 do not, and each
  // is named with the line that mentions it. The order of files is left open.
  EXPECT_THAT(check::CheckContent(code).All(),
              testing::UnorderedElementsAre(
                  testing::EndsWith("door.cpp:2: no sounds: entry has the id 2"),
                  testing::EndsWith("ball.h:2: no thing has the unit id 6: pin it with `id: 6`")));
}

}  // namespace
}  // namespace kiru::bake
