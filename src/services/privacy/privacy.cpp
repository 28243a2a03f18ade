#include "services/privacy/privacy.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/address.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace kiru {
namespace {

struct Wording {
  std::string_view title, body, accept;
};

constexpr Wording kEnglish{
    "Privacy Policy",
    "We may use information about your online experience to help us improve our services. Read our privacy "
    "notice and click ACCEPT to continue.",
    "ACCEPT"};
constexpr Wording kChinese{
    "隐私政策", "您的数据将帮助我们改进游戏！请阅读我们的隐私政策，并点击接受以下条款，方可继续", "接受"};

const Wording& SystemWording() {
  return Global<Device>().Language() == SystemLanguage::Chinese ? kChinese : kEnglish;
}

const std::string& PrivacyUrl() { return Global<Settings>().privacyAddress; }

// An empty file, which is there once the notice has been accepted.
std::string AcceptedMark() { return (Global<Device>().DataFolder() / "privacy_accepted").string(); }

}  // namespace

void PrivacyPanel::OnCreate() {
  Node& node = GetNode();
  if (PrivacyUrl().empty() || ReadWholeFile(AcceptedMark())) return node.SetActive(false);
  const Wording& wording = SystemWording();
  node.Require<Text>("title")->SetText(wording.title);
  node.Require<Text>("policy/Text")->SetText(wording.title);
  node.Require<Text>("body")->SetText(wording.body);
  node.Require<Text>("accept/Text")->SetText(wording.accept);
  node.Require<Button>("accept")->onClick.Add(this, &PrivacyPanel::AcceptHandle);
}

void PrivacyPanel::AcceptHandle() {
  GetNode().SetActive(false);
  if (const std::error_code error = ReplaceFile(AcceptedMark(), "")) {
    Warn("cannot write {}: {}", AcceptedMark(), error.message());
  }
}

void ButtonPrivacy::OnCreate() {
  Node& node = GetNode();
  if (PrivacyUrl().empty()) return node.SetActive(false);
  node.Child(0)->Require<Text>()->SetText(SystemWording().title);
  node.Require<Button>()->onClick.Add(this, &ButtonPrivacy::OnClicked);
}

void ButtonPrivacy::OnClicked() { OpenAddress(PrivacyUrl()); }

}  // namespace kiru
