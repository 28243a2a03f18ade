#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/core/global.h"
#include "framework/events/event_channel.h"
#include "framework/events/event_table.h"

namespace kiru {

// The bus that carries every message between subsystems.
//
//   Events().AddEventListener<EGameEvent::ON_SCENE_LOAD_FINISH>(this, &Lamp::OnSceneLoadedHandle);
//   Events().Dispatch<EGameEvent::UPDATE_SCENE_LIGHT_INTENSITY>({UnitIndex(), true});
//
// A raise is synchronous and allocates nothing. Listeners that take the payload run first, then those that
// take nothing, each group in the order of adding and as it stood when its turn came: a listener removed
// meanwhile still runs, one whose target was destroyed never does. A listener that fails is reported on the
// failure channel, and the rest still hear the raise.
class GameEventDispatcher {
 public:
  // `handler` is a method of `target`, or a lambda that listens for as long as `target` lives. It takes the
  // event's payload (see event_table.h) or nothing. One that returns an Answer hears only DispatchVal.
  // Adding twice runs twice.
  template <auto Id, class Target, HandlerOf<Payload<Id>> Handler>
  void AddEventListener(Target* target, Handler handler) {
    ChannelOf<Id>().template ListFor<Handler>().Add(target, std::move(handler));
  }

  // Removes one entry of the pair, if there is any.
  template <auto Id, class Target, HandlerOf<Payload<Id>> Method>
  void RemoveEventListener(Target* target, Method method) {
    ChannelOf<Id>().template ListFor<Method>().RemoveEarliest({target, method});
  }

  template <auto Id>
  void Dispatch(const Payload<Id>& payload) {
    Raise raise(*this, static_cast<int>(Id));
    ChannelOf<Id>().Deliver(raise.event, payload);
  }
  template <auto Id>
  requires std::same_as<Payload<Id>, NoPayload>
  void Dispatch() { Dispatch<Id>(NoPayload{}); }
  // Numbers and flags are not converted on the way in either.
  template <auto Id, class Other>
  requires(std::is_arithmetic_v<Payload<Id>> &&
           !std::same_as<Other, Payload<Id>>) void Dispatch(Other) = delete;

  // Asks the listeners that give answers, then raises as usual. True when someone answered and nobody
  // refused.
  template <auto Id>
  bool DispatchVal(const Payload<Id>& payload = {}) {
    Raise raise(*this, static_cast<int>(Id));
    const bool accepted = ChannelOf<Id>().CollectAnswers(raise.event, payload);
    ChannelOf<Id>().Deliver(raise.event, payload);
    return accepted;
  }

  // Events by name, whose payloads the compiler cannot check. Prefer a line in the event table.
  template <class Target, HandlerOf<std::any> Handler>
  void AddEventListener(std::string_view name, Target* target, Handler handler) {
    ChannelNamed(name).ListFor<Handler>().Add(target, std::move(handler));
  }
  template <class Target, HandlerOf<std::any> Method>
  void RemoveEventListener(std::string_view name, Target* target, Method method) {
    ChannelNamed(name).ListFor<Method>().RemoveEarliest({target, method});
  }
  void Dispatch(std::string_view name, const std::any& payload = {});

  void ClearEvents();

  // The innermost raise under way. Throws when there is none.
  CEvent& CurrentEvent() const;

 private:
  // Makes its event the current one for as long as it lives.
  struct Raise {
    Raise(GameEventDispatcher& dispatcher, int id, std::string_view name = {})
        : event(id, name), bus(dispatcher), outer(std::exchange(bus.current_, &event)) {}
    Raise(const Raise&) = delete;
    ~Raise() { bus.current_ = outer; }

    CEvent event;
    GameEventDispatcher& bus;
    CEvent* outer;
  };

  template <auto Id>
  EventChannel<Payload<Id>>& ChannelOf() {
    std::unique_ptr<EventChannelBase>& channel = Slot(static_cast<int>(Id));
    if (!channel) channel.reset(new EventChannel<Payload<Id>>());
    return static_cast<EventChannel<Payload<Id>>&>(*channel);
  }
  std::unique_ptr<EventChannelBase>& Slot(int id);
  EventChannel<std::any>& ChannelNamed(std::string_view name);

  // Channels are emptied but never freed, since a raise may be walking them.
  std::unordered_map<int, std::unique_ptr<EventChannelBase>> channels_;
  std::map<std::string, EventChannel<std::any>, std::less<>> namedChannels_;
  CEvent* current_ = nullptr;
};

GameEventDispatcher& Events();

}  // namespace kiru
