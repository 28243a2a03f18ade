#include "engine/render/gl/gl_textures.h"

#include "engine/assets/texture.h"
#include "engine/core/clock.h"
#include "picture_test.h"

namespace kiru {
namespace {

constexpr int kPageBands = 40;
constexpr size_t kPageBytes = size_t{4} * 8 * kPageBands * Texture::kBandRows;

// The card's copies of pages drawn in whole frames, with real GL, each page 8 pixels wide and 40 bands tall.
class CardCopies : public PictureTest {
 protected:
  // Pages of these names, which are all the content of the test; GL starts with them.
  std::vector<const Texture*> Pages(std::initializer_list<std::string> paths) {
    for (const std::string& path : paths) {
      AddToPack(PackKind::Texture, path,
                Texture::Encode(TransparentBitmap(8, kPageBands * Texture::kBandRows)));
    }
    Global<Graphics>().Screenshot();
    std::vector<const Texture*> pages;
    for (const std::string& path : paths) pages.push_back(Assets().Require<Texture>(path).Get());
    return pages;
  }

  // What one frame paints, back to front: each page over the whole view, reading its rows from `top` to
  // `bottom`; a plain opaque screen over all of it if `covered`; then what is painted over the screen.
  struct Paint {
    const Texture* page;
    float top = 0;
    float bottom = 1;
  };
  const DrawList& Frame(std::initializer_list<Paint> paints, bool covered = false,
                        std::initializer_list<Paint> over = {}) {
    list_.Reset();
    list_.BeginPass({{0, 0}, {1, 1}}, Color{0, 0, 0, 1});
    const auto add = [&](const Paint& paint) {
      const std::array<Vertex, 4> quad{{{{-1, -1}, {0, paint.bottom}, ~0u},
                                        {{1, -1}, {1, paint.bottom}, ~0u},
                                        {{1, 1}, {1, paint.top}, ~0u},
                                        {{-1, 1}, {0, paint.top}, ~0u}}};
      list_.AddPolygon({paint.page}, quad);
    };
    for (const Paint& paint : paints) add(paint);
    if (covered) {
      const std::array<Vertex, 4> screen{{{{-1, -1}}, {{1, -1}}, {{1, 1}}, {{-1, 1}}}};
      list_.AddPolygon({nullptr, DrawState::kUnmasked, /*opaque=*/true}, screen);
    }
    for (const Paint& paint : over) add(paint);
    list_.Finish();
    return list_;
  }

  // Readies the frame on the card, as the device does around its picture, and moves on to the next.
  void Draw(GlTextures& card, const DrawList& list) {
    card.Prepare(list);
    card.DropIdle();
    Step();
  }

 private:
  DrawList list_;
};

TEST_F(CardCopies, WhatACoverHidesIsOnTheCardBeforeTheCoverLifts) {
  const Texture& place = *Pages({"place"}).front();
  GlTextures card;
  const DrawList& hidden = Frame({{&place}}, /*covered=*/true);
  ASSERT_TRUE(hidden.Batches(hidden.Passes().front()).size() == 1 && !hidden.Uses(place));

  // A little in each frame.
  card.Prepare(hidden);
  EXPECT_EQ(card.BandsHeld(place), GlTextures::kHiddenBandsPerFrame);
  EXPECT_EQ(card.Bytes(), kPageBytes);
  card.DropIdle();
  Step();
  for (int frame = 1; frame * GlTextures::kHiddenBandsPerFrame < kPageBands; ++frame) Draw(card, hidden);
  EXPECT_EQ(card.BandsHeld(place), kPageBands);

  // The cover lifts: what shows has nothing left to hand over.
  Draw(card, Frame({{&place}}));
  EXPECT_EQ(card.BandsHeld(place), kPageBands);
  EXPECT_EQ(card.Bytes(), kPageBytes);
}

TEST_F(CardCopies, OnlyTheRowsThatTheHiddenReadGoAhead) {
  const Texture& place = *Pages({"place"}).front();
  GlTextures card;
  // Two bands, with a row on either side for filtering: bands 9 to 12.
  for (int frame = 0; frame < 3; ++frame) Draw(card, Frame({{&place, 10.0f / 40, 12.0f / 40}}, true));
  EXPECT_EQ(card.BandsHeld(place), 4);
}

TEST_F(CardCopies, WhatIsHiddenTakesNoRoomFromWhatWasDrawnOrHiddenWithinASecond) {
  const std::vector<const Texture*> pages = Pages({"old", "shown", "hidden", "also hidden"});
  const Texture& old = *pages[0];
  const Texture& shown = *pages[1];
  const Texture& hidden = *pages[2];
  const Texture& alsoHidden = *pages[3];
  GlTextures card(2 * kPageBytes);
  Draw(card, Frame({{&old}}));
  const DrawList& covered = Frame({{&hidden}, {&alsoHidden}}, true, {{&shown}});

  // Within a second of its last drawing, the idle page keeps its room.
  Draw(card, covered);
  EXPECT_EQ(card.BandsHeld(old), kPageBands);
  EXPECT_EQ(card.BandsHeld(hidden), 0);
  Step(Clock::kFramesPerSecond);

  // Then it goes for the first hidden one, which keeps the second out.
  for (int frame = 0; frame < 2; ++frame) Draw(card, covered);
  EXPECT_EQ(card.BandsHeld(old), 0);
  EXPECT_EQ(card.BandsHeld(shown), kPageBands);
  EXPECT_EQ(card.BandsHeld(hidden), 2 * GlTextures::kHiddenBandsPerFrame);
  EXPECT_EQ(card.BandsHeld(alsoHidden), 0);
  EXPECT_EQ(card.Bytes(), 2 * kPageBytes);
}

TEST_F(CardCopies, APageDroppedForRoomComesBackOnlyWhenItIsDrawn) {
  const std::vector<const Texture*> pages = Pages({"venue", "game"});
  const Texture& venue = *pages[0];
  const Texture& game = *pages[1];
  GlTextures card(kPageBytes);
  Draw(card, Frame({{&venue}}));
  // A screen of the game's own over the venue.
  const DrawList& covered = Frame({{&venue}}, true, {{&game}});
  Draw(card, covered);
  EXPECT_EQ(card.BandsHeld(venue), 0);

  // There is room again once the game is over, but while the venue stays hidden it is not made again.
  Draw(card, Frame({{&venue}}, true));
  Step(Clock::kFramesPerSecond);
  Draw(card, Frame({{&venue}}, true));
  EXPECT_EQ(card.BandsHeld(venue), 0);
  Draw(card, Frame({{&venue}}));
  EXPECT_EQ(card.BandsHeld(venue), kPageBands);
}

TEST_F(CardCopies, MakingRoomForAPageNeverDropsAnotherThatTheSameFrameDraws) {
  const std::vector<const Texture*> pages = Pages({"first", "second", "third"});
  const Texture& first = *pages[0];
  const Texture& second = *pages[1];
  const Texture& third = *pages[2];
  GlTextures card(2 * kPageBytes);
  Draw(card, Frame({{&first}}));
  Draw(card, Frame({{&second}}));

  // The first is the least lately drawn, but this frame draws its top band after the third.
  Draw(card, Frame({{&third}, {&first, 0, 0.01f}}));
  EXPECT_EQ(card.BandsHeld(first), kPageBands);
  EXPECT_EQ(card.BandsHeld(second), 0);
  EXPECT_EQ(card.BandsHeld(third), kPageBands);
}

}  // namespace
}  // namespace kiru
