#pragma once

#include <functional>
#include <string>

#include "interact/behaviour/kiru_behaviour_decorator_base.h"

namespace kiru {

// The base of every prop: whatever answers a tap, a drag or an event in a way of its own.
//
//   void Bell::AddEvent() { ListenForTaps(&Bell::Ring); }
class KiruCustomDecoratorBase : public KiruBehaviourDecoratorBase {
 public:
  KiruCustomDecoratorBase(Owned<IKiruUnit> inner, int behaviourId);

  // The kind that the id names, unless a class answers for itself.
  virtual ECustomType CustomType() const { return BehaviourKindOf<ECustomType>(BehaviourId()); }

  const kiruCustomBehaviourItem& CustomBehaviourCfg;

 protected:
  void SetUp() override { AddEvent(); }

  // Clicks that began on this unit, with no other in front. The method takes the gesture or nothing.
  template <class Kind, class... Args>
  void ListenForTaps(void (Kind::*method)(Args...)) {
    AddTapListener([this, method]([[maybe_unused]] KiruGesture& gesture) {
      if constexpr (sizeof...(Args) == 0) {
        (static_cast<Kind*>(this)->*method)();
      } else {
        (static_cast<Kind*>(this)->*method)(gesture);
      }
    });
  }
  // Each time that the unit's own venue is shown, or only the first. All its units stand by then.
  template <class Kind>
  void ListenForEveryShowing(void (Kind::*method)()) {
    AddShowingListener(std::bind_front(method, static_cast<Kind*>(this)), false);
  }
  template <class Kind>
  void ListenForFirstShowing(void (Kind::*method)()) {
    AddShowingListener(std::bind_front(method, static_cast<Kind*>(this)), true);
  }
  // For an event of (unit row, value): the values sent by the unit that relatedIntVal names.
  template <auto Id, class Kind, class Value>
  void ListenToFollowedUnit(void (Kind::*method)(Value)) {
    Events().AddEventListener<Id>(this, [this, method](const Payload<Id>& payload) {
      if (payload.key == CustomBehaviourCfg.relatedIntVal) (static_cast<Kind*>(this)->*method)(payload.value);
    });
  }

  // An entry of relatedStrVals, and the index that follows it round the list. Both throw when there is none.
  const std::string& RowText(int index) const;
  int NextRowTextIndex(int index) const;

  // The sound that relatedIntVal names.
  void PlayRowSound() const;
  // One of relatedIntVals, by its index or by chance. An empty list is silence.
  SoundId ListedSound(int index) const;
  void PlayListedSound(int index) const;
  void PlayAnyListedSound() const;

  // The first on or below the root, inactive ones too. Throws when there is none.
  template <class T>
  Ref<T> RequireInView() const {
    const Ref<T> found = TrsKiru()->GetInChildren<T>(Include::Inactive);
    return found ? found : TrsKiru()->Require<T>();
  }

 private:
  void AddTapListener(std::function<void(KiruGesture&)> listener);
  void AddShowingListener(Action listener, bool once);
};

}  // namespace kiru
