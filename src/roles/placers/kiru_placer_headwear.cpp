/*
 * Switches the back part of a hat on when it is put on, and off when it is taken off or a drag
 * starts. Put-on and take-off events name both role and hat, and each hat answers only to its own
 * index. Render ordering is passed on to the view.
 */
#include "roles/placers/kiru_placer_headwear.h"

#include "roles/views/wearable_views.h"

namespace kiru {

using Hat = KiruPlacerRoleRelatedHeadwear;

void Hat::AddEvent() {
  KiruPlacerRoleRelated::AddEvent();
  Events().AddEventListener<EGameEvent::ROLE_PUTON_HEADWEAR>(this, &Hat::RolePutonHeadwearHandle);
  Events().AddEventListener<EGameEvent::ROLE_TAKEOFF_HEADWEAR>(this, &Hat::RoleTakeoffHeadwearHandle);
}

KiruHeadwearForeBackView& Hat::HeadwearView() const {
  // Throws std::bad_cast if the unit's view is of another kind.
  return dynamic_cast<KiruHeadwearForeBackView&>(UnitView());
}

int Hat::BackReorder(int baseOrder) { return HeadwearView().BackReorder(baseOrder); }

int Hat::ForeReorder(int baseOrder) { return HeadwearView().ForeReorder(baseOrder); }

void Hat::OnStartMoveDraggerHandle() {
  KiruPlacerRoleRelated::OnStartMoveDraggerHandle();
  HeadwearStartMoveDraggerExtraHandle();
}

void Hat::HeadwearStartMoveDraggerExtraHandle() { ShowBack(false); }

void Hat::RolePutonHeadwearHandle(const DKValue<KiruIndex, KiruIndex>& worn) {
  if (worn.value == UnitIndex()) ShowBack(true);
}

void Hat::RoleTakeoffHeadwearHandle(const DKValue<KiruIndex, KiruIndex>& worn) {
  if (worn.value == UnitIndex()) ShowBack(false);
}

void Hat::ShowBack(bool shown) {
  // A hat without a back part has no node here, and nothing happens.
  if (const Ref<Node> back = HeadwearView().BackNode) back->SetActive(shown);
}

}  // namespace kiru
