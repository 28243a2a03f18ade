/*
 * Gives props their listeners and their access to the lists in their row. The templates in the
 * header turn a method into a callable, and the functions here put the test for the unit or its
 * venue in front of it. Text and sound indexes are checked against the row, but an empty sound
 * list means silence where an empty text list throws.
 */
#include "interact/behaviour/kiru_custom_decorator_base.h"

#include <memory>

#include "engine/core/random.h"
#include "framework/audio/audio_module.h"
#include "interact/kiru_interact_utils.h"
#include "interact/touch_router.h"

namespace kiru {

KiruCustomDecoratorBase::KiruCustomDecoratorBase(Owned<IKiruUnit> inner, int behaviourId)
    : KiruBehaviourDecoratorBase(std::move(inner), behaviourId),
      CustomBehaviourCfg(RequireRow(Tables().p_kiruCustomBehaviour, behaviourId)) {}

void KiruCustomDecoratorBase::AddTapListener(std::function<void(KiruGesture&)> listener) {
  Touches().ClickEvent.Add(this, [this, listener](KiruGesture& gesture) {
    if (IsFirstHit(gesture)) listener(gesture);
  });
}

void KiruCustomDecoratorBase::AddShowingListener(Action listener, bool once) {
  // The lambda cannot change what it captures by value, so the flag is shared; copies of the
  // lambda then agree on it too.
  const auto heard = std::make_shared<bool>(false);
  Events().AddEventListener<EGameEvent::ON_SCENE_LOAD_FINISH>(this,
                                                              [this, listener, once, heard](int sceneId) {
                                                                if (!IsInScene(sceneId) || (once && *heard))
                                                                  return;
                                                                *heard = true;
                                                                listener();
                                                              });
}

const std::string& KiruCustomDecoratorBase::RowText(int index) const {
  const std::vector<std::string>& texts = CustomBehaviourCfg.relatedStrVals;
  if (index < 0 || index >= std::ssize(texts))
    Fail("{} has no relatedStrVals[{}]", KiruUnitCfg().unitName, index);
  return texts[index];
}

int KiruCustomDecoratorBase::NextRowTextIndex(int index) const {
  const int count = static_cast<int>(CustomBehaviourCfg.relatedStrVals.size());
  if (count == 0) Fail("{} has no relatedStrVals", KiruUnitCfg().unitName);
  // With three texts, 0 leads to 1 and 2 leads back to 0; -1 gives 0, the start of the list. The
  // check above keeps the divisor from being zero.
  return (index + 1) % count;
}

void KiruCustomDecoratorBase::PlayRowSound() const {
  Audio().PlaySound(SoundId(CustomBehaviourCfg.relatedIntVal));
}

SoundId KiruCustomDecoratorBase::ListedSound(int index) const {
  const std::vector<int>& sounds = CustomBehaviourCfg.relatedIntVals;
  // Tested before the range, so an empty list gives silence for any index, while a list with
  // entries throws for a wrong one.
  if (sounds.empty()) return kNoSound;
  if (index < 0 || index >= std::ssize(sounds))
    Fail("{} has no relatedIntVals[{}]", KiruUnitCfg().unitName, index);
  return SoundId(sounds[index]);
}

void KiruCustomDecoratorBase::PlayListedSound(int index) const {
  if (!CustomBehaviourCfg.relatedIntVals.empty()) Audio().PlaySound(ListedSound(index));
}

void KiruCustomDecoratorBase::PlayAnyListedSound() const {
  // For an empty list the drawn index goes unused, since PlayListedSound tests for that first.
  PlayListedSound(Random().Range(0, static_cast<int>(CustomBehaviourCfg.relatedIntVals.size())));
}

}  // namespace kiru
