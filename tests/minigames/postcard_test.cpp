/*
 * Plays the postcard maker with simulated fingers, from the easel in the clubhouse to the finished
 * card in the room. Tapping the easel opens the designer, where stickers are pulled off strips
 * onto a card; finishing sends a picture of the card as an event, and about a second later the
 * room gains a postcard that can be carried and pinned to a board. The fixture keeps a reference
 * to the open designer, which turns empty when the designer closes, and the tests wait for that
 * before they look at the room. Pixel positions are written for a 1920 x 1080 screen.
 */
#include "drive/target.h"
#include "engine/assets/sprite.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_rect.h"
#include "framework/events/game_event_dispatcher.h"
#include "interact/kiru_interact_manager.h"
#include "interact/model/kiru_scene.h"
#include "interact/scene_camera.h"
#include "minigames/game_test.h"
#include "minigames/postcard/design_post_list.h"
#include "minigames/postcard/design_post_wp.h"
#include "minigames/postcard/design_postcard.h"
#include "minigames/toys/postcard_toys.h"

namespace kiru {
namespace {

constexpr int kClubhouse = 11;
constexpr int kGym = 12;
constexpr int kPostcardId = EnterPostcardMaker_CB::POSTCARD_ID;
constexpr float kStripY = 1080 / 2.f + 428;  // in screen pixels from the top, on a 1920 x 1080 screen

// Units come in the order of the scene's dictionary. The tests take the last one as the newest
// postcard, so that order matters to them.
std::vector<Ref<IKiruUnit>> UnitsOf(const AbsKiruScene& scene, int unitId) {
  std::vector<Ref<IKiruUnit>> found;
  for (const auto& [index, unit] : scene.SceneUnitDict) {
    if (unit->KiruUnitCfg().id == unitId) found.push_back(unit);
  }
  return found;
}

// Gives the first unit of that name, or an empty Ref. Callers use the result at once, so the name
// must exist in the venue on show.
Ref<IKiruUnit> UnitNamed(const AbsKiruScene& scene, std::string_view name) {
  for (const auto& [index, unit] : scene.SceneUnitDict) {
    if (unit->KiruUnitCfg().unitName == name) return unit;
  }
  return {};
}

class PostcardTest : public GameTest {
 protected:
  void SetUp() override { Venue(kClubhouse); }

  // Must run with the easel in view, since it is opened by a tap. The designer is looked up in the
  // scene that holds the "postCard" node, and a new one has to be fetched each time, because
  // closing leaves the old reference empty.
  void OpenDesigner() {
    Tap(UnitNamed(CurScene(), "easel")->TrsKiru()->Require("collider"));
    card = Until("postCard")->GetScene()->Roots().back()->GetInChildren<DesignPostcard>();
    ASSERT_TRUE(card);
    Step();
  }
  Ref<Node> Strip(int n) const { return card->GetNode().Require("tabs/list" + std::to_string(n)); }
  Ref<Node> Sticker(int n, std::string_view name) const { return Strip(n)->Require(name); }
  Ref<Node> Content() const { return card->GetNode().Require("postCard/content"); }
  // Takes a sticker off the first strip by pulling it upwards, and leaves the finger down.
  void Pull(int finger, std::string_view name) {
    // Screen y grows downwards, so the finger rises 60 and then 150 pixels from where it came
    // down. It stays in one column because a sideways move would scroll the strip instead of
    // taking the sticker.
    const Pixel at = Target(Sticker(1, name)).Aim();
    Down(finger, at);
    Move(finger, Pixel{at.x, at.y - 60});
    Move(finger, Pixel{at.x, at.y - 150});
  }
  // Measures from the card's centre, 180 pixels above the middle of the screen, with y upwards:
  // (-200, 100) becomes pixel (760, 260).
  Pixel OnTheCard(float x, float y) const { return {960 + x, 540 - 180 - y}; }

  Ref<DesignPostcard> card;
};

TEST_F(PostcardTest, StickersPlacedWithSeveralFingersComeBackAsAPostcardThatCanBeCarried) {
  OpenDesigner();
  Pull(0, "medal");
  Pull(1, "trophy");
  Pull(2, "whistle");
  // Each finger holds a sticker of its own, so three drags are open at once.
  EXPECT_EQ(card->DragDict().size(), 3u);
  Move(0, OnTheCard(-200, 100));
  Move(1, OnTheCard(250, -120));
  Move(2, Pixel{60, 60});  // the table, beside the card
  Up(0);
  Up(1);
  Up(2);
  Step();
  EXPECT_EQ(Content()->ChildCount(), 2) << "one sticker was let go off the card";
  EXPECT_TRUE(card->DragDict().empty());

  // Counted beforehand, so that the checks below see just the postcard made here.
  const size_t before = UnitsOf(CurScene(), kPostcardId).size();
  Tap("btn_done");
  Until("the designer closes", [this] { return !card; });
  Wait(0.5f);
  EXPECT_EQ(UnitsOf(CurScene(), kPostcardId).size(), before) << "the postcard takes a second";
  // Now 1.2 s have passed since the designer closed, just over the second that the postcard takes.
  Wait(0.7f);
  const std::vector<Ref<IKiruUnit>> postcards = UnitsOf(CurScene(), kPostcardId);
  ASSERT_EQ(postcards.size(), before + 1);
  const Ref<IKiruUnit> postcard = postcards.back();
  const Ref<Sprite> picture = postcard->TrsKiru()->Require<SpriteRenderer>("target")->GetSprite();
  ASSERT_TRUE(picture);
  // The card measures 920 x 600 pixels, so the picture must keep a ratio of about 1.53.
  EXPECT_NEAR(picture->Size().x / picture->Size().y, 920.f / 600, 0.02f) << "the picture is of the card";

  Wait(1);
  EXPECT_FALSE(postcard->IsStoredInSceneUnits()) << "the postcard lies on something";
  // The postcard's lowest drawing order must be above the easel's highest, so that no part of it
  // is drawn behind.
  EXPECT_GT(postcard->RenderOrder().OrderMin, UnitNamed(CurScene(), "easel")->RenderOrder().OrderMax)
      << "the postcard lies hidden behind the easel";

  // Carried across the room and hung on the postcard board.
  const Ref<IKiruUnit> board = UnitNamed(CurScene(), "postcard_board");
  const Pixel from = Target(postcard->TrsKiru()->Require("collider")).Aim();
  Down(0, from);
  Move(0, Pixel{from.x + 30, from.y - 30});
  Move(0, Pixel{from.x + 60, from.y - 60});
  // The camera jumps while the finger still holds the postcard. The board's pixel is worked out
  // only afterwards, since the jump changes where the board falls on the screen.
  SceneCam().JumpTo(board->TrsKiru()->Position().x);
  Step();
  Move(0, Target(board->TrsKiru()->Require("collider")).Aim());
  Step(5);
  Up(0);
  Wait(1.5f);
  EXPECT_TRUE(board->ContainedUnits().Contains(postcard->UnitIndex())) << "the postcard hangs on the board";
}

// The board is near enough to the easel that a child carries a new card there on the narrowest screen without
// the room scrolling, and a card pinned anywhere on it, even at a corner, lies on the board.
TEST_F(PostcardTest, AMadePostcardIsPinnedNearTheEaselAndWithinTheBoard) {
  // A 4:3 screen with a half-height of 5.4 shows 10.8 x 4 / 3 = 14.4 units across.
  constexpr float kNarrowestView = 5.4f * 2 * 4 / 3;
  const Ref<IKiruUnit> board = UnitNamed(CurScene(), "postcard_board");
  const Ref<IKiruUnit> easel = UnitNamed(CurScene(), "easel");
  const Rect wall = board->TrsKiru()->Require<SpriteRenderer>("picture")->WorldBounds();
  const Rect maker = easel->TrsKiru()->Require("collider")->Get<Collider>()->WorldBounds();
  // Measures from the leftmost edge of the two to the rightmost, so both fit in one view whichever
  // of them stands on the left.
  EXPECT_LE(std::max(wall.max.x, maker.max.x) - std::min(wall.min.x, maker.min.x), kNarrowestView);

  for (const Vec2 corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
    // The previous round left the camera at the board, and the easel must be in view to be tapped.
    SceneCam().JumpTo(maker.Center().x);
    Step();
    OpenDesigner();
    Tap("btn_done");
    Until("the designer closes", [this] { return !card; });
    // Covers the second that the postcard takes to appear and leaves it time to come to rest
    // before it is picked up.
    Wait(2);
    const Ref<IKiruUnit> postcard = UnitsOf(CurScene(), kPostcardId).back();
    const Pixel from = Target(postcard->TrsKiru()->Require("collider")).Aim();
    Down(0, from);
    Move(0, Pixel{from.x + 30, from.y - 30});
    Move(0, Pixel{from.x + 60, from.y - 60});
    SceneCam().JumpTo(wall.Center().x);
    Step();
    // Let go in that corner, with both the point where it is let go and its foot, by which it is pinned, on
    // the board.
    const float footBelow = postcard->TrsDropRoot()->Position().y -
                            postcard->TrsKiru()->Require("placeRoot/polygon/foot")->Position().y;
    // The foot lies below the drop point, so the lower limit rises by that distance while the
    // upper one needs just the margin. With the wall's bottom at 0 and the foot 1.5 below, the
    // drop point goes to 1.8 and the foot to 0.3.
    const Vec2 low = wall.min + Vec2(0.3f, 0.3f + footBelow), high = wall.max - 0.3f;
    const Vec2 spot{corner.x > 0 ? high.x : low.x, corner.y > 0 ? high.y : low.y};
    // Its drop point, where it hangs from the finger, goes to the spot.
    for (const float seconds : {0.3f, 0.05f}) {
      // This is how far the drop point lies from the finger: its offset within the postcard, plus
      // the one unit by which a carried thing hangs above the finger. It is measured again on the
      // second pass, so the short glide makes up for any change during the first.
      const Vec2 hang =
          Vec2(postcard->TrsDropRoot()->Position() - postcard->TrsKiru()->Position()) + Vec2(0, 1);
      Glide(0, Pixel::FromScreen(SceneCam().KiruCam()->WorldToScreen(spot - hang)), seconds);
    }
    Up(0);
    Wait(1.5f);
    ASSERT_TRUE(board->ContainedUnits().Contains(postcard->UnitIndex()))
        << "at corner " << corner.x << ", " << corner.y;
    const Rect pinned = postcard->TrsKiru()->Require<SpriteRenderer>("frame")->WorldBounds();
    // Both are upright rectangles, so having two opposite corners inside puts the whole card
    // inside.
    EXPECT_TRUE(wall.Contains(pinned.min) && wall.Contains(pinned.max))
        << "at corner " << corner.x << ", " << corner.y << " the card hangs past the board";
  }
}

TEST_F(PostcardTest, AStickerIsHeldStillOrPulledUpToBeTakenAndScrollsWhenSwipedSideways) {
  OpenDesigner();
  Down(0, Sticker(1, "medal"));
  Wait(1.5f);
  EXPECT_TRUE(card->DragDict().empty());
  // Brings the hold to 2.1 s, just past the two seconds after which a still finger takes the
  // sticker.
  Wait(0.6f);
  EXPECT_EQ(card->DragDict().size(), 1u) << "held still for two seconds";
  Move(0, OnTheCard(0, 0));
  Up(0);
  Step(2);
  EXPECT_EQ(Content()->ChildCount(), 1);

  const Ref<Node> trophy = Sticker(1, "trophy");
  const float x = trophy->LocalPosition().x;
  const Pixel at = Target(trophy).Aim();
  Down(0, at);
  Move(0, Pixel{at.x - 60, at.y});
  Move(0, Pixel{at.x - 150, at.y});
  // The finger now goes up as well, but the swipe has already become a scroll and must not turn
  // into taking the sticker.
  Move(0, Pixel{at.x - 170, at.y - 140});
  Up(0);
  Step(2);
  EXPECT_TRUE(card->DragDict().empty()) << "a sideways swipe scrolls instead";
  // The finger went 170 pixels to the left, and the strip must have followed for more than 100 of
  // them.
  EXPECT_LT(trophy->LocalPosition().x, x - 100);
}

TEST_F(PostcardTest, AFlungStripCoastsUntilItIsSlow) {
  OpenDesigner();
  const Ref<DesignPostList> strip = Strip(1)->Get<DesignPostList>();
  const Ref<Node> middle = Sticker(1, "medal");
  const struct {
    float lastMove;
    std::vector<float> coast;  // the first frames of coasting, with two moves each
  } cases[] = {{5, {9.5f, 0}}, {30, {57, 51.3f}}};
  // The last move before lifting sets the speed, which falls to 0.9 of itself with each move.
  // After 30 the first frame covers 30 + 27 = 57 and the next 27 + 24.3 = 51.3. After 5 it covers
  // 5 + 4.5 = 9.5, and then the strip is too slow to go on.
  for (const auto& [lastMove, coast] : cases) {
    SCOPED_TRACE(lastMove);
    const Pixel gap{960 - 160, kStripY};
    // Far enough to scroll even if the finger came down on a sticker.
    Down(0, gap);
    Move(0, Pixel{gap.x + 150, gap.y});
    Move(0, Pixel{gap.x + 190, gap.y});
    Move(0, Pixel{gap.x + 190 + lastMove, gap.y});
    Up(0);
    float x = middle->LocalPosition().x;
    // Waits for the first frame in which the strip moves by itself, so that the frames compared
    // below are counted from there.
    Until("the strip coasts", [&] { return middle->LocalPosition().x != x; });
    EXPECT_NEAR(middle->LocalPosition().x - x, coast[0], 0.01f);
    x = middle->LocalPosition().x;
    for (size_t i = 1; i < coast.size(); ++i) {
      Step();
      EXPECT_NEAR(middle->LocalPosition().x - x, coast[i], 0.01f);
      x = middle->LocalPosition().x;
    }
    // The strip must come to rest before the next case, or what is left of this speed would mix
    // with the new swipe.
    Until(
        "the strip stops", [&] { return strip->Speed() == 0; }, 3);
    Wait(1);
  }
}

TEST_F(PostcardTest, ASecondFingerTakesAStickerFromTheFirst) {
  OpenDesigner();
  Pull(0, "medal");
  Move(0, OnTheCard(0, 0));
  Down(1, OnTheCard(0, 100));  // on the sticker, which hangs a unit above the finger
  Step();
  // The first finger goes off the card and lifts there. If it still had the sticker, the sticker
  // would be lost, and the counts below would show it.
  Move(0, Pixel{60, 60});
  Up(0);
  Step();
  ASSERT_EQ(card->DragDict().size(), 1u);
  Move(1, OnTheCard(200, 0));
  Up(1);
  Step(2);
  EXPECT_EQ(Content()->ChildCount(), 1) << "the first finger let go of a sticker that it no longer had";
}

TEST_F(PostcardTest, TabsOpenTheirStripsAndTheOpenOneDoesNothing) {
  OpenDesigner();
  const Ref<DesignPostWp> tabs = card->GetNode().Require<DesignPostWp>("tabs");
  // The first tab is open from the start, so tapping it must leave its strip showing.
  Tap("option1");
  EXPECT_EQ(tabs->SelectedIndex(), 1);
  EXPECT_TRUE(Strip(1)->IsActive());
  Tap("option3");
  // Gives the tabs time to change size: the open one grows to 1.3 and the one just left goes back
  // to 1.
  Wait(0.6f);
  EXPECT_EQ(tabs->SelectedIndex(), 3);
  EXPECT_FALSE(Strip(1)->IsActive());
  EXPECT_TRUE(Strip(3)->IsActive());
  EXPECT_NEAR(card->GetNode().Require("tabs/option3")->LocalScale().x, 1.3f, 0.01f);
  EXPECT_NEAR(card->GetNode().Require("tabs/option1")->LocalScale().x, 1, 0.01f);
}

TEST_F(PostcardTest, ACardReachingBeyondTheScreenIsPicturedWhereItShows) {
  OpenDesigner();
  for (const float x : {-700.f, 700.f}) {
    SCOPED_TRACE(x);
    // At 700 the card's centre is at pixel 1660 and the card spans 1200 to 2120. The screen ends
    // at 1920, so 720 pixels show, which is 7.2 units at 100 pixels a unit; -700 mirrors this at
    // the left edge. The height of 600 pixels stays whole and gives 6.
    card->GetNode().Require<UiRect>("postCard")->SetAnchoredPosition({x, 180});
    Ref<Sprite> picture;
    Events().AddEventListener<QTRGameEvent::GENERATE_NEW_POSTCARD>(
        card.Get(), [&](const Ref<Sprite>& sent) { picture = sent; });
    card->OnDone();
    Step(2);
    ASSERT_TRUE(picture);
    // 460 of the card's 920 pixels lie beyond the edge.
    EXPECT_NEAR(picture->Size().x, 7.2f, 0.02f);
    EXPECT_NEAR(picture->Size().y, 6, 0.02f);
    // Finishing closes the designer, so the second case needs a new one. The wait lets the first
    // postcard arrive before the easel is tapped again.
    if (x < 0) {
      Wait(2);
      OpenDesigner();
    }
  }
}

TEST_F(PostcardTest, OnlyTheMakerOfTheVenueOnShowMakesOnePostcardAtATime) {
  // Kept so that the clubhouse's units can still be counted after the move to the gym.
  const Ref<AbsKiruScene> clubhouse = Interact().CurScene();
  const Ref<Sprite> picture = Sprite::FromBitmap(TransparentBitmap(95, 72));
  Events().Dispatch<QTRGameEvent::GENERATE_NEW_POSTCARD>(picture);
  Wait(0.5f);
  // Comes half a second after the first picture, while that postcard is still being made, and so
  // must not lead to a second one.
  Events().Dispatch<QTRGameEvent::GENERATE_NEW_POSTCARD>(picture);
  Wait(1.5f);
  EXPECT_EQ(UnitsOf(*clubhouse, kPostcardId).size(), 1u);

  Venue(kGym);
  Events().Dispatch<QTRGameEvent::GENERATE_NEW_POSTCARD>(picture);
  Wait(1.5f);
  // The count is still the one postcard made earlier: the event sent from the gym added nothing
  // here, nor in the gym itself.
  EXPECT_EQ(UnitsOf(*clubhouse, kPostcardId).size(), 1u) << "a hidden venue's maker stays idle";
  EXPECT_TRUE(UnitsOf(CurScene(), kPostcardId).empty());
}

TEST_F(PostcardTest, BackLeavesWithoutAPostcard) {
  OpenDesigner();
  Pull(0, "medal");
  Move(0, OnTheCard(0, 0));
  Up(0);
  Tap("btn_back");
  Until("the designer closes", [this] { return !card; });
  // Longer than the second a postcard takes, so one that was wrongly on its way would have arrived
  // by now, even though a sticker was on the card.
  Wait(1.5f);
  EXPECT_TRUE(UnitsOf(CurScene(), kPostcardId).empty());
  EXPECT_TRUE(FindActive("UIKiruInteract"));
}

}  // namespace
}  // namespace kiru
