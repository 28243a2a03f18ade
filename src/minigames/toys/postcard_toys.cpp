/*
 * Opens the postcard designer from two toys and turns its pictures into postcards in the scene.
 * PostcardToy_CB uses the inherited interstitial flow, while EnterPostcardMaker_CB opens the
 * designer directly. A picture comes back as a GENERATE_NEW_POSTCARD event, which starts
 * PostCardRoutine on the maker.
 */
#include "minigames/toys/postcard_toys.h"

#include "engine/assets/sprite.h"
#include "framework/audio/audio_module.h"
#include "interact/draggers/kiru_dragger_decorator.h"
#include "interact/kiru_interact_manager.h"
#include "interact/kiru_interact_utils.h"
#include "interact/model/kiru_scene.h"
#include "interact/scene_effects.h"
#include "minigames/frame/mini_game_manager.h"

namespace kiru {
namespace {

constexpr SoundId kMakingSound{21003};
constexpr float kGenWaitSeconds = 1;

}  // namespace

void PostcardToy_CB::Enter() { MiniGameManager::Instance().OpenPostCardGame(); }

void EnterPostcardMaker_CB::AddEvent() {
  ListenForTaps(&EnterPostcardMaker_CB::OnClickHandle);
  Events().AddEventListener<QTRGameEvent::GENERATE_NEW_POSTCARD>(
      this, &EnterPostcardMaker_CB::GenerateNewPostcardHandle);
}

void EnterPostcardMaker_CB::OnClickHandle() {
  if (MayLeadOut(*this)) MiniGameManager::Instance().OpenPostCardGame();
}

// A maker in a venue that is cached but hidden would build its postcard in the wrong place, so only the
// makers of the venue on show answer.
void EnterPostcardMaker_CB::GenerateNewPostcardHandle(const Ref<Sprite>& picture) {
  // A picture that arrives while another postcard is being made is dropped, not queued.
  if (GenRoutine || UnitInScene() != Interact().CurScene()) return;
  GenRoutine = StartRoutine(*this, PostCardRoutine(picture));
}

// The picture is taken by value because the routine still needs it after the wait, when the
// event's reference may be gone.
Routine EnterPostcardMaker_CB::PostCardRoutine(Ref<Sprite> target) {
  Audio().PlaySound(kMakingSound, EAudioFinHandleType::Default, EAudioPlayType::Multiple);
  co_await Seconds{kGenWaitSeconds};

  const Ref<IKiruUnit> unit = KiruInteractUtils::GenerateNewUnit(POSTCARD_ID, UnitInScene());
  unit->LoadUnitBaseData();
  // The new unit's index tells listeners which postcard the picture belongs to, so the unit has to
  // exist first.
  Events().Dispatch<QTRGameEvent::GEN_POSTCARD>({unit->UnitIndex(), target});
  CurScene().AddUnit(*unit);

  const Vec3 at = TrsKiru()->Position();
  unit->TrsKiru()->SetPosition(at);
  Effects().PlayStarEffAtPos(at);
  const Ref<KiruDraggerDecorator> dragger = unit->GetTargetBehaviourDecorator<KiruDraggerDecorator>();
  if (!dragger) Fail("the postcard {} cannot be dragged", POSTCARD_ID);
  // Nobody dragged the postcard, but announcing the end of a drag makes it drop from the maker as
  // if it had been let go there.
  Events().Dispatch<EGameEvent::DRAGGER_MOVE_END>({unit->UnitIndex(), dragger->GetDragEndValidatePos()});
}

}  // namespace kiru
