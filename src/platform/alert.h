#pragma once

#include <functional>
#include <span>
#include <string>

namespace kiru {

// A dialog above everything, which outlasts scene changes. It takes every touch while the game runs on
// beneath it. The last button is the confirming one. A tap closes the dialog and reports the button's
// position, counted from 0.
void ShowAlertView(const std::string& title, const std::string& message, std::span<const std::string> buttons,
                   std::function<void(int index)> onButtonTapped);

}  // namespace kiru
