#pragma once

#include "platform/ads/ad_network.h"

namespace kiru {

// A network without a server. An ad with no unit id fails to load at once; any other is a plain card with a
// close button. Game time stands still under a full-screen card.
class CardAdNetwork : public AdNetwork {
 public:
  void Initialize(Action done) override { done(); }
  Owned<Ad> CreateAd(AdFormat format, const std::string& unitId) override;
};

}  // namespace kiru
