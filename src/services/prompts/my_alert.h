#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kiru {

// The prompts' way to the alert dialog.
class MyAlert {
 public:
  // The answer of the confirming button in a dialog of two.
  static constexpr int kConfirmed = 1;

  static MyAlert& Instance();

  // Title, message, then at least one button. The dialog keeps the `CallBack` of this moment, and calls it
  // with the tapped button's index in the frame after the tap.
  void ShowAlertDialog(const std::vector<std::string>& strings) const;

  std::function<void(int index)> CallBack;
};

}  // namespace kiru
