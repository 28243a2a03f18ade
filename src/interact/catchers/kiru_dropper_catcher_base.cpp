/*
 * Keeps a polygon's outline for falling units to land on, and tracks the units that ride there.
 * SetUp lists the surface in the current scene under its unit's index, and Dispose and OnDestroy
 * unlist it. A rider is recorded in three places: its own catcher reference, its parent node and
 * its entry in ContainedUnits. SetDropperOnCatcher and RemoveDropperFromCatcher change all three
 * together.
 */
#include "interact/catchers/kiru_dropper_catcher_base.h"

#include <algorithm>

#include "engine/anim/armature.h"
#include "framework/util/extensions.h"
#include "interact/droppers/kiru_dropper_decorator.h"
#include "interact/kiru_interact_manager.h"
#include "interact/kiru_interact_utils.h"
#include "interact/model/render_order.h"
#include "interact/segment_geometry.h"

namespace kiru {
namespace {

using Catcher = KiruDropperCatcherBehaviourDecoratorBase;
using UnitAndCatcher = DKValue<KiruIndex, KiruIndex>;

constexpr Vec2 kProbeReach{0, 100};

}  // namespace

Catcher::KiruDropperCatcherBehaviourDecoratorBase(Owned<IKiruUnit> inner, int behaviourId)
    : KiruBehaviourDecoratorBase(std::move(inner), behaviourId),
      DropperCatcherCfg(RequireRow(Tables().p_kiruDropperCatcherBehaviour, behaviourId)) {}

void Catcher::SetUp() {
  area_ = TrsKiru()->Require<PolygonCollider>(DropperCatcherCfg.dropperHolderArea);
  // The scene is remembered so that unlisting reaches the one that was joined, even if another has
  // become current.
  listedIn_ = CurScene();
  listedIn_->SceneDropperCatcher.Add(UnitIndex(), this);
  AddEvent();
}

void Catcher::AddEvent() {
  Events().AddEventListener<EGameEvent::MOVE_DROPPER_FROM_DROPPERCATCHER>(
      this, [this](const UnitAndCatcher& left) {
        if (left.value == UnitIndex()) ContainedUnits().Remove(left.key);
      });
  Events().AddEventListener<EGameEvent::DROPPER_FIRST_DROP>(this, [this](const UnitAndCatcher& landed) {
    if (landed.value == UnitIndex()) DropperFirstDrop(landed.key);
  });
}

void Catcher::Dispose() {
  // What rides here would lose its node with this unit's, so it falls to another surface. It is let go
  // rather than picked up, which a role would take for the start of a drag.
  if (listedIn_) listedIn_->SceneDropperCatcher.Remove(UnitIndex());
  for (const Ref<IKiruUnit>& rider : ContainedUnits().Values()) {
    const Ref<KiruDropperDecorator> dropper = rider->GetTargetBehaviourDecorator<KiruDropperDecorator>();
    if (!dropper || dropper->DropperCatcher() != this) continue;
    dropper->StopAnimation();
    RemoveDropperFromCatcher(*dropper);
    // Sent only after the removal, when the rider no longer hangs under this node or names this
    // catcher.
    Events().Dispatch<EGameEvent::UNIT_PLACE_INVALID_TRY_TO_DROP>(rider->UnitIndex());
  }
  KiruBehaviourDecoratorBase::Dispose();
}

void Catcher::OnDestroy() {
  if (listedIn_) listedIn_->SceneDropperCatcher.Remove(UnitIndex());
  KiruBehaviourDecoratorBase::OnDestroy();
}

Vec2 Catcher::GetTheLatestPointByDropper(Vec2 dropPos) const {
  std::vector<Vec2> corners = area_->Points();
  for (Vec2& corner : corners) corner += Vec2(Surface().Position()) + area_->Offset();

  std::vector<Vec2> crossings;
  for (size_t i = 0; i < corners.size(); ++i) {
    // The probe is a vertical line from 100 above to 100 below, and the modulo closes the outline
    // from last corner to first. For corners (0,0), (4,0), (4,2), (0,2) and a drop from (1,5), it
    // crosses at (1,0) and (1,2), and the nearer (1,2) wins. From (6,5) it crosses nothing, so the
    // corner (4,2) is taken.
    const auto crossing = KiruInteractUtils::GetCrossPoint(dropPos + kProbeReach, dropPos - kProbeReach,
                                                           corners[i], corners[(i + 1) % corners.size()]);
    if (crossing) crossings.push_back(*crossing);
  }
  return std::ranges::min(crossings.empty() ? corners : crossings, {},
                          [dropPos](Vec2 point) { return Distance(point, dropPos); });
}

void Catcher::SetDropperOnCatcher(KiruDropperDecorator& dropper, bool ifOrder) {
  if (dropper.DropperCatcher() == this) return;
  // The former catcher must let go first: its removal clears the catcher reference and moves the
  // node to the scene root, which would undo the lines below.
  if (dropper.DropperCatcher()) dropper.DropperCatcher()->RemoveDropperFromCatcher(dropper);
  dropper.SetCatcher(this);
  dropper.TrsKiru()->SetParent(Surface());
  ContainedUnits().Add(dropper.UnitIndex(), dropper.Outermost());
  if (ifOrder) ReOrder(RenderOrder().OrderMin, true);
}

void Catcher::RemoveDropperFromCatcher(KiruDropperDecorator& dropper) {
  // A unit that is not contained here keeps its catcher and parent untouched.
  if (!ContainedUnits().Remove(dropper.UnitIndex())) return;
  dropper.SetCatcher({});
  dropper.TrsKiru()->SetParent(CurScene().KiruScene());
}

void Catcher::ReOrder(int baseOrder, bool ifSaveOrder) {
  const Node* surface = &Surface();
  int order = baseOrder + 1;
  Extensions::TraverseChildrenToDo(
      TrsKiru(),
      [&](Node& node) {
        // Riders take their numbers at the surface's turn in the walk, so nodes visited later are
        // numbered on from them.
        order = &node == surface ? ReOrderUnits(GetOrderedDroppers(), order) : NumberRenderers(node, order);
      },
      [surface](const Node& node) { return &node == surface || node.Get<Armature>(); });
  if (ifSaveOrder) SetRenderOrder({baseOrder + 1, order});
}

std::vector<Ref<IKiruUnit>> Catcher::GetOrderedDroppers() const {
  return SortedBackToFront(ContainedUnits().Values(), [](const IKiruUnit& unit) {
    // What a holder on the same unit took need not be able to fall.
    const auto dropper = unit.GetTargetBehaviourDecorator<KiruDropperDecorator>();
    return dropper ? dropper->DropperOrderCondition() : unit.TrsSortRoot()->Position().y;
  });
}

}  // namespace kiru
