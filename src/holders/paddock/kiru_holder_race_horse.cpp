/*
 * Puts a rider and a saddle on a horse and drops whatever saddle was there before. The base class
 * does the seating, and only an accepted saddle goes on to ChangeSaddle. The recorded index, the
 * armature slot's display and the active state of the "saddle" node are changed together, so they
 * agree on whether the horse is bare. A saddle that is replaced falls to whatever the horse stands
 * on.
 */
#include "holders/paddock/kiru_holder_race_horse.h"

#include "interact/behaviour/fall_and_bounce.h"
#include "interact/behaviour_kinds.h"
#include "interact/catchers/kiru_dropper_catcher_base.h"
#include "interact/droppers/kiru_dropper_decorator.h"
#include "interact/kiru_interact_manager.h"
#include "interact/placers/kiru_placer_decorator_base.h"
#include "interact/scene_effects.h"

namespace kiru {
namespace {

constexpr std::string_view kSaddleSlot = "peishi";  // "trappings"
constexpr std::string_view DEF_SADDLE = "moren";    // "default": the bare back

struct HorseMouths {
  OrderedMap<KiruIndex, Ref<Collider>> byHorse;
};

}  // namespace

const OrderedMap<KiruIndex, Ref<Collider>>& KiruHolderRaceHorse::HorseEatDict() {
  return Global<HorseMouths>().byHorse;
}

void KiruHolderRaceHorse::Init() {
  // The slot and the node must both be found before SetAsDefaultSaddle, which uses them to start
  // the horse bare.
  KiruHolderReplacedOnce::Init();
  saddleSlot = TrsKiru()->GetInChildren<Armature>(Include::Inactive)->FindSlot(kSaddleSlot);
  saddle = TrsKiru()->Require("saddle");
  SetAsDefaultSaddle();
  Global<HorseMouths>().byHorse.Add(UnitIndex(), TrsKiru()->Require<Collider>("eat"));
}

std::optional<int> KiruHolderRaceHorse::CanPlacerPutOnThisHolder(Placer& placer) {
  const EPlacerType kind = placer.PlacerType();
  if (kind != EPlacerType::RolePlacer && kind != EPlacerType::Saddle) return std::nullopt;
  return KiruHolderReplacedOnce::CanPlacerPutOnThisHolder(placer);
}

// MakeWayFor asks this for each unit held, and the newcomer is looked up among them too. Only a
// rider pushes out a rider; an old saddle is left for ChangeSaddle to drop.
bool KiruHolderRaceHorse::RemoveOriginCondition(KiruIndex origin, KiruIndex current) const {
  const auto isRider = [this](KiruIndex unit) {
    return ContainedUnits().At(unit)->GetTargetBehaviourDecorator<Placer>()->PlacerType() ==
           EPlacerType::RolePlacer;
  };
  return origin != current && isRider(origin) && isRider(current);
}

Ref<Node> KiruHolderRaceHorse::SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId,
                                                 bool ifOrder) {
  const Ref<Node> root = KiruHolderReplacedOnce::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  if (!root || placer.PlacerType() != EPlacerType::Saddle) return root;
  ChangeSaddle(placer);
  // A horse that is built with its saddle on is not in its place yet.
  if (ifOrder) Effects().PlayStarEffAtPos(saddle->Position());
  return root;
}

void KiruHolderRaceHorse::ChangeSaddle(Placer& placer) {
  const Ref<IKiruUnit> old = CurSaddle();
  // A saddle that is put back on the horse it already belongs to is not thrown off.
  if (old && curSaddle != placer.UnitIndex()) DropToFeet(*old->GetTargetBehaviourDecorator<Placer>());
  curSaddle = placer.UnitIndex();
  saddleSlot.ShowDisplay(placer.PlacerBehaviourCfg.relatedStrVal);
  saddle->SetActive(true);
  placer.TrsKiru()->SetActive(false);
}

void KiruHolderRaceHorse::DragOutSaddle() {
  // Looked up first, because SetAsDefaultSaddle clears the index by which CurSaddle finds it.
  const Ref<IKiruUnit> worn = CurSaddle();
  if (!worn) return;
  worn->TrsKiru()->SetActive(true);
  SetAsDefaultSaddle();
}

void KiruHolderRaceHorse::SetAsDefaultSaddle() {
  curSaddle = {};
  saddleSlot.ShowDisplay(DEF_SADDLE);
  saddle->SetActive(false);
}

void KiruHolderRaceHorse::DropToFeet(Placer& oldSaddle) {
  Events().Dispatch<EGameEvent::START_MOVE_DRAGGER>(oldSaddle.UnitIndex());
  const Ref<Node> node = oldSaddle.TrsKiru();
  node->SetActive(true);

  const auto [ground, area] = Ground();
  // With nothing underfoot the saddle just stays visible where it is, without a fall.
  if (!ground) return;
  ground->SetPlacerOnHolder({}, oldSaddle, area, true);
  // The offset is taken off so that the drop node, not the root, meets the spot: a drop root at
  // (3, 1) and an offset of (0, 0.5) give (3, 0.5).
  const Vec2 target = Vec2(TrsDropRoot()->Position()) - oldSaddle.DropNodeOffset();
  ReorderAsIfAt(*node, target, [&holder = *ground] { CurScene().ReorderAll(holder); });
  drops_->Start(oldSaddle.UnitIndex(), FallAndBounceRoutine(node, target));
}

// A holder that the horse was placed in comes first, with the area it occupies there; failing
// that, the catcher it was dropped on. An empty pair means neither exists.
std::pair<Ref<KiruHolderDecorator>, int> KiruHolderRaceHorse::Ground() const {
  const auto placer = GetTargetBehaviourDecorator<Placer>();
  if (placer && placer->PlacerHolder()) return {placer->PlacerHolder(), placer->CurHoldedId};
  const auto dropper = GetTargetBehaviourDecorator<KiruDropperDecorator>();
  if (!dropper || !dropper->DropperCatcher()) return {};
  return {dropper->DropperCatcher()->GetTargetBehaviourDecorator<KiruHolderDecorator>(), kPolygonArea};
}

}  // namespace kiru
