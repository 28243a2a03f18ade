/*
 * Checks small display helpers: transform setters, camera sizing, texture flow, sorting order,
 * letter spacing and saving textures. Each test builds a node with the component in question, lets
 * time pass where the effect needs it, and compares the resulting numbers.
 */
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "framework/display/cs_transform.h"
#include "framework/display/other_expand.h"
#include "framework/framework_test.h"

namespace kiru {
namespace {

using DisplayTest = FrameworkTest;

TEST_F(DisplayTest, TransformSettersKeepTheOtherCoordinatesAndIgnoreAMissingNode) {
  const auto node = Build("{pos: [10, 10, 10], /child: [1, 2, 3]}")->Require("child");
  CSTransform::SetLocalXAndY(node, 5, 6);
  EXPECT_EQ(node->LocalPosition(), Vec3(5, 6, 3));
  // SetY takes a world coordinate: the parent stands at y = 10, so 0 in the world is -10 locally.
  CSTransform::SetY(node, 0);
  EXPECT_EQ(node->LocalPosition(), Vec3(5, -10, 3));
  node->Destroy();
  EXPECT_NO_THROW(CSTransform::SetLocalScaleX(node, 2));
  EXPECT_NO_THROW(CSTransform::SetXAndY(node, 1, 1));
}

TEST_F(DisplayTest, TheCameraIsResizedOnlyOnScreensLessThanTwiceAsWideAsHigh) {
  // Below twice as wide as high, the expected size is 9.6 * height / width: 9.6 * 1080 / 1920 =
  // 5.4, and 9.6 * 1080 / 2159 is about 4.802. At exactly 2160 by 1080 the size of 3 from the
  // document stays.
  const std::pair<LogicalScreen, float> cases[] = {
      {{1920, 1080}, 5.4f}, {{1080, 1920}, 17.067f}, {{2159, 1080}, 4.802f}, {{2160, 1080}, 3}};
  for (const auto& [screen, size] : cases) {
    Global<LogicalScreen>() = screen;
    EXPECT_NEAR(Build("{Camera: {size: 3}, CustomResizeCamera: {}}")->Get<Camera>()->OrthographicSize(), size,
                0.001f);
  }
}

TEST_F(DisplayTest, ATextureFlowsOnItsOwnMaterialAndWrapsRound) {
  const auto sprite = Build("{Sprite: {}, TextureFlow: [1, 1]}")->Get<SpriteRenderer>();
  Wait(1.5f);
  // After 1.5 seconds the offset has run to about (-1.5, 1.5), and whole turns are dropped, which
  // leaves (-0.5, 0.5). The tolerance allows for the length of a frame.
  EXPECT_LT(Distance(sprite->SharedMaterial()->GetLook().textureOffset, Vec2(-0.5f, 0.5f)), 0.05f);
  EXPECT_EQ(Material::Default()->GetLook().textureOffset, Vec2(0));
}

TEST_F(DisplayTest, AVideoStaysJustInFrontOfItsParent) {
  const auto screen = Build("{Sprite: {}, /video: {SortingGroup: {}, VideoOrderSync: {}}}");
  screen->Get<SpriteRenderer>()->SetSortingOrder(40);
  // The order is set after the build, so the video needs a step to follow it.
  Step();
  EXPECT_EQ(screen->Require<SortingGroup>("video")->SortingOrder(), 41);
}

TEST_F(DisplayTest, SpacingMovesEachLetterOfALineFurtherThanTheOneBefore) {
  AddFonts();
  const std::string text = R"(Text: {text: "abc\nde", align: left})";
  const auto plain = Build(text)->Get<Text>()->Layout().Letters();
  // The line break yields no letter, so there are five, and the shift starts again at 0 with "d".
  // Left alignment keeps the start of both lines in place, so the difference is the spacing alone.
  const auto spaced = Build("{TextSpacing: 10, " + text + "}")->Get<Text>()->Layout().Letters();
  ASSERT_EQ(spaced.size(), 5u);
  for (int i = 0; const float shift : {0, 10, 20, 0, 10}) {
    EXPECT_THAT(spaced[i].pen - plain[i].pen, IsNear2D(shift, 0));
    ++i;
  }
}

TEST_F(DisplayTest, ASavedTextureGetsItsEndingOnce) {
  const Texture texture(TransparentBitmap(2, 2));
  OtherExpand::SaveTextureToLocal(texture, folder.Path() / "a");
  OtherExpand::SaveTextureToLocal(texture, folder.Path() / "b.png");
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "a.png"));
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "b.png"));
}

}  // namespace
}  // namespace kiru
