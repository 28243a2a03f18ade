#pragma once

#include <concepts>
#include <exception>
#include <optional>
#include <type_traits>

#include "engine/core/signal.h"
#include "framework/events/c_event.h"

// The bus's inner workings. Game code needs only game_event_dispatcher.h.
namespace kiru {

// A listener's answer to DispatchVal; no value means "this is not for me".
using Answer = std::optional<bool>;

namespace detail {

// What a method or a lambda takes (void for nothing) and gives.
template <class Handler>
struct HandlerTraits : HandlerTraits<decltype(&Handler::operator())> {};
template <class R, class T, class... Args>
struct HandlerTraits<R (T::*)(Args...)> {
  static_assert(sizeof...(Args) <= 1, "a listener takes the payload as one parameter, or nothing");
  using Result = R;
  using Parameter = std::remove_cvref_t<decltype((void(), ..., std::declval<Args>()))>;
};
template <class R, class T, class... Args>
struct HandlerTraits<R (T::*)(Args...) const> : HandlerTraits<R (T::*)(Args...)> {};

}  // namespace detail

// Takes exactly the payload's type, or nothing: an int is no bool, and no enumeration.
template <class Handler, class Data>
concept HandlerOf = std::is_void_v<typename detail::HandlerTraits<Handler>::Parameter> ||
    std::same_as<typename detail::HandlerTraits<Handler>::Parameter, Data>;

// On the failure channel, naming the event.
void ReportListenerFailure(const CEvent& event, const std::exception& error);

class EventChannelBase {
 public:
  virtual ~EventChannelBase() = default;
  virtual void Clear() = 0;
};

// The four kinds of listener of one event.
template <class Data>
class EventChannel final : public EventChannelBase {
 public:
  template <HandlerOf<Data> Handler>
  auto& ListFor() {
    using Traits = detail::HandlerTraits<Handler>;
    constexpr bool kPlain = std::is_void_v<typename Traits::Parameter>;
    if constexpr (std::same_as<typename Traits::Result, Answer>) {
      return kPlain ? rvlistners : rvdlistners;
    } else {
      return kPlain ? listners : dataListners;
    }
  }

  void Deliver(CEvent& event, const Data& data) const {
    const auto call = [&](const auto& listener) {
      if (event.CanBeDisptached(listener.Owner())) Heard(event, [&] { listener(data); });
    };
    dataListners.ForEach(call);
    listners.ForEach(call);
  }

  // A listener that fails gives no answer.
  bool CollectAnswers(CEvent& event, const Data& data) const {
    Answer verdict;
    const auto ask = [&](const auto& listener) {
      if (!event.CanBeDisptached(listener.Owner())) return;
      Answer answer;
      Heard(event, [&] { answer = listener(data); });
      if (answer) verdict = verdict.value_or(true) && *answer;
    };
    rvdlistners.ForEach(ask);
    rvlistners.ForEach(ask);
    return verdict.value_or(false);
  }

  void Clear() override { *this = {}; }

 private:
  // One listener that fails is reported and ends only its own part: the others of the raise still hear it.
  // Guarded would name the event before every call; this names it only on a failure, so a raise allocates
  // nothing.
  template <class Call>
  static void Heard(const CEvent& event, Call call) {
    try {
      call();
    } catch (const std::exception& error) {
      ReportListenerFailure(event, error);
    }
  }

  ListenerList<void(const Data&)> dataListners, listners;
  ListenerList<Answer(const Data&)> rvdlistners, rvlistners;
};

}  // namespace kiru
