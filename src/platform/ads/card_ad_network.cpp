#include "platform/ads/card_ad_network.h"

#include "engine/core/clock.h"
#include "engine/core/routine.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace kiru {
namespace {

constexpr float kSecondsToReward = 3;

// Holds game time still for as long as any full-screen card is up.
class TimeStop {
 public:
  // Holds nest. A second Hold must not save the scale again, as it would save the 0 set by the
  // first; the last Release restores it.
  void Hold() {
    if (holders_++ > 0) return;
    scaleBefore_ = Time().Scale();
    Time().SetScale(0);
  }
  void Release() {
    if (--holders_ == 0) Time().SetScale(scaleBefore_);
  }

 private:
  int holders_ = 0;
  float scaleBefore_ = 1;
};

class CardAd : public Ad {
 public:
  CardAd(AdFormat format, std::string unitId) : Ad(format), unitId_(std::move(unitId)) {}

  void Hide() override {
    if (card_) card_->Destroy();
    // Clearing the flag while reading it gives each Hold one Release, even when OnDestroy calls
    // Hide again after a close.
    if (std::exchange(holdsTime_, false)) Global<TimeStop>().Release();
  }

 private:
  void StartLoad() override { Report(unitId_.empty() ? AdReport::FailedToLoad : AdReport::Loaded); }

  void StartShow() override {
    if (unitId_.empty() || card_) return;
    const bool banner = Format() == AdFormat::Banner;
    card_ = Instantiate(banner ? "services/ads/ad_banner" : "services/ads/ad_card");
    Scenes().KeepAcrossLoads(*card_);
    card_->Require<Text>("canvas/card/unit")->SetText(unitId_);
    card_->Require<Button>("canvas/card/btn_close")->onClick.Add(this, &CardAd::CloseHandle);
    // A banner neither stops time nor reports Opening.
    if (banner) return;

    holdsTime_ = true;
    Global<TimeStop>().Hold();
    if (Format() == AdFormat::Rewarded) StartRoutine(*this, RewardRoutine());
    Report(AdReport::Opening);
  }

  Routine RewardRoutine() {
    // Real time, as a wait in game time would never end at scale 0.
    co_await RealSeconds{kSecondsToReward};
    // The card may have been closed during the wait, and then no reward is earned.
    if (!card_) co_return;
    card_->Require("canvas/card/reward")->SetActive(true);
    Report(AdReport::EarnedReward);
  }

  void CloseHandle() {
    Hide();
    Report(AdReport::Closed);
  }

  void OnDestroy() override { Hide(); }

  std::string unitId_;
  Ref<Node> card_;
  bool holdsTime_ = false;
};

}  // namespace

Owned<Ad> CardAdNetwork::CreateAd(AdFormat format, const std::string& unitId) {
  return Create<CardAd>(format, unitId);
}

}  // namespace kiru
