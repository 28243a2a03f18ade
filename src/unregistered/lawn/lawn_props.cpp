#include "unregistered/lawn/lawn_props.h"

namespace kiru {
namespace {

// What the cart hands out.
constexpr int kCakeUnit = 12150;

}  // namespace

// --- The cake cart

std::optional<int> LawnCartCake_CB::HandedOutUnitId(const KiruGesture&) const { return kCakeUnit; }

// --- The fairy lights

void LawnColorfulLight_CB::SetUp() {
  goFlare = TrsKiru()->Require("flare");
  goFlare->SetActive(false);
  goLight = TrsKiru()->Require("light");
  KiruCustomDecoratorBase::SetUp();
  ChangeState(false);
}

void LawnColorfulLight_CB::ChangeState(bool state) {
  ifOn = state;
  goLight->SetActive(state);
}

}  // namespace kiru
