#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "drive/target.h"
#include "engine/core/screen.h"
#include "engine/ui/button.h"
#include "holders/kiru_holder_decorator.h"
#include "interact/draggers/kiru_dragger_decorator.h"
#include "interact/kiru_interact_manager.h"
#include "minigames/game_test.h"
#include "minigames/ping_pong/court_mood.h"

// A button that the screen's edge cuts is one that a child cannot find, at either end of the screens we run
// on.
namespace kiru {
namespace {

constexpr int kClubhouse = 11;
constexpr int kGames = 12;
constexpr int kFirstVenue = 11;
constexpr int kLastVenue = 18;
// A rectangle's corners come through a camera and may land a hair outside.
constexpr float kSlackPixels = 0.5f;

// The active, drawn buttons that are not wholly on the screen, each with where it is.
std::vector<std::string> ButtonsOverTheEdge() {
  const Rect screen{Vec2(-kSlackPixels), Screen().Size() + kSlackPixels};
  std::vector<std::string> cut;
  ForEachActiveNode([&](Node& node) {
    if (!node.Get<Button>()) return;
    const std::optional<Rect> seen = PixelBounds(node);
    if (!seen || (screen.Contains(seen->min) && screen.Contains(seen->max))) return;
    cut.push_back(
        fmt::format("{} at {},{} to {},{}", node.Path(), seen->min.x, seen->min.y, seen->max.x, seen->max.y));
  });
  return cut;
}

// Where the pictures on and below the node show, when some part of them is off the screen.
std::optional<std::string> OverTheEdge(Node& node) {
  const Rect world = PictureBounds(node);
  const Pixel a = PixelOf(world.min, node);
  const Pixel b = PixelOf(world.max, node);
  const Rect screen{Vec2(-kSlackPixels), Screen().Size() + kSlackPixels};
  if (screen.Contains({a.x, a.y}) && screen.Contains({b.x, b.y})) return std::nullopt;
  return fmt::format("{} at {},{} to {},{}", node.Path(), a.x, b.y, b.x, a.y);
}

class ScreenEdgesTest : public GameTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  void SetUp() override {
    options.width = GetParam().first;
    options.height = GetParam().second;
  }
};

INSTANTIATE_TEST_SUITE_P(, ScreenEdgesTest, testing::Values(std::pair{1024, 768}, std::pair{2520, 1080}),
                         [](const auto& info) {
                           return fmt::format("{}x{}", info.param.first, info.param.second);
                         });

TEST_P(ScreenEdgesTest, TheVenuesButtonsAreWholeWithTheDrawerShutAndOpen) {
  Venue(kClubhouse);
  EXPECT_THAT(ButtonsOverTheEdge(), testing::IsEmpty());
  Tap("b/btn_switch");
  Until("b/roles");
  Wait(1);
  EXPECT_THAT(ButtonsOverTheEdge(), testing::IsEmpty());
}

// What a child carries, or sits a friend on, shows whole at some point of the pan: never below the floor's
// edge or above the ceiling's, nor beyond either end. Floors and catchers span the venue and are left out.
TEST_P(ScreenEdgesTest, WhatCanBeCarriedOrSatOnIsWholeFromEndToEnd) {
  for (int venue = kFirstVenue; venue <= kLastVenue; ++venue) {
    SCOPED_TRACE(fmt::format("venue {}", venue));
    Venue(venue);
    const Vec2 screen = Screen().Size();
    for (const float end : {0.0f, 1.0f}) {
      Look(end);
      std::vector<std::string> cut;
      for (const auto& [index, unit] : CurScene().SceneUnitDict) {
        const bool carried = static_cast<bool>(unit->GetTargetBehaviourDecorator<KiruDraggerDecorator>());
        const bool seat = unit->GetTargetBehaviourDecorator<KiruHolderDecorator>() &&
                          !HasFlag(unit->BehaviourType(), EKiruBehaviourType::DropperCatcher);
        if (!carried && !seat) continue;
        Node& node = *unit->TrsKiru();
        const Rect world = PictureBounds(node);
        const Pixel low = PixelOf(world.min, node);
        const Pixel high = PixelOf(world.max, node);
        const bool beyondEnd = end == 0 ? low.x < -kSlackPixels : high.x > screen.x + kSlackPixels;
        if (beyondEnd || high.y < -kSlackPixels || low.y > screen.y + kSlackPixels) {
          cut.push_back(fmt::format("{} at {},{} to {},{}", node.Path(), low.x, high.y, high.x, low.y));
        }
      }
      EXPECT_THAT(cut, testing::IsEmpty()) << "looking at the " << (end == 0 ? "left" : "right") << " end";
    }
  }
}

// Once the countdown has gone, and for the races once the athletes wait to be picked.
TEST_P(ScreenEdgesTest, EveryGamesButtonsAreWhole) {
  for (int id = 1; id <= kGames; ++id) {
    SCOPED_TRACE(fmt::format("game {}", id));
    Game(id);
    Wait(5);
    EXPECT_THAT(ButtonsOverTheEdge(), testing::IsEmpty());
  }
}

// Its arms go out as it cheers and droops, and the game moves it between the two on its own as well.
TEST_P(ScreenEdgesTest, TheRabbitBesideTheCourtStaysWholeInEveryMood) {
  constexpr int kFrames = 150;
  constexpr int kEvery = 5;
  for (const int id : {MiniGameId::kPingPong, MiniGameId::kBadminton}) {
    SCOPED_TRACE(fmt::format("game {}", id));
    Game(id);
    CourtMood& mood = *Until("mood")->Require<CourtMood>();
    const Ref<Node> rabbit = Until("rabbit");
    for (void (CourtMood::*pose)() : {&CourtMood::Cheer, &CourtMood::Sad}) {
      (mood.*pose)();
      std::optional<std::string> cut;
      for (int frame = 0; frame < kFrames && !cut; frame += kEvery) {
        Step(kEvery);
        cut = OverTheEdge(*rabbit);
      }
      EXPECT_EQ(cut, std::nullopt);
    }
  }
}

}  // namespace
}  // namespace kiru
