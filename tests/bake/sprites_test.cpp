/*
 * Checks how SVG drawings become sprites on shared texture pages, from trimming and pivots to
 * caching, cutting and packing. Most tests bake drawings, mount the pack in the global assets, and
 * read shapes and pixels back through them. One calls the atlas packer directly, and the last
 * looks at the game's own pack.
 */
#include <gmock/gmock.h>

#include "bake/atlas.h"
#include "bake/bake_fixture.h"
#include "engine/assets/sprite.h"

namespace kiru::bake {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

std::string Svg(const std::string& body) {
  return "<svg xmlns='http://www.w3.org/2000/svg'>\n" + body + "</svg>";
}

class BakedSprites : public BakeFixture {
 protected:
  // Runs before the fixture's destructor, so the assets let go of the pack before its folder is
  // removed.
  ~BakedSprites() override { ResetGlobals(); }

  void Mount(const Files& files) {
    // Sprites of an earlier mount must not answer for the new pack.
    ResetGlobals();
    Assets().Mount(BakeFiles(files));
  }

  static const SpriteShape& ShapeOf(std::string_view path) { return Assets().Require<Sprite>(path)->Shape(); }

  // Counted from the sprite's top left.
  static std::vector<int> PixelOf(std::string_view path, int x, int y) {
    const Bitmap page = Assets().Require<Sprite>(path)->GetTexture()->Pixels();
    // The offset may be negative, which reads the border round the sprite on its page.
    const glm::ivec2 at = glm::ivec2(ShapeOf(path).region.min) + glm::ivec2(x, y);
    const auto pixel = page.rgba.begin() + (at.y * page.width + at.x) * 4;
    return {pixel, pixel + 4};
  }

  std::size_t CacheEntries() const {
    return std::ranges::count_if(std::filesystem::recursive_directory_iterator(CacheFolder()),
                                 [](const auto& entry) { return entry.is_regular_file(); });
  }
};

TEST_F(BakedSprites, PartsAreTrimmedRoundTheirPivotsAndPremultiplied) {
  Mount({{"toys/Chest.svg", Svg(R"(
      <g id="lid" data-pivot="-50 -100" data-path="old/lid"><rect x="-50" y="-150" width="100" height="50" fill="red" opacity=".5"/></g>
      <g id="box" class="ink" stroke-width="10"><circle r="45" fill="blue"/></g>)")}});

  // The lid spans 100 by 50 pixels and its pivot is its bottom left corner. At 100 pixels to a
  // unit, with y pointing up, that gives bounds from 0, 0 to 1, 0.5, and the pivot at -50, -100
  // becomes -0.5, 1.
  const SpriteShape& lid = ShapeOf("toys/chest/lid");
  EXPECT_EQ(lid.bounds.min, Vec2(0, 0));
  EXPECT_EQ(lid.bounds.max, Vec2(1, 0.5f));
  EXPECT_EQ(lid.pivotInDrawing, Vec2(-0.5f, 1));
  // The name in data-path is a second one for the same place on the page, not a copy.
  EXPECT_EQ(ShapeOf("old/lid").region.min, lid.region.min);
  // Red at half opacity is stored multiplied by its alpha, hence 128 and not 255.
  EXPECT_THAT(PixelOf("toys/chest/lid", 0, 0), ElementsAre(128, 0, 0, 128));
  EXPECT_THAT(PixelOf("toys/chest/lid", -2, -2), ElementsAre(128, 0, 0, 128)) << "the edge is extruded";

  // A radius of 45 and half of the stroke's 10 make 50, so the ring is 100 wide, and a clear pixel
  // on each side makes 102.
  EXPECT_EQ(ShapeOf("toys/chest/box").region.Size(), Vec2(102)) << "its own stroke width, and a clear pixel";
  // Five pixels down at the middle is inside the stroke, which has the colour of the ink class.
  EXPECT_THAT(PixelOf("toys/chest/box", 51, 5), ElementsAre(0x4B, 0x35, 0x58, 255));
  EXPECT_THAT(Assets().GetPack().List(PackKind::Sprite, "toys/"),
              ElementsAre("toys/chest/lid", "toys/chest/box"));
}

TEST_F(BakedSprites, RectDensityAndSliceKeepWorldSizesAndABlurIsNotCutOff) {
  Mount(
      {{"sky.svg",
        R"(<svg data-rect="0 0 400 200" data-density="0.25" data-slice="10 20 30 40"><circle r="9"/></svg>)"},
       {"glow.svg",
        Svg(R"svg(<filter id="b" x="-2" y="-2" width="5" height="5"><feGaussianBlur stdDeviation="8"/></filter>
                                <circle r="20" filter="url(#b)"/>)svg")}});
  // A density of 0.25 turns 400 by 200 into 100 by 50 pixels, while the bounds below remain 4 by 2
  // units. The slice is likewise counted in the drawing's own pixels.
  EXPECT_EQ(ShapeOf("sky").region.Size(), Vec2(100, 50));
  EXPECT_EQ(ShapeOf("sky").bounds.min, Vec2(0, -2));
  EXPECT_EQ(ShapeOf("sky").bounds.max, Vec2(4, 0));
  EXPECT_EQ(ShapeOf("sky").slice, Vec4(0.1f, 0.2f, 0.3f, 0.4f));
  // The circle is 40 wide, so more than 70 means that the blur round it has been kept.
  EXPECT_GT(ShapeOf("glow").region.Size().x, 70);
}

TEST_F(BakedSprites, OnlyAChangedDrawingAndItsGroupAreBakedAgain) {
  const std::string black = Svg("<rect width='8' height='8'/>");
  Files files{{"venues/gym/a.svg", black}, {"venues/gym/toys/b.svg", black}, {"venues/pool/c.svg", black}};
  Mount(files);
  // The two gym drawings share a page although one lies in a folder further down, and the pool has
  // its own.
  EXPECT_THAT(Assets().GetPack().List(PackKind::Texture), testing::SizeIs(2));
  const std::string first = ReadFile(PackFile());
  const std::size_t entries = CacheEntries();

  // Half of each entry is cut away, as if writing it had been interrupted. The next bake has to
  // notice this and not use the remains.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(CacheFolder())) {
    if (entry.is_regular_file()) std::filesystem::resize_file(entry, entry.file_size() / 2);
  }
  Mount(files);
  EXPECT_TRUE(ReadFile(PackFile()) == first) << "damaged entries are made again";

  files["venues/gym/a.svg"] = Svg("<rect width='8' height='8' fill='blue'/>");
  Mount(files);
  // One new entry is for the changed drawing and one for its group. The pool and the gym's other
  // drawing add none, and the outdated entries stay in the cache.
  EXPECT_EQ(CacheEntries(), entries + 2);
  EXPECT_THAT(PixelOf("venues/gym/a", 4, 4), ElementsAre(0, 0, 255, 255));
  // The untouched drawing is still right on the page that was made again.
  EXPECT_THAT(PixelOf("venues/gym/toys/b", 4, 4), ElementsAre(0, 0, 0, 255));
}

TEST_F(BakedSprites, MistakesNameFileLineAndReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"<g id='a'>\n</h>", "a.svg:3: "},
      {"<g id='a'/>\n<g id='a'/>", "a.svg:3: the id 'a' is used twice"},
      {"<g id='a'/>\n<g id='A'/>", "a.svg:3: there already is a sprite"},
      {"<use href='#gone'/>", "a.svg:2: nothing has the id 'gone'"},
      {"<g id='a'/>\n<circle r='4'/>", "a.svg:3: this <circle> is in no part"},
      {"<g id='a' data-pivot='1'/>", "a.svg:2: 'data-pivot' takes 2"},
      {"<g id='a' data-pivto='1 2'/>", "a.svg:2: unknown attribute"},
      {"<g id='a'><rect width='5000' height='2'/></g>", "a.svg:2: longer than"},
  };
  for (const auto& [body, error] : cases) EXPECT_THAT(ErrorOf({{"a.svg", Svg(body)}}), StartsWith(error));
}

TEST_F(BakedSprites, ALargeMostlyClearPictureIsCutIntoItsInkedSquares) {
  // Squares of 16 pixels. The pen is within one pixel of the squares on either side of it, so both count.
  Mount({{"sparse.svg", R"(<svg data-rect="0 0 1024 512"><rect x="40" y="40" width="20" height="20"/>
                             <rect x="100" y="0" width="100" height="70"/>
                             <rect x="319" y="256" width="1" height="32"/>
                             <rect x="500" y="100" width="60" height="10"/>
                             <rect x="500" y="110" width="20" height="30"/></svg>)"},
         {"full.svg", R"(<svg data-rect="0 0 1024 512"><rect width="600" height="512"/></svg>)"},
         {"small.svg", R"(<svg data-rect="0 0 256 256"><rect width="2" height="2"/></svg>)"}});
  // Gives each piece as left, top, right and bottom in pixels. A rectangle from 100 to 200 reaches
  // from 99 to 201 with its margin and so takes the squares from 96 to 208. The pen, from 319 to
  // 320, touches the squares on both sides of 320 and gets 304 to 336.
  const auto piecesOf = [](std::string_view path) {
    std::vector<Vec4> pieces;
    for (const Rect& piece : Assets().Require<Sprite>(path)->Pieces())
      pieces.emplace_back(piece.min.x, piece.min.y, piece.max.x, piece.max.y);
    return pieces;
  };
  // The L ends its wide row where the rows below it narrow, and goes on down as the narrow one.
  EXPECT_THAT(piecesOf("sparse"),
              ElementsAre(Vec4(96, 0, 208, 80), Vec4(32, 32, 64, 64), Vec4(496, 96, 576, 112),
                          Vec4(496, 112, 528, 144), Vec4(304, 240, 336, 304)));
  EXPECT_EQ(ShapeOf("sparse").region.Size(), Vec2(1024, 512)) << "the whole picture is kept";
  // Ink covers 600 of the 1024 columns, so the picture stays whole, which an empty list stands
  // for.
  EXPECT_THAT(piecesOf("full"), testing::IsEmpty()) << "too much ink to be worth it";
  // Almost all of this one is clear, but it is too small to be cut.
  EXPECT_THAT(piecesOf("small"), testing::IsEmpty());
}

TEST(Atlas, SpillsOntoFurtherPagesWithoutOverlap) {
  // One very wide strip and sixty pictures that grow wider as they get lower, from 100 by 700 to
  // 749 by 169. All are added before any pointer is taken, since a growing vector would move them.
  std::vector<Picture> pictures{Picture(3000, 40)};
  for (int i = 0; i < 60; ++i) pictures.emplace_back(100 + i * 11, 700 - i * 9);
  std::vector<const Picture*> pointers;
  for (Picture& picture : pictures) {
    pointers.push_back(&picture);
    // Each picture is filled with its own number, counted from 1, so a page tells whose pixel it
    // holds.
    std::ranges::fill(picture.pixels, pointers.size());
  }

  const Atlas atlas = PackAtlas(pointers);
  EXPECT_THAT(atlas.pages.size(), testing::AllOf(testing::Gt(1), testing::Le(4)));
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const auto [page, left, top] = atlas.spots[i];
    // The four corners just outside a picture belong to its extruded border and must carry its
    // number. A neighbour packed too close would have overwritten one of them.
    for (const int y : {top - 1, top + pictures[i].height}) {
      for (const int x : {left - 1, left + pictures[i].width}) EXPECT_EQ(atlas.pages[page].At(x, y), i + 1);
    }
  }
}

// A dressed role is drawn limb over clothes over limb: were they on different pages, each would take a draw
// call.
TEST_F(BakedSprites, TheCastAndItsClothesShareOnePage) {
  ResetGlobals();
  Assets().Mount(Pack(KIRU_PACK));
  // The rabbit's torso stands for the whole cast: every outfit and every role sprite is held
  // against its page.
  const Texture* page = Assets().Require<Sprite>("roles/rabbit/torso")->GetTexture().Get();
  const std::vector<std::string> outfits = Assets().GetPack().List(PackKind::Sprite, "wardrobe/outfits/");
  // If the folder were renamed, the loop over the outfits would have nothing to compare and would
  // pass.
  ASSERT_FALSE(outfits.empty());
  for (const std::string& path : outfits) {
    EXPECT_EQ(Assets().Require<Sprite>(path)->GetTexture().Get(), page) << path;
  }
  for (const std::string& path : Assets().GetPack().List(PackKind::Sprite, "roles/")) {
    EXPECT_EQ(Assets().Require<Sprite>(path)->GetTexture().Get(), page) << path;
  }
}

}  // namespace
}  // namespace kiru::bake
