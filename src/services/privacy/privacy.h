#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

// Both components switch their node off while the setting "privacyAddress" is empty. They go by the system
// language, and only plain Chinese gets the Chinese texts: Simplified and Traditional get the English ones.
namespace kiru {

// The privacy notice. Once accepted it is not shown again on this device.
class PrivacyPanel : public Component {
 public:
  static constexpr std::string_view TITLE = "Privacy Policy";
  static constexpr std::string_view TITLE_ZH = "隐私政策";
  static constexpr std::string_view BODY =
      "We may use information about your online experience to help us improve our services. Read our privacy "
      "notice and click ACCEPT to continue.";
  static constexpr std::string_view BODY_ZH =
      "您的数据将帮助我们改进游戏！请阅读我们的隐私政策，并点击接受以下条款，方可继续";
  static constexpr std::string_view ACCEPT = "ACCEPT";
  static constexpr std::string_view ACCEPT_ZH = "接受";

 private:
  void OnCreate() override;
  void AcceptHandle();
};

// Beside a Button whose first child is its label: opens the privacy page.
class ButtonPrivacy : public Component {
 public:
  static constexpr std::string_view ZH = "隐私政策";
  static constexpr std::string_view DEFAULT = "Privacy Policy";

  void OnClicked();

 private:
  void OnCreate() override;

  std::string privacy_url;
};

}  // namespace kiru
