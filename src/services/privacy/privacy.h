#pragma once

#include "engine/scene/component.h"

// Both components switch their node off while the setting "privacyAddress" is empty. They go by the system
// language, and only plain Chinese gets the Chinese texts: Simplified and Traditional get the English ones.
namespace kiru {

// The privacy notice. Once accepted it is not shown again on this device.
class PrivacyPanel : public Component {
 private:
  void OnCreate() override;
  void AcceptHandle();
};

// Beside a Button whose first child is its label: opens the privacy page.
class ButtonPrivacy : public Component {
 public:
  void OnClicked();

 private:
  void OnCreate() override;
};

}  // namespace kiru
