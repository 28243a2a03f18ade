/*
 * Draws canvases through a real camera and samples the picture, to check how masks, groups, sprite
 * renderers, several cameras, image fitting and pressed buttons look. Positions in the YAML are in
 * canvas units, while the samples are in world units.
 */
#include "../render/picture_test.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"

namespace kiru {
namespace {

// The canvas is 320 by 160, so 20 of its units are one of the world.
class CanvasPictureTest : public PictureTest {
 protected:
  // Wraps the given children in a canvas of order 10 and ties it to the fixture's camera. Tests
  // that set a sorting order compare it with that 10.
  Ref<Node> Show(const std::string& childrenYaml) {
    const Ref<Node> root = Build("{Canvas: {order: 10}, " + childrenYaml + "}");
    root->Get<Canvas>()->SetCamera(camera);
    return root;
  }
};

TEST_F(CanvasPictureTest, AMaskCutsAndAGroupFadesOnlyWhatLiesBelowThem) {
  Show(R"(/window: {ClipMask: {}, Rect: {size: 40}, CanvasGroup: 0.5,
                    /wide: {Rect: {size: 300}, Image: {color: '#FF0000'}}},
          /after: {pos: [100, 0], Rect: {size: 40}, Image: {color: '#00FF00'}})");
  // The window spans x from -1 to 1, so its child, 15 units wide, is cut before x = 2. Half of red
  // over black is 0.5. /after comes next in the tree and is neither cut nor faded.
  ExpectPicture({{{0, 0}, {0.5f, 0, 0, 1}}, {{2, 0}, kBlack}, {{5, 0}, kGreen}});
}

TEST_F(CanvasPictureTest, ARendererIsDrawnInItsTurnUnlessItHasAnOrderOfItsOwn) {
  AddSprite("square", {4, 4}, kGreen);
  const Ref<Node> root = Show(R"(/back: {Rect: fill, Image: {color: '#0000FF'}},
                                 /window: {ClipMask: {}, Rect: {size: [40, 160]}, /pet: {scale: 20, Sprite: square}},
                                 /front: {pos: [0, 50], Image: {color: '#FF0000'}})");
  // The pet is 4 units wide but shows no further than the window's edge at x = 1. /front comes
  // later in the tree and covers it at (0, 1).
  ExpectPicture({{{0, -1}, kGreen}, {{1.5f, -1}, kBlue}, {{0, 1}, kRed}});
  // An order above the canvas's 10 takes the pet out of the canvas's turn: it is drawn over /front
  // and no longer cut by the window.
  root->Require<SpriteRenderer>("window/pet")->SetSortingOrder(11);
  ExpectPicture({{{1.5f, -1}, kGreen}, {{0, 1}, kGreen}});
}

TEST_F(CanvasPictureTest, ARendererThatLeavesTheCanvasIsDrawnByItselfAgain) {
  AddSprite("square", {4, 4}, kGreen);
  const Ref<Node> root = Show("/group: {CanvasGroup: 0, /pet: {scale: 20, Sprite: square}}");
  ExpectPicture({{{0, 0}, kBlack}});
  root->Require("group/pet")->SetParent({});
  ExpectPicture({{{0, 0}, kGreen}});
}

TEST_F(CanvasPictureTest, AnotherScreenCameraDoesNotShowTheCanvas) {
  Show("/dot: {Rect: {size: 20}, Image: {color: '#FF0000'}}");
  Build("{pos: [4, 0], Camera: {size: 4, depth: 1}}");
  // The second camera looks at x = 4, so if it drew the canvas in the world, the dot would appear
  // a second time 4 units left of the middle.
  ExpectPicture({{{0, 0}, kRed}, {{-4, 0}, kBlack}});
}

TEST_F(CanvasPictureTest, ASnapshotOfItsCameraOrOfAnInactiveOffscreenOneThereShowsTheCanvas) {
  Show("/dot: {Rect: {size: 20}, Image: {color: '#FF0000'}}");
  const auto photo = [this](const std::string& at) {
    return Build("{active: false, pos: " + at +
                 ", Camera: {size: 4, offscreen: true, background: '#000000'}}")
        ->Get<Camera>()
        ->Snapshot();
  };
  const Vec2 middle = Screen().Size() / 2.0f;
  EXPECT_THAT(ColorAt(camera->Snapshot(), middle), Looks(kRed));
  EXPECT_THAT(ColorAt(photo("[0, 0]"), middle), Looks(kRed));
  EXPECT_THAT(ColorAt(photo("[100, 0]"), middle), Looks(kBlack));
}

TEST_F(CanvasPictureTest, AnImageKeepsItsShapeWhenItIsToldToFit) {
  AddSprite("square", {1, 1}, kGreen);
  Show(R"(/contain: {pos: [-80, 0], Rect: {size: [120, 40]}, Image: {sprite: square, fit: contain}},
          /cover: {pos: [80, 0], Rect: {size: [120, 40]}, Image: {sprite: square, fit: cover}})");
  // Both boxes are 6 by 2 units. Contain makes the square 2 by 2, leaving the box's ends bare at
  // (-6, 0); cover makes it 6 by 6, which spills over the box and reaches (6, 2).
  ExpectPicture({{{-4, 0}, kGreen}, {{-6, 0}, kBlack}, {{-4, 2}, kBlack}, {{6, 2}, kGreen}});
}

TEST_F(CanvasPictureTest, AHeldButtonsChildrenAreDrawnSquashed) {
  Show("/button: {Button: {}, /face: {Rect: {size: 160}, Image: {color: '#FF0000'}}}");
  ExpectPicture({{{0, 3.8f}, kRed}});
  Global<Input>().FingerDown(0, Screen().Size() / 2.0f);
  Wait(0.5f);
  // The face's top edge starts at y = 4. Held, it must lie between 3.2 and 3.8, a height of 0.8 to
  // 0.95 of the full one.
  ExpectPicture({{{0, 3.8f}, kBlack}, {{0, 3.2f}, kRed}});
}

}  // namespace
}  // namespace kiru
