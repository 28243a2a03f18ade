/*
 * Keeps the one network in use, cards until SetAdNetwork replaces it; the old one is then
 * destroyed, and references to it end.
 */
#include "platform/ads/ad_network.h"

#include "engine/core/global.h"
#include "platform/ads/card_ad_network.h"

namespace kiru {
namespace {

struct Chosen {
  std::unique_ptr<AdNetwork> network = std::make_unique<CardAdNetwork>();
};

}  // namespace

AdNetwork& CurrentAdNetwork() { return *Global<Chosen>().network; }

void SetAdNetwork(std::unique_ptr<AdNetwork> network) { Global<Chosen>().network = std::move(network); }

}  // namespace kiru
