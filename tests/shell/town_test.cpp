/*
 * Plays the town map: walking with the joystick, going through doors, touching grass and trees,
 * the people on their routes, and the cost of drawing it all. Tests open the map, place the avatar
 * by dispatching events or push the joystick, and then read the state of the shared BigmapManager.
 * A door that is entered suspends the town, so a test has to reopen the map before it touches
 * anything else. Checks that depend on the shape of the screen run at three widths.
 */
#include <set>

#include "drive/play_test.h"
#include "drive/target.h"
#include "engine/anim/armature.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_rect.h"
#include "framework/audio/audio_module.h"
#include "framework/data/data_manager.h"
#include "framework/events/game_event_dispatcher.h"
#include "framework/panels/gui_module.h"
#include "framework/save/player_manager.h"
#include "interact/kiru_interact_manager.h"
#include "shell/map/bigmap_manager.h"
#include "shell/map/map_entity_npc.h"
#include "shell/map/map_grass.h"
#include "shell/map/map_house_point.h"
#include "shell/map/map_plant.h"
#include "shell/town_walk.h"

namespace kiru {
namespace {

constexpr Rect kTown{{-0.56f, 0}, {56.26f, 35.18f}};
constexpr Vec2 kOpenRoad{23.6f, 6.9f};

class TownTest : public PlayTest {
 protected:
  static BigmapManager& Town() { return BigmapManager::Instance(); }
  static Ref<Armature> Avatar() { return Town().Player->NodeRoot->Require<Armature>("role"); }

  // Moves the avatar first and the camera after it, then runs two steps so that contacts at the
  // new place are noticed. The point is in the map's local coordinates.
  void PutAvatarAt(Vec2 point) {
    Events().Dispatch<BXGGameEvent::RESET_BIGMAP_ROLE_HOUSE_POS>(Vec3(point, 0));
    Events().Dispatch<BXGGameEvent::SYNC_BIGMAP_CAMERA_POS>();
    Step(2);
  }
  // Goes by way of the open road, so that arriving counts as a new contact even if the avatar
  // already stood there.
  void Touch(const MapObject& object) {
    PutAvatarAt(kOpenRoad);
    PutAvatarAt(object.NodeRoot->LocalPosition());
  }
  // The orthographic size is half the height of the view: a size of 5 on a 4:3 screen shows 10 by
  // 13.3 units.
  static Rect View() {
    const float height = Town().MapCamera->OrthographicSize() * 2;
    return Rect::FromCenter(Town().MapCamera->GetNode().LocalPosition(),
                            {height * Screen().Aspect(), height});
  }
  static bool FootstepsSound() {
    return std::ranges::any_of(Audio().LiveSounds(),
                               [](const auto& sound) { return sound.first.AudioCfgID.value == 11027; });
  }
};

// At 4:3, 16:9 and 21:9.
class TownAtWidthTest : public TownTest, public testing::WithParamInterface<int> {
  // The screen size is set before the map is opened, so the view is laid out for it.
  void SetUp() override {
    options.width = GetParam();
    options.height = 1080;
    Map();
  }
};
INSTANTIATE_TEST_SUITE_P(, TownAtWidthTest, testing::Values(1440, 1920, 2520));

TEST_F(TownTest, EveryDoorCanBeWalkedIntoAndLeftAgain) {
  Map();
  for (const MapHousePoint::House& house : MapHousePoint::HouseSceneDict) {
    SCOPED_TRACE(house.name);
    WalkIntoHouse(*this, house.name);
    // A house may lead to a scene that has no row in the tables. It is still entered, and only the
    // scene check is left out.
    if (Tables().GetKiruSceneItemByID(house.sceneId)) {
      EXPECT_EQ(CurScene().SceneId(), house.sceneId);
    }
    EXPECT_FALSE(Town().MapCamera->IsEnabled());
    EXPECT_FALSE(Town().MapRoot->IsActiveInHierarchy());
    EXPECT_TRUE(Town().MapNpc.empty());
    EXPECT_FALSE(FootstepsSound());

    Map();
    Wait(1);
    // The return position lies by the door, so this also shows that coming back did not go
    // straight in again.
    ASSERT_FALSE(Town().ifSuspended);
    EXPECT_TRUE(Town().MapRoot->IsActiveInHierarchy());
    EXPECT_LT(Distance(AvatarPosition(), house.returnPosition), 0.01f);
    EXPECT_TRUE(View().Contains(AvatarPosition()));
    EXPECT_EQ(Town().MapNpc.size(), 4u);

    // Arriving there while the doors are open must not count as going in either.
    PutAvatarAt(kOpenRoad);
    PutAvatarAt(house.returnPosition);
    Wait(0.5f);
    ASSERT_FALSE(Town().ifSuspended);
  }
}

// However the child comes to stand on a door's mat, the door opens.
TEST_P(TownAtWidthTest, StandingAnywhereOnADoorMatOpensTheDoor) {
  constexpr float kInset = 0.05f;
  for (const Ref<MapHousePoint>& house : Town().MapHousePoints.Values()) {
    const Vec2 door = house->NodeRoot->Position();
    Ref<Armature> mat;
    for (const Ref<Node>& decoration : Town().MapRoot->Require("map/db")->Children()) {
      const Ref<Armature> figure = decoration->Get<Armature>();
      if (!figure || !figure->FindSlot("mat")) continue;
      // Keeps the figure with a "mat" slot that is nearest to the door, as the map's decorations
      // are not tied to houses by name.
      if (!mat ||
          Distance(Vec2(decoration->Position()), door) < Distance(Vec2(mat->GetNode().Position()), door))
        mat = figure;
    }
    ASSERT_TRUE(mat) << "door " << house->NodeRoot->Name() << " has no mat";
    // All of the mat that beckons, at every moment of its beckoning.
    const Rect trigger = house->NodeRoot->Require<Collider>("")->WorldBounds();
    // Twelve looks, 0.1 seconds apart, follow the mat through its movement. Holding both corners
    // means that the trigger holds the whole rectangle.
    for (int moment = 0; moment < 12; ++moment, Wait(0.1f)) {
      const Rect figure = mat->WorldBounds();
      EXPECT_TRUE(trigger.Contains(figure.min) && trigger.Contains(figure.max))
          << "door " << house->NodeRoot->Name() << " is met on part of its mat only";
    }
    const Rect drawn = mat->FindSlot("mat").WorldBounds();
    // The spots are the middle and the four edge middles, drawn in by the inset: a mat 2 units
    // wide is tried 0.95 to either side.
    const Vec2 middle = drawn.Center(), half = drawn.Size() / 2.0f - kInset;
    for (const Vec2 spot : {middle, middle - Vec2(half.x, 0), middle + Vec2(half.x, 0),
                            middle - Vec2(0, half.y), middle + Vec2(0, half.y)}) {
      // The mat was measured in world coordinates, but the avatar is placed in the map's own.
      const Vec2 at = Town().MapRoot->ToLocal({spot, 0});
      PutAvatarAt(kOpenRoad);
      PutAvatarAt(at);
      Wait(0.5f);
      EXPECT_TRUE(Town().ifSuspended)
          << "door " << house->NodeRoot->Name() << " stays shut at " << at.x << ", " << at.y;
      // An opened door leaves the town, so the map has to be back, with the cover gone, before the
      // next spot is tried.
      if (Town().ifSuspended) {
        Until("the cover to go", [] { return Gui().CurShowPanelID() != UIPanelID::Loading; });
        Map();
        Wait(1);
      }
    }
  }
}

// They do nothing, but a child may press them all the same: big enough to hit, and not in front of a door.
TEST_P(TownAtWidthTest, ThePanelsButtonsAreBigAndStandOnNoHouse) {
  constexpr float kLeastButton = 130;
  for (const char* button : {"tl/btn_bag", "tl/btn_map"}) {
    const Rect pressed = *PixelBounds(*Until(button));
    EXPECT_GE(std::min(pressed.Size().x, pressed.Size().y), kLeastButton) << button;
    for (const std::string_view house :
         {"racket_hall", "stable", "ballpark", "stadium", "ball_court", "clubhouse", "gym", "pool"}) {
      const std::optional<Rect> drawn = PixelBounds(*Town().MapRoot->Require("map/sprites")->Require(house));
      // A house that is off the screen has no bounds and counts as not covered.
      EXPECT_FALSE(drawn && drawn->Overlaps(pressed)) << button << " is on the " << house;
    }
  }
}

TEST_P(TownAtWidthTest, NeitherTheAvatarNorTheCameraLeavesTheTown) {
  // Each pair is a start close to an edge or corner and a push towards it.
  const std::pair<Vec2, Vec2> escapes[] = {{{2, 2}, {-1, -1}}, {{54, 1.5f}, {1, -1}}, {{54, 32}, {1, 1}},
                                           {{2, 32}, {-1, 1}}, {{24, 2}, {0, -1}},    {{29, 32}, {0, 1}},
                                           {{2, 20}, {-1, 0}}, {{54, 14}, {1, 0}}};
  for (const auto& [start, direction] : escapes) {
    PutAvatarAt(start);
    PushJoystick(*this, direction, 2);
    // Proves that the push moved the avatar at all; standing still would pass the checks below.
    EXPECT_GT(Distance(AvatarPosition(), start), 0.3f);
    EXPECT_TRUE(kTown.Contains(AvatarPosition())) << "from " << start.x << ", " << start.y;
    EXPECT_TRUE(View().Contains(AvatarPosition()));
    // The view may rest exactly on the town's edge, so it is shrunk by 0.01 to allow for rounding.
    EXPECT_TRUE(kTown.Contains(View().min + 0.01f) && kTown.Contains(View().max - 0.01f));
  }
}

TEST_F(TownTest, TheJoystickSteersWhileItIsHeld) {
  Map();
  PutAvatarAt(kOpenRoad);
  Down(0, {600, 600});
  Step(5);
  // With no drag yet and none before it, a press plays the walk but has no direction to go in.
  EXPECT_EQ(AvatarPosition(), kOpenRoad);
  EXPECT_EQ(Avatar()->LastAnimationName(), "zou_zhayan1");
  EXPECT_EQ(Avatar()->GetNode().LocalScale().x, -1);

  Move(0, {1500, 600});
  Step(2);
  const Vec2 from = AvatarPosition();
  Step(20);
  // Twenty steps cover 2 units, a tenth of a unit each. The figure faces right at scale 1.
  EXPECT_NEAR(AvatarPosition().x - from.x, 2, 0.01f);
  EXPECT_EQ(Avatar()->GetNode().LocalScale().x, 1);
  EXPECT_TRUE(FootstepsSound());
  // The finger is 900 pixels from the press, yet the thumb stops at the ring's edge, half its
  // width from the centre.
  const Ref<UiRect> ring = Until("bl/Joystick")->Get<UiRect>();
  EXPECT_EQ(Until("bl/Thumb")->Get<UiRect>()->AnchoredPosition() - ring->AnchoredPosition(),
            Vec2(ring->Size().x / 2, 0));

  Up(0);
  const Vec2 stop = AvatarPosition();
  Step(10);
  EXPECT_EQ(AvatarPosition(), stop);
  EXPECT_EQ(Avatar()->LastAnimationName(), "hd");
  EXPECT_FALSE(FootstepsSound());
  EXPECT_FALSE(FindActive("bl/Joystick"));

  // A press with no drag goes the way of the last drag.
  Down(0, {300, 300});
  Step(5);
  EXPECT_GT(AvatarPosition().x, stop.x);
}

TEST_F(TownTest, ADoorStopsTheJoystickForTheRestOfItsDrag) {
  Map();
  PutAvatarAt(kOpenRoad);
  Down(0, {900, 600});
  Move(0, {1200, 600});
  Events().Dispatch<BXGGameEvent::STOP_PLAYER_INPUT>();
  EXPECT_FALSE(FindActive("bl/Joystick"));
  // This leftward move belongs to the stopped drag. If it counted, the next press would set off to
  // the left and the check on pressed.x would fail.
  Move(0, {600, 600});
  Up(0);

  // The next press goes the way of the drag before the stop, and its own drag counts again.
  Down(0, {900, 600});
  Step(5);
  const Vec2 pressed = AvatarPosition();
  EXPECT_GT(pressed.x, kOpenRoad.x);
  Move(0, {600, 600});
  Step(5);
  EXPECT_LT(AvatarPosition().x, pressed.x);
  Up(0);
}

TEST_F(TownTest, WhatIsLowerIsDrawnInFront) {
  // The order drops as y rises and is held between 30000 and -30000: a point just above zero gets
  // 29999, one just below stays at 30000, and 600.01 ends at the bottom.
  EXPECT_EQ(BigmapManager::DepthAt(0.015f), 29999);
  EXPECT_EQ(BigmapManager::DepthAt(-0.015f), 30000);
  EXPECT_EQ(BigmapManager::DepthAt(600.01f), -30000);

  Map();
  const Ref<SpriteRenderer> hall = Until("sprites/racket_hall")->Get<SpriteRenderer>();
  // The same x on either side of the hall's base: at y 8 the avatar is in front, at y 13 behind.
  PutAvatarAt({15.5f, 8});
  EXPECT_GT(Avatar()->SortingOrder(), hall->SortingOrder());
  PutAvatarAt({15.5f, 13});
  EXPECT_LT(Avatar()->SortingOrder(), hall->SortingOrder());
  EXPECT_EQ(Until("cover/balloon")->Get<Armature>()->SortingOrder(), BigmapManager::MAX_SCENE_ORDER);
}

TEST_F(TownTest, GrassRustlesAndSettles) {
  Map();
  const Ref<MapGrass> tuft = Town().MapGrass.Values().front();
  const Ref<Armature> blades = tuft->NodeRoot->Require<Armature>("anim");
  Touch(*tuft);
  EXPECT_EQ(blades->LastAnimationName(), "dj");
  // Either of the two sounds, 11017 or 11018, will do.
  EXPECT_THAT(Sounds(), testing::Contains(testing::ContainsRegex("1101[78]")));
  Wait(2);
  EXPECT_EQ(blades->LastAnimationName(), "hd");
}

TEST_F(TownTest, AFallingGiftHoldsTheDoorsAndTheOtherTrees) {
  Map();
  const std::vector<Ref<MapPlant>> trees = Town().MapPlant.Values();
  const auto animationOf = [](const MapPlant& tree) {
    return tree.NodeRoot->Require<Armature>("shu1")->LastAnimationName();
  };
  // Not every touch brings a gift down, so the first tree is touched up to 30 times, with a pause
  // for it to settle. Without a gift the assertion after the loop fails.
  for (int tries = 0; tries < 30 && !MapPlantView::IfGiftDropping(); ++tries) {
    Wait(1.5f);
    Touch(*trees[0]);
  }
  ASSERT_EQ(animationOf(*trees[0]), "dj2");
  for (size_t i = 1; i < 8; ++i) {
    Touch(*trees[i]);
    // While the gift falls, the other trees only shake with dj1 and do not start dj2.
    EXPECT_EQ(animationOf(*trees[i]), "dj1");
  }

  // The first door is used up all the same.
  Touch(*Town().MapHousePoints.Values().front());
  // The door stays shut during the fall, yet touching it still clears the first-entry flag.
  EXPECT_FALSE(Town().ifSuspended);
  EXPECT_EQ(Player().ifFirstEnterScene, 0);

  Until("the gift to land", [] { return !MapPlantView::IfGiftDropping(); });
  EXPECT_EQ(animationOf(*trees[0]), "hd");
  WalkIntoHouse(*this, "1");
}

TEST_F(TownTest, FourDifferentPeopleWalkFourDifferentRoutes) {
  Map();
  std::set<int> everyone;
  // If each generation draws 4 of the 12 people evenly, one person is missed 40 times running with
  // a chance of about one in ten million, so seeing all 12 is a dependable check.
  for (int generation = 0; generation < 40; ++generation) {
    Events().Dispatch<BXGGameEvent::CLEAR_ALL_NPC>();
    Events().Dispatch<BXGGameEvent::REGENERATE_NEW_NPC>();
    // The second request finds the town full and must add nobody.
    Events().Dispatch<BXGGameEvent::REGENERATE_NEW_NPC>();
    std::set<int> people;
    // Routes are told apart by the address of their points, not by their contents.
    std::set<const Vec2*> routes;
    for (const Ref<MapEntityNPC>& npc : Town().MapNpc.Values()) {
      people.insert(npc->NPCCfg.id);
      routes.insert(npc->CurNPCRoutine.data());
      // The starting index stays below the last point, so there is always one further on.
      EXPECT_LT(npc->CurRoutineInd, std::ssize(npc->CurNPCRoutine) - 1);
    }
    ASSERT_EQ(Town().MapRoot->Require("map/npc")->ChildCount(), 4);
    ASSERT_EQ(people.size(), 4u);
    ASSERT_EQ(routes.size(), 4u);
    // The merge moves entries out of people, so it has to follow the size check.
    everyone.merge(people);
  }
  EXPECT_EQ(everyone.size(), 12u);

  const Ref<MapEntityNPC> npc = Town().MapNpc.Values().front();
  const Ref<Armature> figure = npc->NodeRoot->Require<Armature>("role");
  const int start = npc->CurRoutineInd;
  Until(
      "a walk", [&] { return figure->LastAnimationName() == "zou_1"; }, 21);
  const Vec2 goal = npc->CurNPCRoutine[npc->CurRoutineInd];
  // A walker goes to a neighbouring point of its route, forwards or back.
  EXPECT_EQ(std::abs(npc->CurRoutineInd - start), 1);
  // These figures face left at scale 1, the opposite of the avatar.
  EXPECT_EQ(figure->GetNode().LocalScale().x, goal.x < npc->NodeRoot->Position().x ? 1 : -1);
  Until("a rest", [&] { return figure->LastAnimationName() == "hd"; });
  EXPECT_LE(Distance(Vec2(npc->NodeRoot->Position()), goal), 0.2f);
}

TEST_P(TownAtWidthTest, IsCheapToDrawEverywhere) {
  size_t calls = 0;
  float overdraw = 0;
  // The camera is set on 60 places, 6 rows of 10, and a frame is built at each without running the
  // game. The worst values count, not the average.
  for (float y = 6; y < 30; y += 4) {
    for (float x = 10; x < 50; x += 4) {
      Town().MapCamera->GetNode().SetLocalXY({x, y});
      const DrawList& frame = Global<Graphics>().BuildFrame();
      calls = std::max(calls, frame.DrawCallCount());
      overdraw = std::max(overdraw, frame.Overdraw());
    }
  }
  // Recorded before the limits are checked, so the numbers are in the test report whether it
  // passes or fails.
  RecordProperty("calls", static_cast<int>(calls));
  RecordProperty("overdraw", std::to_string(overdraw));
  EXPECT_LT(calls, 25u);
  EXPECT_LT(overdraw, 3.5f);
}

}  // namespace
}  // namespace kiru
