/*
 * Checks how cameras convert between screen and world, which one counts as the main camera, when a
 * sprite leaves view, and what is finally drawn. The first tests read state from the engine; those
 * on CameraPicture build a scene and compare colours at chosen points of the picture. Offscreen
 * cameras are covered both as a single capture and as a target that keeps being redrawn.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/render/visibility_notifier.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/script.h"
#include "picture_test.h"

namespace kiru {
namespace {

using CameraTest = EngineTest;
using CameraPicture = PictureTest;

TEST_F(CameraTest, ConvertsWhileInactiveAndWithinItsViewport) {
  const Ref<Camera> camera =
      Build("{active: false, pos: [3, 1000, -10], Camera: {viewport: [0.5, 0, 1, 1]}}")->Get<Camera>();
  // The viewport is the right half of 1920 x 1080, so its middle, x = 960 + 480 = 1440, is the
  // camera's position. At 100 pixels to a unit, (960, 1080) lies 4.8 units left and 5.4 up.
  EXPECT_THAT(camera->ScreenToWorld(Vec2(1440, 540)), IsNear2D(3, 1000));
  EXPECT_THAT(camera->ScreenToWorld(Vec2(960, 1080)), IsNear2D(3 - 4.8, 1005.4));
  EXPECT_EQ(camera->ScreenToWorld(Vec3(0, 0, 4)).z, -6);
  EXPECT_THAT(camera->WorldToScreen({4, 998}), IsNear2D(1540, 340));
}

// Notes the main camera as its scene is being made.
class CameraReader : public Script {
 public:
  static std::vector<std::string>& Seen() { return Global<std::vector<std::string>>(); }

 private:
  // Runs while the scene is still being made, so it records whether the main camera can already be
  // found by then.
  void OnCreate() override {
    const Ref<Camera> main = Camera::Main();
    Seen().push_back(main ? main->GetNode().Name() : "none");
  }
};

TEST_F(CameraTest, MainIsThatOfTheSceneLoadedLast) {
  Global<ComponentRegistry>().Add<CameraReader>("CameraReader");
  // The scripts come before the cameras, and still see them.
  AddDocument("scenes/town", "node: {/reader: {CameraReader: {}}, /townCam: {tag: MainCamera, Camera: {}}}");
  AddDocument("scenes/game",
              "node: {/reader: {CameraReader: {}}, /rig/gameCam: {tag: MainCamera, Camera: {}}, /other: "
              "{Camera: {}}}");
  EXPECT_FALSE(Camera::Main());
  Scenes().Load("town");
  Scenes().Load("game", LoadMode::Additive);
  Step(3);
  EXPECT_EQ(Camera::Main()->GetNode().Name(), "gameCam");
  EXPECT_THAT(CameraReader::Seen(), testing::ElementsAre("townCam", "gameCam"));
  Scenes().Unload("game");
  Step(3);
  // Unloading the later scene gives the role back to the camera of the earlier one.
  EXPECT_EQ(Camera::Main()->GetNode().Name(), "townCam");
}

TEST_F(CameraTest, BecameInvisibleFiresOnceWithoutDrawing) {
  AddSprite("ball");
  Build("Camera: {}");
  // This camera looks straight at the ball's first position but shows only the UI layer, so it
  // must not count as seeing it.
  Build("{pos: [20, 0], Camera: {layers: UI}}");
  const Ref<Node> ball = Build("{pos: [20, 0], Sprite: ball}");
  int count = 0;
  ball->Add<VisibilityNotifier>()->becameInvisible.Add(ball.Get(), [&] { ++count; });
  // The view reaches 9.6 units to each side, so the ball still shows in part at 10 and is gone at
  // 10.2. Starting out of view reports nothing, nor does moving about out of view; only each
  // change from seen to unseen counts.
  for (const auto& [x, expected] :
       {std::pair{20.0f, 0}, {0, 0}, {10, 0}, {10.2f, 1}, {20, 1}, {0, 1}, {-11, 2}}) {
    ball->SetXY({x, 0});
    Step(2);
    EXPECT_EQ(count, expected) << "at " << x;
  }
}

TEST_F(CameraPicture, CamerasStackByDepthLayerAndViewport) {
  AddSprite("dot");
  camera->SetLayers(LayerMask::Of({}));
  const Ref<Node> root = Build(R"(
    /inset: {Camera: {depth: 2, layers: Inset, size: 2, viewport: [0.5, 0.5, 1, 1], background: '#0000FF'}}
    /hud: {Camera: {depth: 1, layers: UI, size: 4}}
    /button: {layer: UI, Sprite: {sprite: dot, color: '#FF0000'}}
    /floor: {Sprite: {mode: plain, rect: [-8, -4, 8, 4], color: '#00FF00', order: 9}}
    /portrait: {layer: Inset, pos: [0, 1], Sprite: dot}
  )");
  // The floor's order of 9 does not lift it over the button, because the hud camera draws later.
  // With the picture 16 by 8 units like the floor, the inset is centred on (4, 2), so the portrait
  // one unit above shows at (4, 3).
  ExpectPicture(
      {{{-0.2, -0.2}, kRed}, {{0.2, 0.2}, kBlue}, {{4, -2}, kGreen}, {{4, 3}, kWhite}, {{4, 1}, kBlue}});

  root->Require<Camera>("hud")->SetEnabled(false);
  ExpectPicture({{{-0.2, -0.2}, kGreen}});
}

TEST_F(CameraPicture, CapturesAPieceOfAnInactiveOffscreenCamera) {
  AddFlag("flag");
  Build("{pos: [50, 0], Sprite: flag}");
  const Ref<Camera> photo =
      Build("{active: false, pos: [50, 0], Camera: {size: 1, offscreen: true, targetSize: [200, 100]}}")
          ->Get<Camera>();
  // At 200 x 100 pixels the camera shows 4 by 2 units, centred on the flag. This piece is the
  // right half, so it begins at the middle of the flag.
  const Ref<Sprite> shot = photo->Capture({100, 0, 100, 100});
  EXPECT_THAT(shot->Size(), IsNear2D(1, 1));

  const Ref<Node> print =
      Build("{scale: 4, Sprite: {}, /paper: {Sprite: {mode: plain, rect: [-1, -1, 1, 1], order: -1}}}");
  print->Get<SpriteRenderer>()->SetSprite(shot);
  ExpectPicture({{{-1, 1}, kRed}, {{-1, -1}, kBlue}, {{1, 0}, kWhite}});
  shot->Destroy();
  // Without its sprite the print draws nothing, and the paper behind it shows.
  ExpectPicture({{{-1, 1}, kWhite}});
}

TEST_F(CameraPicture, AShownTargetFollowsWhatItsCameraSees) {
  const Ref<SpriteRenderer> subject =
      Build("{pos: [50, 0], Sprite: {mode: plain, rect: [-9, -9, 9, 9]}}")->Get<SpriteRenderer>();
  const Ref<Camera> mirror = Build("{pos: [50, 0], Camera: {offscreen: true, targetSize: 8}}")->Get<Camera>();
  const Owned<Sprite> glass =
      Create<Sprite>(mirror->Target(), SpriteShape{{{}, {1, 1}}, {Vec2(-1), Vec2(1)}});
  Build("Sprite: {}")->Get<SpriteRenderer>()->SetSprite(glass);
  // The second colour proves that the target is drawn anew, not copied once. The subject fills the
  // mirror's view and stands 50 units away, so its colour can reach the picture only through the
  // glass; (3, 0) lies beside the glass.
  for (const Color color : {kRed, kGreen}) {
    subject->SetColor(color);
    ExpectPicture({{{0, 0}, color}, {{3, 0}, kBlack}});
  }
}

}  // namespace
}  // namespace kiru
