#pragma once

#include "holders/kiru_holder_decorator.h"
#include "holders/unit_motions.h"

namespace kiru {

class Camera;
class Canvas;
class SpriteRenderer;

// The camera of the photo corner. A tap on "cam" takes a picture through "photoCam", and a new photo slides
// out of the polygon area. relatedIntVal is the unit row of its cover, which flashes.
class KiruHolderPhotograph : public KiruHolderDecorator {
 public:
  using KiruHolderDecorator::KiruHolderDecorator;

  // Draws only "cam", the viewfinder "Canvas" and the photos.
  void ReOrder(int baseOrder, bool ifSaveOrder) override;
  // A picture asked for is not taken.
  void StateReset() override {
    KiruHolderDecorator::StateReset();
    CamRoutine.Stop();
  }

 protected:
  void Init() override;
  void AddEvent() override;
  void OnPlacerLeft(KiruIndex placer) override { slides_->Stop(placer); }

 private:
  void OnSceneLoadedHandle(int sceneId);
  void OnClickHandle(KiruGesture& gesture);
  Routine ShootRoutine();
  void SlideOut(IKiruUnit& photo);

  Ref<SpriteRenderer> spCam;
  Ref<Collider> colCam;
  Ref<Camera> camPhoto;
  Ref<Canvas> cavView;
  RoutineHandle CamRoutine;
  Owned<UnitMotions> slides_ = Create<UnitMotions>();
};

}  // namespace kiru
