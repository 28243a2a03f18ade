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

bool SystemIsChinese() { return Global<Device>().Language() == SystemLanguage::Chinese; }

const std::string& PrivacyUrl() { return Global<Settings>().privacyAddress; }

// An empty file, which is there once the notice has been accepted.
std::string AcceptedMark() { return (Global<Device>().DataFolder() / "privacy_accepted").string(); }

}  // namespace

void PrivacyPanel::OnCreate() {
  Node& node = GetNode();
  if (PrivacyUrl().empty() || ReadWholeFile(AcceptedMark())) return node.SetActive(false);
  const bool chinese = SystemIsChinese();
  const std::string_view title = chinese ? TITLE_ZH : TITLE;
  node.Require<Text>("title")->SetText(title);
  node.Require<Text>("policy/Text")->SetText(title);
  node.Require<Text>("body")->SetText(chinese ? BODY_ZH : BODY);
  node.Require<Text>("accept/Text")->SetText(chinese ? ACCEPT_ZH : ACCEPT);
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
  privacy_url = PrivacyUrl();
  if (privacy_url.empty()) return node.SetActive(false);
  node.Child(0)->Require<Text>()->SetText(SystemIsChinese() ? ZH : DEFAULT);
  node.Require<Button>()->onClick.Add(this, &ButtonPrivacy::OnClicked);
}

void ButtonPrivacy::OnClicked() { OpenAddress(privacy_url); }

}  // namespace kiru
