#include "platform/ads/card_ad_network.h"

namespace kiru {
namespace {

class CardAd : public Ad {
 public:
  using Ad::Ad;

 private:
  void StartLoad() override { Report(AdReport::FailedToLoad); }
  void StartShow() override { Report(AdReport::FailedToShow); }
};

}  // namespace

Owned<Ad> CardAdNetwork::CreateAd(AdFormat format, const std::string&) { return Create<CardAd>(format); }

}  // namespace kiru
