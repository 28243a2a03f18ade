#pragma once

#include "interact/behaviour/kiru_custom_decorator_base.h"

// The two props that serve the photo corner's camera.
namespace kiru {

class Animator;
class Sprite;
class SpriteRenderer;

// The camera's flash: an animator on the root. The camera's row names it.
class PhotographCover_CB : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  void StateReset() override;

 protected:
  void SetUp() override;
  void AddEvent() override;

 private:
  void TriggerIfMeant(int unitId, std::string_view trigger);

  Ref<Animator> amt_photograph;
};

// A print. It is sent its picture as soon as it is built, shows it on "photo", and frees it when it goes.
class Photo_CB : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

 protected:
  void SetUp() override;
  void AddEvent() override;
  void OnDestroy() override;

 private:
  void CreatePhotoHandle(const Payload<TLXGameEvent::CREATE_NEW_PHOTO>& made);

  Ref<SpriteRenderer> spPhoto;
  Ref<Sprite> CurCapture;
};

}  // namespace kiru
