/*
 * Keeps other units on this one: it judges whether a placer fits, hangs it under the node of an
 * area and records it in ContainedUnits until it leaves. SetUp reads the row, finds the nodes,
 * adds the listeners and then spawns the default contents, which go through the same
 * SetPlacerOnHolder as a drop. Both ways of leaving, the pick-up event and RemovePlacer, end in
 * Forget, which drops the record and stops a running rollback move. A rollback places a default
 * content again and then animates it down to its rest.
 */
#include "holders/kiru_holder_decorator.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/render/sprite_mask.h"
#include "framework/util/extensions.h"
#include "interact/draggers/kiru_dragger_decorator.h"
#include "interact/kiru_interact_manager.h"
#include "interact/kiru_interact_utils.h"
#include "interact/model/render_order.h"
#include "interact/placers/kiru_placer_decorator_base.h"
#include "interact/scene_effects.h"
#include "interact/side_by_side.h"

namespace kiru {
namespace {

using Holder = KiruHolderDecorator;

constexpr int kUnlimited = -1;
constexpr Vec3 Common_Rollback_Offset{0, 1, 0};
constexpr float TWEEN_MOVE_DURATION = 0.5f;
constexpr Vec3 kRollbackSmokeScale{0.5f, 0.5f, 0.5f};

struct HolderRegistry {
  std::vector<Ref<Holder>> all;
};

bool Lists(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

// Callers here use the result without a test, so a unit that lacks a placer has to end in Fail.
Holder::Placer& PlacerOf(const IKiruUnit& unit) {
  const auto placer = unit.GetTargetBehaviourDecorator<Holder::Placer>();
  if (!placer) Fail("unit {} has no placer, so no holder can take it", unit.KiruUnitCfg().id);
  return *placer;
}

}  // namespace

Holder::KiruHolderDecorator(Owned<IKiruUnit> inner, int behaviourId)
    : KiruBehaviourDecoratorBase(std::move(inner), behaviourId),
      HolderBehaviourCfg(RequireRow(Tables().p_kiruHolderBehaviour, behaviourId)) {}

const std::vector<Ref<Holder>>& Holder::AllHolders() { return Global<HolderRegistry>().all; }

// --- Set-up

void Holder::SetUp() {
  // Registered first, so that AllHolders already lists this holder while its default contents are
  // spawned.
  Global<HolderRegistry>().all.push_back(this);
  if (!HolderBehaviourCfg.holderSize.empty()) size_ = Extensions::String2Vec2(HolderBehaviourCfg.holderSize);
  // An entry is an id with an optional value: "12;3" gives key 12 with value 3, and "12" gives key
  // 12 with value 0.
  for (const std::string& entry : HolderBehaviourCfg.validUnitIds) {
    const std::vector<std::string> idAndValue = Extensions::Split(entry, ';');
    const int value = idAndValue.size() > 1 ? Extensions::ParseInt(idAndValue[1]) : 0;
    ValidUnitDict.Add(Extensions::ParseInt(idAndValue.at(0)), value);
  }
  Init();
  AddEvent();
  InitDefaultHoldedPlacers();
}

void Holder::Init() {
  HoldRoot = TrsKiru()->Require(HoldRootPath());
  TriggerInfo = TriggerShape(HolderBehaviourCfg.TriggerAreaId, TrsKiru());
  for (const int area : HolderBehaviourCfg.holdAreaType) {
    UsedHoldRootDict[area] = HoldRoot->Require(HoldAreaNodeName(area))->Require(GetAreaTypeConfigInfo(area));
  }
}

const std::string& Holder::GetAreaTypeConfigInfo(int areaId) const {
  // Static because a reference to it is returned; a plain local would dangle.
  static const std::string kNoPath;
  if (areaId == kPointArea) return HolderBehaviourCfg.pointRoot;
  return areaId == kPolygonArea ? HolderBehaviourCfg.polygonRoot : kNoPath;
}

void Holder::AddEvent() {
  // The pair names the placer and the holder that it leaves; pairs that name another holder are
  // skipped.
  Events().AddEventListener<EGameEvent::START_MOVE_PLACER_FROM_HOLDER>(
      this, [this](const DKValue<KiruIndex, KiruIndex>& left) {
        if (left.value == UnitIndex()) RemovePlacerFromHolderHandle(left.key);
      });
  ListenForOwnUnit<EGameEvent::HOLDER_ROLLBACK_INIT_PLACER>(&Holder::HolderRollbackPlacerHandle);
}

void Holder::InitDefaultHoldedPlacers() {
  // With a saved record of this unit in the scene, nothing is spawned and no home is noted here.
  if (HolderBehaviourCfg.defaultHoldedPlacers.empty() || CurScene().SavedRecordOf(KiruUnitCfg().id)) return;
  for (const std::string& entry : HolderBehaviourCfg.defaultHoldedPlacers) {
    // unit:area|x;y;z
    const std::vector<std::string> unitAndPlace = Extensions::Split(entry, ':');
    // For "101:2|0.5;1;0" the place splits into "2" and "0.5;1;0". The position is read for the
    // polygon area alone, so an entry for a point may leave it out.
    const std::vector<std::string> place = Extensions::Split(unitAndPlace.at(1), '|');
    DefaultContent content{Extensions::ParseInt(unitAndPlace[0]), Extensions::ParseInt(place[0])};
    if (content.areaId == kPolygonArea) content.position = Extensions::String2Vec3(place.at(1));

    Placer& placer = PlacerOf(*CurScene().SpawnUnit(content.unitId));
    // Keyed by unit row: of two entries with the same unit id, the later one becomes the home of
    // both.
    DefaultRollbackDict[content.unitId] = content;
    PlaceDefaultContent(placer, content);
    Events().Dispatch<EGameEvent::RECORD_ROLLBACK_HOLDER_DATA>({placer.UnitIndex(), UnitIndex()});
  }
}

void Holder::PlaceDefaultContent(Placer& placer, const DefaultContent& content) {
  SetPlacerOnHolder({}, placer, content.areaId, false);
  // Set after the placing, because the snap to a point or MakeRoomFor may have moved the unit on
  // the way.
  placer.TrsKiru()->SetLocalPosition(content.position);
}

void Holder::PlaceAsDroppedAt(Placer& placer, const DefaultContent& content) {
  // The reverse order of PlaceDefaultContent: the unit is at its world position before
  // SetPlacerOnHolder runs, so an override can read from it where the unit was let go. The area
  // must be one that this holder has.
  placer.TrsKiru()->SetPosition(AreaRoot(content.areaId)->ToWorld(content.position));
  SetPlacerOnHolder({}, placer, content.areaId, false);
}

// --- Accepting

bool Holder::GetHolderFilterCondition(const Placer&, const RayHit& hit) const {
  return TriggerInfo.Has(hit.collider);
}

std::optional<int> Holder::CanPlacerPutOnThisHolder(Placer& placer) {
  if (IsFull() || !AllowsUnit(placer)) return std::nullopt;
  return PlaceTypeCheck(placer);
}

// With containedNum 2, a second unit is still taken and a third refused; kUnlimited switches the
// limit off.
bool Holder::IsFull() const {
  const int capacity = HolderBehaviourCfg.containedNum;
  return capacity != kUnlimited && std::ssize(ContainedUnits()) >= capacity;
}

// A filled ValidUnitDict replaces the size check: a listed unit is taken whatever its size, and an
// unlisted one refused however small. The holder itself and InvalidUnitIds are ruled out before
// either.
bool Holder::AllowsUnit(const Placer& placer) const {
  const int unitId = placer.KiruUnitCfg().id;
  if (placer.UnitIndex() == UnitIndex() || Lists(HolderBehaviourCfg.InvalidUnitIds, unitId)) return false;
  return ValidUnitDict.empty() ? CanPlacerSizeAdaptHolderSize(placer) : ValidUnitDict.Contains(unitId);
}

bool Holder::CanPlacerSizeAdaptHolderSize(const Placer& placer) const {
  // Each axis is judged alone. A holder of 2 by -1 takes a unit 1.5 wide and 9 high, but not one
  // 2.5 wide.
  const auto fits = [](float room, float noLimit, float size) { return room == noLimit || room >= size; };
  return fits(size_.x, DefaultHolderSize.x, placer.AssetSize().x) &&
         fits(size_.y, DefaultHolderSize.y, placer.AssetSize().y);
}

// The order of holdAreaType is the priority: the earliest area for which the placer has check
// points wins.
std::optional<int> Holder::FirstSharedArea(const Placer& placer) const {
  for (const int area : HolderBehaviourCfg.holdAreaType) {
    if (placer.CheckPoints(area)) return area;
  }
  return std::nullopt;
}

std::optional<int> Holder::PlaceTypeCheck(Placer& placer) {
  const std::optional<int> area = FirstSharedArea(placer);
  const auto isOverHolder = [this](const Ref<Node>& point) { return TriggerInfo.IsAt(point->Position()); };
  // FirstSharedArea gives only areas whose CheckPoints can be dereferenced, and `area &&` keeps
  // that from being tried without one.
  return area && std::ranges::all_of(*placer.CheckPoints(*area), isOverHolder) ? area : std::nullopt;
}

float Holder::GetSelectPriority(const UnitHit& hit, const UnitHits& hits) const {
  // True when no layer wraps this one and the layer that it wraps wraps nothing further. A trigger
  // hit then gets the lowest float, so that other candidates come out ahead.
  const bool onlyBehaviour = Outermost() == this && !Decorator()->Decorator();
  if (onlyBehaviour && TriggerInfo.Has(hit.hit.collider)) return std::numeric_limits<float>::lowest();
  return KiruBehaviourDecoratorBase::GetSelectPriority(hit, hits);
}

// --- Placing and removing

Ref<Node> Holder::SetPlacerOnHolder(const RayHit&, Placer& placer, int holdTypeId, bool) {
  // An area that the holder lacks ends the call before anything has changed. After that the order
  // counts: the parent comes first, as the snap to a point is local to it, then the position, then
  // the book-keeping. The event goes out last, when listeners can find the unit among the
  // contents.
  const Ref<Node> root = AreaRoot(holdTypeId);
  if (!root) return {};
  placer.TrsKiru()->SetParent(root);
  if (holdTypeId == kPointArea) SetPointTypeHolderPlacerPos(placer, *root);
  if (holdTypeId == kPolygonArea) {
    const auto [lo, hi] = TriggerSpan();
    MakeRoomFor(placer, lo, hi);
  }
  TakePlacer(placer, holdTypeId);
  Events().Dispatch<EGameEvent::PLACER_SET_ON_HOLDER_SUCCESS>({placer.UnitIndex(), UnitIndex()});
  return root;
}

void Holder::SetPointTypeHolderPlacerPos(Placer& placer, Node&) {
  placer.TrsKiru()->SetLocalPosition(Vec3(0));
}

void Holder::MakeRoomFor(Placer& placer, float lo, float hi) const {
  // Units other than roles stay where they are. For a role only x is chosen anew; y is written
  // back as it was.
  if (!placer.IsRole()) return;
  const Ref<Node> node = placer.TrsKiru();
  const std::vector<float> taken = KiruInteractUtils::XOfOtherRoles(ContainedUnits(), placer.UnitIndex());
  node->SetXY({KiruInteractUtils::FreeSpotBeside(node->Position().x, taken, lo, hi), node->Position().y});
}

// Without trigger colliders the span has no limits. Otherwise it covers them all, gaps included:
// colliders from 0 to 2 and from 5 to 6 give 0 to 6.
std::pair<float, float> Holder::TriggerSpan() const {
  if (TriggerInfo.TriggerColliders.empty())
    return {-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
  Rect span = TriggerInfo.TriggerColliders.front()->WorldBounds();
  for (const Ref<Collider>& collider : TriggerInfo.TriggerColliders)
    span = span.Union(collider->WorldBounds());
  return {span.min.x, span.max.x};
}

void Holder::TakePlacer(Placer& placer, int holdTypeId) {
  // The outermost layer is stored, so that later calls such as ReOrder go through the whole unit
  // and not just its placer.
  ContainedUnits().Add(placer.UnitIndex(), placer.Outermost());
  placer.SetHolder(this);
  placer.CurHoldedId = holdTypeId;
  // The ratio multiplies the present scale, so this may run once per placing: 0.8 on a ratio of
  // 0.5 becomes 0.4, and a second run would make it 0.2.
  if (const auto dragger = placer.GetTargetBehaviourDecorator<KiruDraggerDecorator>()) {
    dragger->ScaleBy(ScaleRatio());
  } else {
    placer.TrsKiru()->SetLocalScale(placer.TrsKiru()->LocalScale() * ScaleRatio());
  }
}

float Holder::ScaleRatio() const {
  return HolderBehaviourCfg.scaleRatio.empty() ? 1 : Extensions::ParseFloat(HolderBehaviourCfg.scaleRatio);
}

void Holder::RemovePlacer(Placer& placer) { Forget(placer.UnitIndex()); }

// The path of a pick-up, which KiruHolderNormal extends. RemovePlacer bypasses that extension and
// goes straight to Forget.
void Holder::RemovePlacerFromHolderHandle(KiruIndex placer) {
  Log("{} lets go of unit {}", KiruUnitCfg().unitName, placer.InstanceID);
  Forget(placer);
}

void Holder::Forget(KiruIndex placer) {
  ContainedUnits().Remove(placer);
  // Killed before its entry goes, as the handle is lost with it; a tween left running would go on
  // pulling the unit towards its old rest. OnPlacerLeft follows when the records are gone.
  rollbackMoves_.ValueOr(placer).Kill();
  rollbackMoves_.Remove(placer);
  OnPlacerLeft(placer);
}

void Holder::LetFall(KiruIndex unit) {
  Events().Dispatch<EGameEvent::START_MOVE_DRAGGER>(unit);
  Events().Dispatch<EGameEvent::UNIT_PLACE_INVALID_TRY_TO_DROP>(unit);
}

// --- Rollback

void Holder::HolderRollbackPlacerHandle(const Payload<EGameEvent::HOLDER_ROLLBACK_INIT_PLACER>& request) {
  const auto& [holder, unit, ifSmoke] = request;
  RollbackUnitInternal(*unit->Outermost(), ifSmoke);
}

void Holder::RollbackUnitInternal(IKiruUnit& unit, std::optional<bool> ifSmoke) {
  // A unit whose row is not among the default contents has no home here and is left untouched.
  const DefaultContent* home = DefaultRollbackDict.Find(unit.KiruUnitCfg().id);
  if (!home) return;
  // Read before the unit changes scene below, since the choice about smoke depends on where it
  // came from.
  const bool inSameScene = unit.UnitInScene() == UnitInScene();

  OnBeforeRollbackHandle(unit);
  unit.LoadUnitBaseData();  // It may have shrunk to nothing, and kinds align it by its nodes.
  PlaceDefaultContent(PlacerOf(unit), *home);
  const Ref<Node> node = unit.TrsKiru();
  // Read back from the node and not taken from the entry, because an override of
  // PlaceDefaultContent may have chosen another spot.
  const Vec3 rest = node->LocalPosition();
  // Sets the scale outright, so the ratio that TakePlacer has applied does not count twice.
  node->SetLocalScale(KiruInteractUtils::BaseScaleOf(unit.KiruUnitCfg()) * ScaleRatio());
  // A plate that a role has taken into the drawer is in no scene.
  if (const Ref<AbsKiruScene> scene = UnitInScene()) {
    if (!inSameScene) unit.ChangeCurSceneToTargetScene(*scene);
    scene->ReorderAll(*this);
  } else if (const Ref<AbsKiruScene> left = unit.UnitInScene()) {
    // The holder is in no scene, so the unit has to leave its own. Both ends of the link are
    // cleared: the scene's dictionary and the unit's reference.
    left->SceneUnitDict.Remove(unit.UnitIndex());
    unit.SetUnitInScene({});
  }

  // A rest at (1, 0, 0) makes the unit start at (1, 1, 0) and ease down within half a second.
  node->SetLocalPosition(rest + Common_Rollback_Offset);
  // An explicit ifSmoke decides; without one there is smoke only if the unit was in the holder's
  // scene already.
  if (ifSmoke.value_or(inSameScene)) Effects().PlaySmokeEffAtPos(node->Position(), kRollbackSmokeScale);
  Tween& move = rollbackMoves_[unit.UnitIndex()];
  // A rollback may come while an earlier one still runs; two tweens would then fight over the same
  // node.
  move.Kill();
  move = TweenLocalPosition(node, rest, TWEEN_MOVE_DURATION).SetEase(Ease::OutCubic);
}

// --- Drawing order

void Holder::ReOrder(int baseOrder, bool ifSaveOrder) {
  int order = baseOrder + 1;
  // `order` is threaded through the walk: each step starts from it and returns where the next goes
  // on, so its final value is the upper end of the saved range.
  Extensions::TraverseChildrenToDo(
      TrsKiru(),
      [&](Node& node) {
        if (HoldRoot == &node) {
          order = ReOrderHoldedUnits(order);
        } else if (const Ref<SpriteMask> mask = node.Get<SpriteMask>()) {
          order = ReorderSpriteMaskRoot(*mask, order);
        } else {
          order = NumberRenderers(node, order);
        }
      },
      [this](const Node& node) { return ReorderTraverseFilterCondition(node); });
  if (ifSaveOrder) SetRenderOrder({baseOrder + 1, order});
}

bool Holder::ReorderTraverseFilterCondition(const Node& node) const {
  // The held units get their numbers from ReOrderHoldedUnits, so the walk must not go down to them
  // and number them again.
  return HoldRoot == &node || OrdersItsOwnSubtree(node);
}

int Holder::ReOrderHoldedUnits(int baseOrder) { return ReOrderUnits(GetOrderedPlacers(), baseOrder); }

std::vector<Ref<IKiruUnit>> Holder::GetOrderedPlacers() const {
  return SortedBackToFront(ContainedUnits().Values(),
                           [](const IKiruUnit& unit) { return unit.TrsSortRoot()->Position().y; });
}

// --- Leaving

void Holder::ChangeCurSceneToTargetScene(AbsKiruScene& scene) {
  // Held units keep a scene of their own, so hanging under this unit's node is not enough to bring
  // them along.
  for (const auto& [index, unit] : ContainedUnits()) unit->ChangeCurSceneToTargetScene(scene);
  KiruBehaviourDecoratorBase::ChangeCurSceneToTargetScene(scene);
}

void Holder::Dispose() {
  for (const Ref<IKiruUnit>& unit : ContainedUnits().Values()) {
    // An entry may hold no unit any more, and the lines below dereference it.
    if (!unit) continue;
    if (unit->IsRole()) {
      LetFall(unit->UnitIndex());
    } else {
      Interact().DiposeUnit(*unit);
    }
  }
  KiruBehaviourDecoratorBase::Dispose();
}

void Holder::OnDestroy() {
  // Undoes the entry made in SetUp; otherwise AllHolders would go on listing a holder that is
  // gone.
  std::erase(Global<HolderRegistry>().all, this);
  KiruBehaviourDecoratorBase::OnDestroy();
}

}  // namespace kiru
