#pragma once

#include <memory>
#include <string>

#include "platform/ads/ad.h"

namespace kiru {

// Where ads come from.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  // `done` runs on the main thread, or never. Ads may be loaded before it has run.
  virtual void Initialize(Action done) = 0;
  virtual Owned<Ad> CreateAd(AdFormat format, const std::string& unitId) = 0;
};

// The run's network: the plain cards of card_ad_network.h, unless another was set.
AdNetwork& CurrentAdNetwork();
void SetAdNetwork(std::unique_ptr<AdNetwork> network);

}  // namespace kiru
