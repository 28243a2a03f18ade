/*
 * Draws sprites, masks and clipped shapes with the fixture's offscreen graphics and checks the
 * colours at chosen world points. Sprites go into the pack first, then nodes that use them are
 * built, and a screenshot is compared with the samples. Two tests compare whole pictures byte by
 * byte instead: one draws a sprite cut in pieces, the other takes a screenshot in bands.
 */
#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "picture_test.h"

namespace kiru {
namespace {

using SpritePicture = PictureTest;

TEST_F(SpritePicture, FollowsTransformFlipAndColour) {
  AddFlag("flag");
  AddSprite("white");
  Build(R"(
    /upright: {pos: [-6, 2], Sprite: flag}
    /flipped: {pos: [-3, 2], Sprite: {sprite: flag, flipX: true}}
    /turned: {pos: [0, 2], rot: 90, Sprite: flag}
    /flat: {pos: [3, 2], scale: 0, Sprite: flag}
    /hidden: {pos: [6, 2], Sprite: {sprite: flag, enabled: false}}
    /faded: {pos: [0, -2], Sprite: {sprite: white, color: [1, 1, 0, 0.5], tint: [0, 1, 1, 1]}}
  )");
  // A turn of 90 goes anticlockwise: the red top of /turned comes to lie on the left, and (0.5,
  // 2.5) shows the blue that was at the lower right. For /faded, colour times tint is (1 * 0, 1 *
  // 1, 0 * 1, 0.5 * 1) = (0, 1, 0, 0.5), which over black gives (0, 0.5, 0).
  ExpectPicture({{{-6, 2.5}, kRed},
                 {{-6.5, 1.5}, kGreen},
                 {{-5.5, 1.5}, kBlue},
                 {{-3.5, 1.5}, kBlue},
                 {{-0.5, 2}, kRed},
                 {{0.5, 2.5}, kBlue},
                 {{3, 2}, kBlack},
                 {{6, 2}, kBlack},
                 {{0, -2}, {0, 0.5, 0, 1}}});
}

TEST_F(SpritePicture, FillsARectangleTiledSlicedOrPlain) {
  AddFlag("flag", /*slice=*/{1.2, 1.2, 0.4, 0.4});
  // The tiled rectangle is 1000.5 units wide, or 500.25 flags, and begins far off screen. Tiles
  // are laid from its lower left corner, so their left edges fall on even x and the last one is
  // cut at -1.5: (-1.75, 0.5) is still green and (-1.25, 0.5) is black.
  Build(R"(
    /tiled: {Sprite: {sprite: flag, mode: tiled, rect: [-1002, 0, -1.5, 3]}}
    /sliced: {Sprite: {sprite: flag, mode: sliced, rect: [0, -4, 8, 4]}}
    /plain: {Sprite: {mode: plain, rect: [-8, -4, -4, -2]}}
  )");
  ExpectPicture({{{-5.5, 0.5}, kGreen},
                 {{-4.5, 2.5}, kBlue},
                 {{-3, 1.5}, kRed},
                 {{-1.75, 0.5}, kGreen},
                 {{-1.25, 0.5}, kBlack},
                 {{-5, 3.5}, kBlack}});
  // The borders of 1.2 on the left and at the top reach past the flag's changes of colour, 1 unit
  // from those edges, so the changes lie in parts that are not stretched across them. Green ends
  // at x = 1 and red at y = 3, however large the rectangle is.
  ExpectPicture(
      {{{4, 3.2}, kRed}, {{4, 2.7}, kBlue}, {{0.8, 0}, kGreen}, {{1.3, 0}, kBlue}, {{-6, -3}, kWhite}});
}

TEST_F(SpritePicture, WaterTintsBelowItsLevelOnlyForThoseWhoShareIt) {
  AddSprite("white", {2, 4});
  AddDocument("water", "material: {waterColor: '#0000FF'}");
  const Ref<Node> root = Build(R"(
    /swimmer: {pos: [-4, 0], rot: 20, Sprite: white}
    /other: {pos: [4, 0], Sprite: {sprite: white, material: water}}
  )");
  // The threshold is set on a copy, so the water material that /other shares keeps its own value
  // and (4, -1) stays white.
  const Ref<Material> copy = Assets().Require<Material>("water")->Copy();
  copy->SetFloat("_MaskThreshold", 0.5f);
  const Ref<Renderer> swimmer = root->Require<Renderer>("swimmer");
  swimmer->SetSharedMaterial(copy);
  // Between the samples lies the level, 0.5. Below it white goes 0.6 of the way to the water's
  // blue: red and green fall to 0.4 and blue stays 1.
  ExpectPicture({{{-4, 0.6}, kWhite}, {{-4, 0.4}, {0.4, 0.4, 1, 1}}, {{4, -1}, kWhite}});
  // The sprites have different materials and must still share one draw call, so neither the water
  // colour nor the threshold may split the batch.
  EXPECT_EQ(Global<Graphics>().BuildFrame().DrawCallCount(), 1u);

  // A renderer whose material is destroyed falls back to the default one, not to the material it
  // had before.
  copy->Destroy();
  EXPECT_TRUE(swimmer->SharedMaterial() == Material::Default());
  ExpectPicture({{{-4, 0.4}, kWhite}});
}

TEST_F(SpritePicture, ASparseSpriteInPiecesLooksTheSameAsWhole) {
  // Clear but for two soft patches, each within one texel of its piece's edge: a slope of colour and alpha
  // that shows any texture coordinate out of place.
  constexpr int kWidth = 64;
  constexpr int kHeight = 32;
  // In texels. Together the pieces cover 12 * 12 + 22 * 16 = 496 of 2048, about a quarter, which
  // leaves room for the check that they cost less than half the overdraw.
  const std::vector<Rect> pieces{{{2, 2}, {14, 14}}, {{38, 14}, {60, 30}}};
  Bitmap sparse = TransparentBitmap(kWidth, kHeight);
  for (const Rect& piece : pieces) {
    for (int row = static_cast<int>(piece.min.y) + 1; row < static_cast<int>(piece.max.y) - 1; ++row) {
      for (int column = static_cast<int>(piece.min.x) + 1; column < static_cast<int>(piece.max.x) - 1;
           ++column) {
        uint8_t* pixel = &sparse.rgba[PixelOffset(sparse, column, row)];
        // The row within a piece runs from 1 to at most 14, so alpha goes from 52 to at most 208
        // and fits a byte. The colours below are alpha times a fraction under 1, so they never
        // exceed alpha, as in premultiplied colour.
        const auto alpha = static_cast<uint8_t>(40 + 12 * (row - piece.min.y));
        pixel[0] = static_cast<uint8_t>(alpha * column / kWidth);
        pixel[1] = static_cast<uint8_t>(alpha * row / kHeight);
        pixel[3] = alpha;
      }
    }
  }
  AddToPack(PackKind::Texture, "sparse", Texture::Encode(sparse));
  const SpriteShape shape{{{}, {kWidth, kHeight}}, {{-3.2f, -1.6f}, {3.2f, 1.6f}}, {}, {}};
  AddToPack(PackKind::Sprite, "whole", SpriteRecord{"sparse", "sparse", shape}.Encode());
  AddToPack(PackKind::Sprite, "pieces", SpriteRecord{"sparse", "sparse", shape, pieces}.Encode());
  // Shows the sprite twice, once turned and flipped and once stretched over a rectangle, and
  // returns the frame's counts with its picture. The node is destroyed before the return, or the
  // second call would draw the first call's sprites as well.
  const auto draw = [&](const std::string& sprite) {
    const Ref<Node> node = Build(R"(
      /turned: {pos: [-3, 0.5], rot: 25, scale: [1.3, 0.9], Sprite: {sprite: )" +
                                 sprite + R"(, flipX: true}}
      /stretched: {pos: [4, 0], Sprite: {sprite: )" +
                                 sprite + R"(, rect: [-3.5, -3, 3, 2.5], color: [1, 1, 0.5, 1]}}
    )");
    const DrawList& list = Global<Graphics>().BuildFrame();
    const std::pair counts{list.DrawCallCount(), list.Overdraw()};
    Bitmap picture = Global<Graphics>().Screenshot();
    node->Destroy();
    return std::pair{counts, std::move(picture)};
  };

  const auto [wholeCounts, whole] = draw("whole");
  const auto [piecesCounts, inPieces] = draw("pieces");
  EXPECT_EQ(Assets().Require<Sprite>("pieces")->Bounds(), Assets().Require<Sprite>("whole")->Bounds());
  EXPECT_EQ(piecesCounts.first, wholeCounts.first);
  EXPECT_LT(piecesCounts.second, wholeCounts.second / 2);
  ASSERT_EQ(inPieces.rgba.size(), whole.rgba.size());
  // Each piece's triangles interpolate on their own, so a texture coordinate may round the other way: where
  // two texels differ much, that can move a pixel by a shade, and no further.
  int inked = 0;
  int differ = 0;
  for (size_t i = 0; i < whole.rgba.size(); ++i) {
    // Looks at red and green alone: alpha is above zero on the bare background too and would count
    // everywhere.
    inked += i % kBytesPerPixel < 2 && whole.rgba[i] > 0;
    differ += whole.rgba[i] != inPieces.rgba[i];
    EXPECT_NEAR(whole.rgba[i], inPieces.rgba[i], 1) << "at byte " << i;
  }
  // Two black pictures would agree as well, and prove nothing.
  EXPECT_GT(inked, 500) << "the patches are in view";
  EXPECT_LT(differ, inked / 100);
}

// Wide enough that a band is a few rows, and high enough for several bands and a short one at the end; then
// at another size, which the device's framebuffer for such pictures must follow.
TEST_F(SpritePicture, AScreenshotInBandsOfRowsIsTheOneDrawnWhole) {
  AddFlag("flag");
  Build(R"(
    /turned: {pos: [-3, 1], rot: 30, scale: 2.5, Sprite: flag}
    /flipped: {pos: [4, -1], scale: [3, 1.5], Sprite: {sprite: flag, flipX: true, color: [1, 1, 1, 0.6]}}
  )");
  // The first size comes twice in a row, so a picture is also taken when the size has not changed
  // since the last one.
  for (const LogicalScreen size : {LogicalScreen{1001, 777}, {1001, 777}, {640, 333}}) {
    SCOPED_TRACE(fmt::format("{} x {}", size.width, size.height));
    Global<LogicalScreen>() = size;
    const Bitmap whole = Global<Graphics>().Screenshot();
    std::vector<uint8_t> rows;
    int bands = 0;
    Global<Graphics>().Screenshot([&](std::span<const uint8_t> band) {
      // A band holds whole rows: at 1001 pixels wide, its size is a multiple of 4004 bytes.
      EXPECT_EQ(band.size() % (kBytesPerPixel * size.width), 0u);
      // Bands are joined as they arrive, so the comparison below also checks that they come in the
      // bitmap's own row order.
      rows.insert(rows.end(), band.begin(), band.end());
      ++bands;
    });
    EXPECT_GT(bands, 1);
    ASSERT_EQ(rows.size(), whole.rgba.size());
    EXPECT_TRUE(rows == whole.rgba);
    int red = 0;
    // Steps from pixel to pixel and reads the red byte. The flag at 0.6 alpha counts too, as 0.6 *
    // 255 = 153 over black.
    for (size_t i = 0; i < whole.rgba.size(); i += kBytesPerPixel) red += whole.rgba[i] > 128;
    EXPECT_GT(red, 2000) << "the flags are in view";
  }
}

TEST_F(SpritePicture, TextureOffsetWrapsWithinTheSprite) {
  AddFlag("flag");
  Build("{pos: [4, 0], Sprite: flag}");
  Build("Sprite: flag")->Get<Renderer>()->OwnMaterial()->SetTextureOffset({-0.75, 0});
  // At x = -0.75 the texture coordinate is 0.125; with the offset it is -0.625, which wraps to
  // 0.375, in the green half. The flag at x = 4 still has blue on its right, because the offset
  // was set on the other renderer's own material.
  ExpectPicture({{{-0.75, -0.5}, kGreen},
                 {{0, -0.5}, kBlue},
                 {{0.75, -0.5}, kGreen},
                 {{1.25, -0.5}, kBlack},
                 {{4.75, -0.5}, kBlue}});
}

TEST_F(SpritePicture, MasksCutTheOrdersInTheirRange) {
  AddSprite("hole", {2, 8});
  AddSprite("bar", {16, 1});
  // A mask cuts the orders above its back and up to its front: /left takes 2 and 3, /right takes 3
  // alone. Order 1 is in neither range, so /atBack, which shows inside masks, is black even at
  // (-4, 3).
  const Ref<Node> root = Build(R"(
    /left: {pos: [-4, 0], SpriteMask: {sprite: hole, back: 1, front: 3}}
    /right: {pos: [4, 0], SpriteMask: {sprite: hole, back: 2, front: 3}}
    /atBack: {pos: [0, 3], Sprite: {sprite: bar, mask: inside, order: 1}}
    /inOne: {pos: [0, 1], Sprite: {sprite: bar, mask: inside, order: 2}}
    /inBoth: {pos: [0, -1], Sprite: {sprite: bar, mask: inside, order: 3}}
    /outside: {pos: [0, -3], Sprite: {sprite: bar, mask: outside, order: 2}}
  )");
  ExpectPicture({{{-4, 3}, kBlack},
                 {{-4, 1}, kWhite},
                 {{0, 1}, kBlack},
                 {{4, 1}, kBlack},
                 {{-4, -1}, kWhite},
                 {{0, -1}, kBlack},
                 {{4, -1}, kWhite},
                 {{-4, -3}, kBlack},
                 {{4, -3}, kWhite}});

  root->Require("left")->SetActive(false);
  // With /left gone no mask covers order 2, so the bar that needs a mask vanishes there and the
  // bar that avoids masks is whole.
  ExpectPicture({{{-4, 1}, kBlack}, {{-4, -3}, kWhite}});
}

TEST_F(SpritePicture, AMaskHasTheShapeOfItsInkAndStaysInItsGroup) {
  AddSprite("sheet", {8, 8});
  // /held undoes the scale of its group, 100 * 0.01 = 1, so the sheet stays 8 units wide while the
  // mask's small bitmap is enlarged. /stranger has the higher order and would paint (-1, 1) red if
  // the group's mask let it through.
  const Ref<Node> root = Build(R"(
    /case: {SortingGroup: {}, SpriteMask: {}, scale: [100, 100], /held: {scale: 0.01, Sprite: {sprite: sheet, mask: inside}}}
    /stranger: {Sprite: {sprite: sheet, mask: inside, color: '#FF0000', order: 1}}
  )");
  Bitmap topLeft = TransparentBitmap(4, 4);
  // Fills two pixels in each of the top two rows, so the ink is the top left quarter.
  for (const int row : {0, 1})
    std::fill_n(&topLeft.rgba[PixelOffset(topLeft, 0, row)], 2 * kBytesPerPixel, 255);
  root->Require<SpriteMask>("case")->SetSprite(Sprite::FromBitmap(topLeft));
  ExpectPicture({{{-1, 1}, kWhite}, {{1, 1}, kBlack}, {{-1, -1}, kBlack}, {{-3, 1}, kBlack}});
}

class ClippedFlag : public Renderer {
  void Draw(Painter& painter) override {
    {
      // Both clips hold until the brace closes and leave their overlap, from (-2, -2) to (1, 1).
      // The flag at scale 4 reaches past it on every side, yet its colours must still meet at the
      // origin.
      const Painter::ClipScope outer(painter, {{-2, -2}, {8, 1}});
      const Painter::ClipScope inner(painter, {{-8, -8}, {1, 8}});
      painter.DrawSprite(*Assets().Require<Sprite>("flag"), Affine::From({0, 0}, 0, {4, 4}));
    }
    // Either clip alone would cut this rectangle away, so it shows that both have ended.
    painter.DrawRect({{5, 2}, {6, 3}}, {}, kWhite);
  }
};

TEST_F(SpritePicture, ClipScopesNestAndKeepThePictureInPlace) {
  AddFlag("flag");
  Node::Make("clipped")->Add<ClippedFlag>();
  ExpectPicture({{{-1, 0.3}, kRed},
                 {{-0.3, -1}, kGreen},
                 {{0.3, -1}, kBlue},
                 {{1.2, 0}, kBlack},
                 {{-2.2, 0}, kBlack},
                 {{0, 1.2}, kBlack},
                 {{5.5, 2.5}, kWhite}});
}

}  // namespace
}  // namespace kiru
