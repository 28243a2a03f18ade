/*
 * Finds the frame, canvas and camera at set-up, has the camera render once there, and later places
 * frame and canvas at fixed steps above the base order it is given.
 */
#include "unregistered/makeup_room/makeup_room_mirror.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"

namespace kiru {
namespace {

// Above the base order: the frame, then the picture's canvas.
constexpr int kFrameStep = 2;
constexpr int kCanvasStep = 3;

}  // namespace

void MakeupRoomMirror_CB::SetUp() {
  sp = TrsKiru()->Require<SpriteRenderer>("bg");
  canvas = RequireInView<Canvas>();
  camera = TrsKiru()->Require<Camera>("Camera");
  camera->Render();
  KiruCustomDecoratorBase::SetUp();
}

void MakeupRoomMirror_CB::ReOrder(int baseOrder, bool ifSaveOrder) {
  sp->SetSortingOrder(baseOrder + kFrameStep);
  canvas->SetSortingOrder(baseOrder + kCanvasStep);
  // With a base of 10 the frame sorts at 12, the canvas at 13, and the stored range is 11 to 13.
  if (ifSaveOrder) SetRenderOrder({baseOrder + 1, baseOrder + kCanvasStep});
}

}  // namespace kiru
