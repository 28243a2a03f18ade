/*
 * Looks up the channel behind each raise, by id or by name. ClearEvents empties the channels but
 * keeps their entries, and a failed listener is reported under its event's name or id.
 */
#include "framework/events/game_event_dispatcher.h"

#include <fmt/core.h>

#include "engine/core/error.h"

namespace kiru {

void GameEventDispatcher::Dispatch(std::string_view name, const std::any& payload) {
  // The hash only fills Id(); the channel is found by name, so equal hashes mix nothing up.
  Raise raise(*this, static_cast<int>(std::hash<std::string_view>{}(name)), name);
  ChannelNamed(name).Deliver(raise.event, payload);
}

void GameEventDispatcher::ClearEvents() {
  for (auto& [id, channel] : channels_) channel->Clear();
  for (auto& [name, channel] : namedChannels_) channel.Clear();
}

CEvent& GameEventDispatcher::CurrentEvent() const {
  if (!current_) Fail("no event is being raised");
  return *current_;
}

// A new id yields a null pointer, which ChannelOf then fills.
std::unique_ptr<EventChannelBase>& GameEventDispatcher::Slot(int id) { return channels_[id]; }

EventChannel<std::any>& GameEventDispatcher::ChannelNamed(std::string_view name) {
  // Searching by view builds no string; only a new name does.
  const auto found = namedChannels_.find(name);
  return found != namedChannels_.end() ? found->second : namedChannels_[std::string(name)];
}

GameEventDispatcher& Events() { return Global<GameEventDispatcher>(); }

void ReportListenerFailure(const CEvent& event, const std::exception& error) {
  const std::string where = event.Name().empty() ? fmt::format("a listener of event {}", event.Id())
                                                 : fmt::format("a listener of event '{}'", event.Name());
  ReportFailure(where, error.what());
}

}  // namespace kiru
