/*
 * Shows an alert and carries the tapped button's index back, over the main queue, to the handler
 * that was set when the alert was shown.
 */
#include "services/prompts/my_alert.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/main_queue.h"
#include "platform/alert.h"

namespace kiru {

MyAlert& MyAlert::Instance() { return Global<MyAlert>(); }

void MyAlert::ShowAlertDialog(const std::vector<std::string>& strings) const {
  if (strings.size() < 3) return Warn("AlertView requires at least 3 strings");
  ShowAlertView(strings[0], strings[1], std::span(strings).subspan(2),
                [callback = AlertViewCallback{CallBack}](int index) { callback.onButtonTapped(index); });
}

void MyAlert::AlertViewCallback::onButtonTapped(int index) const {
  Log("Button tapped: {}", index);
  // The queued job holds a copy of the handler, so it does not depend on this object still being
  // there when it runs.
  if (alertHandler) Global<MainQueue>().Post([handler = alertHandler, index] { handler(index); });
}

}  // namespace kiru
