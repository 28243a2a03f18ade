// The events that the role holder passes on to its body. A mannequin has no full body, and ignores them.
#include "interact/kiru_interact_manager.h"
#include "interact/scene_effects.h"
#include "roles/body/role_body.h"
#include "roles/holders/kiru_holder_role.h"

namespace kiru {

using Role = KiruHolderRoleNew;

void Role::AddBodyEvents() {
  // Leaving before the first listener is added is what lets the handlers below use FullBody()
  // without a null test. A new handler that needs the full body belongs after this line.
  if (!view_.FullBody()) return;
  using enum EGameEvent;
  ListenForOwnUnit<TRIGGER_ROLE_UNIT_TO_HANGUP_AT_POS>(&Role::ChangeToHangUpAtPosHandle);
  ListenForOwnUnit<TRIGGER_ROLE_UNIT_TO_HANGUP>(&Role::ReceivedChangeToHangupHandle);
  ListenForOwnUnit<INFORM_ROLEUNIT_QUIT_HANGUP_STATE>(&Role::ReceivedExitHangupStateHandle);
  // This event and the venue-wide inertia one are not tied to one role, so their handlers sort out
  // by scene whether this role is meant.
  Events().AddEventListener<INFORM_ROLE_TO_CHECK_HANDHELD_APPROACHING>(this,
                                                                       &Role::CheckHandheldApproachingHandle);
  Events().AddEventListener<UPDATE_ROLE_MOVE_WITH_INERTIA_STATE>(this, &Role::UpdateRoleInertiaStateHandle);
  ListenForOwnUnit<UPDATE_SPECIFIC_ROLE_INERTIA_STATE>(&Role::UpdateSpecificRoleInertiaStateHandle);
  ListenForOwnUnit<START_MOVE_DRAGGER>(&Role::StartMoveRoleHandle);
  ListenForOwnUnit<DRAGGER_MOVE_END>(&Role::EndMoveRoleHandle);
  // A holder or a catcher that lets the role go raises 20 with no 22 after it, so the fall ends the laugh.
  ListenForOwnUnit<UNIT_PLACE_INVALID_TRY_TO_DROP>(&Role::EndMoveRoleHandle);
  ListenForOwnUnit<TRY_SET_ROLE_AS_SEATED_STATE>(&Role::Try2SetRoleSeatedHandle);
  ListenForOwnUnit<TRY_SET_ROLE_STAND_FROM_SEATED_STATE>(&Role::RoleTryStandFromSeatedStateHandle);
  ListenForOwnUnit<TRY_SET_ROLE_AS_DOUBLEBAR_STATE>(&Role::RoleTrySetDoublebarStateHandle);
  ListenForOwnUnit<TRY_SET_ROLE_AS_IDLE_STATE>(&Role::RoleSetAsIdleStateHandle);
  ListenForOwnUnit<TRY_SET_ROLE_AS_ANMA_STATE>(&Role::RoleTrySetAnmaStateHandle);
}

void Role::ChangeToHangUpAtPosHandle(const DKValue<KiruIndex, bool, Vec2>& request) {
  const auto& [role, ifLeft, point] = request;
  // The role's index has done its work once the event arrives here; from now on the view stands
  // for the role.
  Events().Dispatch<EGameEvent::CHANGE_ROLEVIEW_TO_HANGUP_AT_POS>({view_, ifLeft, point});
}

void Role::ReceivedChangeToHangupHandle(const DKValue<KiruIndex, bool, float>& request) {
  const auto& [role, ifLeft, x] = request;
  Events().Dispatch<EGameEvent::CHANGE_ROLEVIEW_TO_HANGUP>({view_, ifLeft, x});
}

void Role::ReceivedExitHangupStateHandle() {
  Events().Dispatch<EGameEvent::CHANGE_ROLEVIEW_TO_EXIT_HANGUP_STATE>(view_);
}

void Role::CheckHandheldApproachingHandle(KiruIndex item) {
  // An item in another venue is not found here and is ignored, as is every item while the role is
  // in no scene.
  const Ref<IKiruUnit> unit = UnitInScene() ? UnitInScene()->FindUnit(item) : nullptr;
  if (unit) Body().CheckHandheldItemApproaching(*unit->TrsKiru());
}

void Role::UpdateRoleInertiaStateHandle(const DKValue<Ref<IKiruScene>, bool>& state) {
  RoleBody& body = *view_.FullBody();
  // These poses keep the inertia they were given. If the venue turns inertia on while the role is
  // hanging, ifOpenInertia stays as it was. A seated role is not among them and follows the venue.
  const bool holdsPose = body.IfHanging || body.IfLying || body.IfDoubleBar || body.ifAnma;
  // Roles in the drawer are in no venue, and are not meant.
  if (state.key && state.key == UnitInScene() && !holdsPose) body.ifOpenInertia = state.value;
}

void Role::UpdateSpecificRoleInertiaStateHandle(const DKValue<KiruIndex, bool>& state) {
  // Meant for this role alone, so it applies in any pose, unlike the venue-wide switch above.
  Body().ifOpenInertia = state.value;
}

void Role::Try2SetRoleSeatedHandle() { view_.FullBody()->SetAsSeatedState(); }

void Role::RoleTryStandFromSeatedStateHandle() {
  // A role that is not seated ignores the request, so its present pose is not broken off.
  if (view_.FullBody()->ifSeated) view_.FullBody()->StandupFromSeatedState();
}

void Role::RoleTrySetDoublebarStateHandle() {
  // Inertia goes off with the pose. The venue-wide switch cannot bring it back while the body
  // reports IfDoubleBar.
  Body().ifOpenInertia = false;
  view_.FullBody()->SetAsDoubleBarState();
  Effects().PlayClothesEffAtPos(TrsSortRoot()->Position());
}

void Role::RoleSetAsIdleStateHandle() {
  // Turns inertia back on after the double bar or anma pose, both of which switch it off.
  Body().ifOpenInertia = true;
  view_.FullBody()->SetAsIdleState();
}

void Role::RoleTrySetAnmaStateHandle() {
  // As with the double bar, the venue-wide switch leaves this off for as long as ifAnma is set.
  Body().ifOpenInertia = false;
  view_.FullBody()->SetAsAnmaState();
  Effects().PlayClothesEffAtPos(TrsSortRoot()->Position());
}

}  // namespace kiru
