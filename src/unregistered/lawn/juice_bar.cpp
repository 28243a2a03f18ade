#include "unregistered/lawn/juice_bar.h"

#include <map>
#include <string>
#include <string_view>

#include "engine/assets/sprite.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/app/sprite_cache.h"
#include "framework/audio/audio_module.h"
#include "interact/scene_effects.h"

namespace kiru {
namespace {

constexpr std::string_view IMG_AB_NAME = "images/kiruscene/lawn/";
constexpr SoundId kBlended{11029};

// The blender's juice for each fruit; two kinds of pear make the same juice.
const std::map<int, std::string_view> JuiceDict{
    {12062, "Cao_shiwu_57"}, {12059, "Cao_shiwu_56"}, {12060, "Cao_shiwu_56"},
    {12063, "Cao_shiwu_59"}, {12061, "Cao_shiwu_58"},
};

// Loaded once for every blender of the run.
struct JuicePictures {
  SpriteCache<int> JuiceSpDict{IMG_AB_NAME};
};

Ref<Sprite> JuiceOf(int fruit) { return Global<JuicePictures>().JuiceSpDict.Get(fruit, JuiceDict.at(fruit)); }

}  // namespace

// --- The blender

void KiruHolderFruitMixer::SetUp() {
  KiruHolderDecorator::SetUp();
  spImg = TrsKiru()->Require<SpriteRenderer>("img");
  spJuice = TrsKiru()->Require<SpriteRenderer>("juice");
  process = 0;
  AnimRoutine = StartRoutine(*this, MixerRoutine());
}

void KiruHolderFruitMixer::AddEvent() {
  KiruHolderDecorator::AddEvent();
  Events().AddEventListener<TLXGameEvent::TRY_TO_ADD_FRUIT_TO_MIXER>(
      this, &KiruHolderFruitMixer::TryToMixJuiceHandle);
}

void KiruHolderFruitMixer::SetCurFruitIngredient(int fruit) {
  curFruitIngredient = fruit;
  spJuice->SetSprite(JuiceOf(fruit));
  if (!ContainedUnits().empty()) Events().Dispatch<TLXGameEvent::CHANGE_JUICEBOTTLE_FRUIT>(fruit);
}

void KiruHolderFruitMixer::TryToMixJuiceHandle(int fruit) {
  if (!JuiceDict.contains(fruit) || process != 1) return;
  newJuiceId = fruit;
  process = 2;
}

Routine KiruHolderFruitMixer::MixerRoutine() {
  while (true) {
    if (process == 0) {
      spJuice->SetSprite(JuiceOf(kFirstFruit));
      curFruitIngredient = kFirstFruit;
      process = 1;
    } else if (process == 2) {
      SetCurFruitIngredient(newJuiceId);
      Effects().PlaySmokeEffAtPos(spJuice->GetNode().Position());
      Audio().PlaySound(kBlended);
      process = 1;
    }
    co_await NextFrame{};
  }
}

void KiruHolderFruitMixer::Dispose() {
  KiruHolderDecorator::Dispose();
  AnimRoutine.Stop();
}

// --- The hover test

template <class T>
void KiruDraggerFirePowder<T>::OnDraggingUnit(KiruGesture& gesture) {
  if (gesture.FingerIndex != this->LatestGestureFingerIndex()) return;
  KiruDraggerDecorator::OnDraggingUnit(gesture);
  if (gesture.FirstCollider != this->DragCollider() || Time().FrameCount() % Validate_Rate != 0) return;

  // The camera looks straight at the flat world, so its ray through that point meets what lies under it.
  const Vec3 tested = this->TrsKiru()->Position() + ValidateOffset();
  const std::vector<RayHit> raycastRes = HitsAt(Vec2(tested), kHitBuffer);
  num = static_cast<int>(raycastRes.size());
  if (num == 0) return;

  if (!TargetDec) {
    for (const Ref<IKiruUnit>& unit : CurScene().SceneUnitDict.Values()) {
      if (unit && unit->KiruUnitCfg().id == COMMON_FIREPLACE_ID()) {
        TargetDec = unit->template GetTargetBehaviourDecorator<T>();
        break;
      }
    }
  }
  if (!ExecuteCheck()) return;
  for (const RayHit& hit : raycastRes) {
    if (!hit.collider) continue;
    for (const Ref<Collider>& collider : TargetDec->AllColliders()) {
      if (collider != hit.collider) continue;
      TriggerEvent();
      ClearGestureData(gesture);
      return;
    }
  }
}

template class KiruDraggerFirePowder<KiruHolderFruitMixer>;

// --- A piece of fruit

void KiruDraggerFruitMixerIngredient::TriggerEvent() {
  // The rest of this drag is not its own, so its end would never stop a looping drag sound, nor undo the
  // lift, whose tween would else outlast the flight home and leave the piece enlarged.
  dragClip.Stop();
  scaleTweener.Kill();
  Events().Dispatch<TLXGameEvent::TRY_TO_ADD_FRUIT_TO_MIXER>(KiruUnitCfg().id);
  Effects().PlaySmokeEffAtPos(TrsKiru()->Position());
  Events().Dispatch<EGameEvent::ROLLBACK_TARGET_UNIT>(UnitIndex());
}

}  // namespace kiru
