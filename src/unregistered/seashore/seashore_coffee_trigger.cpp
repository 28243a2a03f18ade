/*
 * Lets a fire decide which of two colliders can be tapped, and announces the outlet colliders by
 * number. SetUp collects the outlets in child order and picks the two by index; the first showing
 * sends one event for each outlet whose name is a number. SetFireState changes the fire and both
 * outlet nodes together, so they stay in step.
 */
#include "unregistered/seashore/seashore_coffee_trigger.h"

#include <charconv>

#include "framework/events/game_event_dispatcher.h"

namespace kiru {
namespace {

std::optional<int> DrinkOf(const std::string& name) {
  int drink = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), drink);
  // The whole name must be a number: "7" gives 7, while "7a", an empty name or a value too large
  // for int gives nothing.
  if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
  return drink;
}

}  // namespace

void SeashoreCoffeeTrigger_CB::SetUp() {
  goFire = TrsKiru()->Require("fire");
  const std::vector<Ref<Node>> outlets = TrsKiru()->Require("trigger")->Children();
  for (const Ref<Node>& outlet : outlets) AllTriggers.push_back(outlet->Require<Collider>());
  if (AllTriggers.size() > kNoFireOutlet) {
    colTrigger4 = AllTriggers[kFireOutlet];
    colTrigger5 = AllTriggers[kNoFireOutlet];
  } else {
    ReportFailure(KiruUnitCfg().unitName, "the coffee machine has fewer than five outlets, and so no fire");
  }
  KiruCustomDecoratorBase::SetUp();
  // fireState is still empty here and equals neither true nor false, so this first call goes
  // through: it puts the fire out, closes the 4th outlet and opens the 5th.
  SetFireState(false);
}

void SeashoreCoffeeTrigger_CB::AddEvent() {
  ListenForTaps(&SeashoreCoffeeTrigger_CB::OnClickHandle);
  ListenForFirstShowing(&SeashoreCoffeeTrigger_CB::RegisterOutlets);
}

void SeashoreCoffeeTrigger_CB::SetFireState(bool burning) {
  if (fireState == burning) return;
  fireState = burning;
  goFire->SetActive(burning);
  if (colTrigger4) colTrigger4->GetNode().SetActive(burning);
  if (colTrigger5) colTrigger5->GetNode().SetActive(!burning);
}

void SeashoreCoffeeTrigger_CB::OnClickHandle(KiruGesture& gesture) {
  const Ref<Collider> touched = gesture.FirstCollider;
  // With fewer than five outlets both are empty, and testing touched first keeps an empty hit from
  // matching them.
  if (touched && (touched == colTrigger4 || touched == colTrigger5)) SetFireState(!FireState());
}

void SeashoreCoffeeTrigger_CB::RegisterOutlets() {
  for (const Ref<Collider>& outlet : AllTriggers) {
    const std::string& name = outlet->GetNode().Name();
    if (const std::optional<int> drink = DrinkOf(name)) {
      Events().Dispatch<TLXGameEvent::REGIST_COFFEE_CUP_COLLIDER>({outlet, *drink});
    } else {
      ReportFailure(KiruUnitCfg().unitName, fmt::format("the outlet '{}' is named by no drink", name));
    }
  }
}

}  // namespace kiru
