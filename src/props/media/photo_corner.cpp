/*
 * Drives the flash and the print by events. A flash hears the events meant for every flash and
 * compares the unit id before it sets a trigger, whereas a print listens only for its own unit.
 * The print also owns the picture it is sent, from its arrival until the print is destroyed.
 */
#include "props/media/photo_corner.h"

#include "engine/anim/animator.h"
#include "engine/assets/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace kiru {
namespace {

constexpr std::string_view kIdle = "idle";
constexpr std::string_view kPhotograph = "photograph";

}  // namespace

void PhotographCover_CB::SetUp() {
  amt_photograph = TrsKiru()->Require<Animator>();
  KiruCustomDecoratorBase::SetUp();
}

void PhotographCover_CB::AddEvent() {
  using enum TLXGameEvent;
  Events().AddEventListener<INIT_PHOTOGRAPH_STATE>(this,
                                                   [this](int unitId) { TriggerIfMeant(unitId, kIdle); });
  Events().AddEventListener<TRIGGER_PHOTOGRAPH>(this,
                                                [this](int unitId) { TriggerIfMeant(unitId, kPhotograph); });
}

void PhotographCover_CB::TriggerIfMeant(int unitId, std::string_view trigger) {
  // Without this check one camera would set off every flash that listens.
  if (unitId == KiruUnitCfg().id) amt_photograph->SetTrigger(trigger);
}

void PhotographCover_CB::StateReset() { amt_photograph->SetTrigger(kIdle); }

void Photo_CB::SetUp() {
  spPhoto = TrsKiru()->Require<SpriteRenderer>("photo");
  KiruCustomDecoratorBase::SetUp();
}

void Photo_CB::AddEvent() { ListenForOwnUnit<TLXGameEvent::CREATE_NEW_PHOTO>(&Photo_CB::CreatePhotoHandle); }

void Photo_CB::CreatePhotoHandle(const Payload<TLXGameEvent::CREATE_NEW_PHOTO>& made) {
  const auto& [unit, picture, texture] = made;
  // Kept apart from the renderer so that OnDestroy can free it.
  CurCapture = picture;
  spPhoto->SetSprite(picture);
}

void Photo_CB::OnDestroy() {
  // Empty if no picture ever came.
  if (CurCapture) CurCapture->Destroy();  // Its texture goes with it.
  KiruCustomDecoratorBase::OnDestroy();
}

}  // namespace kiru
