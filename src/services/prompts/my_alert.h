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

  using AnswerHandle = std::function<void(int index)>;

  // What one dialog answers to: the `CallBack` of the moment it was shown, so that a later prompt does not
  // take over its answer.
  struct AlertViewCallback {
    // Calls the handler with the tapped button's index, in the next frame.
    void onButtonTapped(int index) const;

    AnswerHandle alertHandler;
  };

  static MyAlert& Instance();

  // Title, message, then at least one button.
  void ShowAlertDialog(const std::vector<std::string>& strings) const;

  AnswerHandle CallBack;
};

}  // namespace kiru
