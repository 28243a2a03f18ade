/*
 * Turns a tap on the camera into a photo unit that slides out. The click handler starts
 * ShootRoutine, which captures the picture, spawns the photo, hands over the picture by event and
 * calls SlideOut. The photos are ordinary contents of the holder, so ContainedUnits also serves to
 * limit their number. The running slides are kept by unit, so that a photo that leaves can be
 * stopped.
 */
#include "holders/media/kiru_holder_photograph.h"

#include "engine/assets/sprite.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "framework/audio/audio_module.h"
#include "framework/data/unit_id.h"
#include "interact/model/kiru_scene.h"
#include "interact/placers/kiru_placer_decorator_base.h"
#include "interact/scene_camera.h"
#include "interact/touch_router.h"

namespace kiru {
namespace {

constexpr UnitId PHOTO_UNIT_ID{15087};
constexpr size_t kMostPhotos = 20;
constexpr PixelRect kCapture{0, 0, 491, 330};
// Screen pixels that one pixel of the picture covers.
constexpr float CAM_SIZE_RATIO = 1.63f;
constexpr Vec3 ANIM_MOVE_OFFSET{0, -0.85f, 0};
constexpr float ANIM_DURATION = 1;
constexpr SoundId kShutter{32003};

}  // namespace

void KiruHolderPhotograph::Init() {
  KiruHolderDecorator::Init();
  spCam = TrsKiru()->Require<SpriteRenderer>("cam");
  colCam = TrsKiru()->Require<Collider>("cam");
  camPhoto = TrsKiru()->Require<Camera>("photoCam");
  cavView = TrsKiru()->Require<Canvas>("Canvas");
  // The picture's 330 pixels times 1.63 cover 537.9 screen pixels. On a screen 1080 high that is
  // about 0.498, so the photo camera gets that share of the scene camera's size.
  const float shareOfScreen = kCapture.height * CAM_SIZE_RATIO / Screen().Size().y;
  camPhoto->SetOrthographicSize(shareOfScreen * SceneCam().KiruCam()->OrthographicSize());
}

void KiruHolderPhotograph::AddEvent() {
  KiruHolderDecorator::AddEvent();
  Touches().ClickEvent.Add(this, &KiruHolderPhotograph::OnClickHandle);
  Events().AddEventListener<EGameEvent::ON_SCENE_LOAD_FINISH>(this,
                                                              &KiruHolderPhotograph::OnSceneLoadedHandle);
}

void KiruHolderPhotograph::OnSceneLoadedHandle(int sceneId) {
  if (IsInScene(sceneId))
    Events().Dispatch<TLXGameEvent::INIT_PHOTOGRAPH_STATE>(HolderBehaviourCfg.relatedIntVal);
}

void KiruHolderPhotograph::OnClickHandle(KiruGesture& gesture) {
  if (!IsFirstHit(gesture) || gesture.FirstCollider != colCam) return;
  // A tap is dropped while a shot is running, and also while 20 photos are held, until one of them
  // leaves.
  if (!CamRoutine && ContainedUnits().size() < kMostPhotos) CamRoutine = StartRoutine(*this, ShootRoutine());
}

Routine KiruHolderPhotograph::ShootRoutine() {
  // The capture waits until the frame has been drawn.
  co_await EndOfFrame{};
  Audio().PlaySound(kShutter);
  const Ref<Sprite> picture = camPhoto->Capture(kCapture);
  Events().Dispatch<TLXGameEvent::TRIGGER_PHOTOGRAPH>(HolderBehaviourCfg.relatedIntVal);
  // Spawned before the event, which needs the photo's index to tie the picture to it.
  const Ref<IKiruUnit> photo = UnitInScene()->SpawnUnit(PHOTO_UNIT_ID);
  Events().Dispatch<TLXGameEvent::CREATE_NEW_PHOTO>({photo->UnitIndex(), picture, picture->GetTexture()});
  SlideOut(*photo);
  co_await NextFrame{};
}

void KiruHolderPhotograph::SlideOut(IKiruUnit& photo) {
  // The call returns the root of the polygon area, and its position is the slot. The result is
  // dereferenced at once, so the holder must have that area.
  const Vec3 slot =
      SetPlacerOnHolder({}, *photo.GetTargetBehaviourDecorator<Placer>(), kPolygonArea, false)->Position();
  photo.TrsKiru()->SetPosition(slot);
  UnitInScene()->ReorderAll(*this);
  const Tween slide = TweenPosition(photo.TrsKiru(), slot + ANIM_MOVE_OFFSET, ANIM_DURATION);
  slides_->Start(photo.UnitIndex(), FollowRoutine(slide.SetEase(Ease::Linear)));
}

void KiruHolderPhotograph::ReOrder(int baseOrder, bool ifSaveOrder) {
  // With baseOrder 10, "cam" gets 12 and the canvas 13, the photos go on from 13, and the saved
  // range starts at 11.
  spCam->SetSortingOrder(baseOrder + 2);
  cavView->SetSortingOrder(baseOrder + 3);
  const int last = ReOrderHoldedUnits(baseOrder + 3);
  if (ifSaveOrder) SetRenderOrder({baseOrder + 1, last});
}

}  // namespace kiru
