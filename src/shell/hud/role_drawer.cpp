#include "shell/hud/role_drawer.h"

#include <algorithm>

#include "engine/ui/pointer_trigger.h"
#include "engine/ui/rect_tweens.h"
#include "engine/ui/scroll_view.h"
#include "framework/data/data_manager.h"
#include "framework/events/game_event_dispatcher.h"
#include "framework/panels/gui_module.h"
#include "framework/ui/base_adapter.h"
#include "framework/ui/uui_event_mult_listener.h"
#include "interact/model/kiru_unit.h"
#include "roles/kiru_roles_manager.h"
#include "shell/hud/drawer_switch.h"

namespace kiru {
namespace {

constexpr Vec2 ITEM_SIZE{191.9f, 354.3f};
constexpr float ITEM_SPACING = 80;
constexpr float CONTENT_HEIGHT = 141;
constexpr float ROLE_FADE_TIME = 0.2f;
// A drag lifts a role when it starts upwards by more than this many times its sideways movement.
constexpr float HAUL_OUT_THRESHOLD = 2;

bool IsLift(Vec2 delta) { return delta.y > HAUL_OUT_THRESHOLD * std::abs(delta.x); }

void AnnounceDrag(bool dragging) {
  Events().Dispatch<EGameEvent::UPDATE_TASK_VALID_STATE>(!dragging);
  Events().Dispatch<EGameEvent::UPDATE_ROLEPANEL_SWITCHBTN_STATE>(!dragging);
}

}  // namespace

RoleDrawer::RoleDrawer(Node& bar, DrawerSwitch& drawerSwitch)
    : switch_(drawerSwitch),
      go_roleBG(bar.Require("bg")),
      sr_roles(bar.Require<ScrollView>("roles")),
      ba_content(bar.Require<BaseAdapter>("roles/content")),
      rts_tmpContent(bar.Require<UiRect>("roles/tmp_content")) {}

void RoleDrawer::SetUp() {
  switch_.OnClosing.Add(this, &RoleDrawer::AbandonDrag);
  ba_content->Bind<KiruRoleItem>([this](Ref<Node> view, KiruRoleItem& item, int) {
    item.Init(view);
    item.LoadData();
    Listen(item);
  });
  const Ref<PointerTrigger> background = go_roleBG->Add<PointerTrigger>();
  for (const PointerAction action : {PointerAction::BeginDrag, PointerAction::Drag, PointerAction::EndDrag}) {
    background->On(action).Add(
        this, [this, action](const PointerEvent& event) { sr_roles->OnPointer(action, event); });
  }
}

void RoleDrawer::InitRoles() {
  if (std::exchange(ifRoleListInit, true)) return;
  for (const auto& [id, row] : Tables().p_kiruRole.Dict) {
    if (row.isRealRole != 1) continue;
    AllRoles.push_back(Create<KiruRoleItem>(KiruRolesManager::Instance().GetRolesFromPool(id)));
  }
  MakeMissingViews();
  LayOut(Move::Jump);
}

Owned<KiruRoleItem> RoleDrawer::HaulOutRoleImmediately(KiruIndex role) {
  const auto found =
      std::ranges::find(AllRoles, role, [](const auto& item) { return item->Role().UnitIndex(); });
  if (found == AllRoles.end()) return nullptr;
  switch_.InterruptWait();
  return Remove(**found, Move::Jump);
}

void RoleDrawer::Dispose() {
  AbandonDrag();
  for (const Owned<KiruRoleItem>& item : std::exchange(AllRoles, {})) item->Dispose();
}

bool RoleDrawer::CanAcceptUserInput() const {
  return std::ranges::none_of(AllRoleTweener, [](const Tween& slide) { return static_cast<bool>(slide); });
}

std::optional<Vec3> RoleDrawer::DrawerPointAt(Vec2 screenPos) const {
  const Camera& camera = *Gui().UICamera();
  if (!rts_tmpContent->ContainsScreenPoint(screenPos, camera)) return std::nullopt;
  return rts_tmpContent->ScreenToWorld(screenPos, camera);
}

// --- Fingers

void RoleDrawer::Listen(KiruRoleItem& item) {
  const auto unlessSliding = [this, &item](auto handler) {
    return [this, &item, handler](Ref<Node>, const PointerEvent& event) {
      if (!switch_.IfSwitchAnimPlaying()) (this->*handler)(item, event);
    };
  };
  UUIEventMultListener& listener = *UUIEventMultListener::Get(item.View().GetNode());
  listener.OnDown.Add(&switch_, &DrawerSwitch::InterruptComplete);
  listener.OnUp.Add(&switch_, &DrawerSwitch::ResetWait);
  listener.OnBeginDragWithData.Add(&item, unlessSliding(&RoleDrawer::OnBeginDrag));
  listener.OnDragWithData.Add(&item, unlessSliding(&RoleDrawer::OnDrag));
  listener.OnDragEndWithData.Add(&item, unlessSliding(&RoleDrawer::OnEndDrag));
}

void RoleDrawer::OnBeginDrag(KiruRoleItem& item, const PointerEvent& event) {
  AnnounceDrag(true);
  CurClickRole = item;
  if (!CurHaulOutRole && IsLift(event.delta)) {
    HaulOutRoltItem(item);
  } else if (&item != CurHaulOutRole.get()) {
    sr_roles->OnPointer(PointerAction::BeginDrag, event);
  }
}

void RoleDrawer::OnDrag(KiruRoleItem& item, const PointerEvent& event) {
  if (&item == CurHaulOutRole.get()) {
    item.View().GetNode().SetPosition(rts_tmpContent->ScreenToWorld(event.position, *Gui().UICamera()));
  } else if (CurClickRole == &item) {
    sr_roles->OnPointer(PointerAction::Drag, event);
  }
}

void RoleDrawer::OnEndDrag(KiruRoleItem& item, const PointerEvent& event) {
  AnnounceDrag(false);
  if (&item != CurHaulOutRole.get()) return sr_roles->OnPointer(PointerAction::EndDrag, event);

  CurClickRole = nullptr;
  if (DrawerPointAt(event.position)) {
    SetCurHualOutItemBack();
  } else {
    std::exchange(CurHaulOutRole, nullptr)->DropIntoScene(event.position);
  }
}

// The end of a drag never reaches a drawer that is closing.
void RoleDrawer::AbandonDrag() {
  if (CurHaulOutRole) SetCurHualOutItemBack();
  if (!switch_.ifBtnSwitchValid) AnnounceDrag(false);
  CurClickRole = nullptr;
}

void RoleDrawer::HaulOutRoltItem(KiruRoleItem& item) {
  sr_roles->SetNormalizedPosition({0.5f, 0});
  CurHaulOutRole = Remove(item, Move::Slide);
  item.Lift(GetCurRolesMaxOrder() + 1);
}

void RoleDrawer::SetCurHualOutItemBack() {
  KiruRoleItem& item = *CurHaulOutRole;
  Insert(std::move(CurHaulOutRole), item.WorldX(), Move::Slide);
  item.Settle();
}

// --- The row

void RoleDrawer::AddRole(IKiruUnit& role, float x, Move move) {
  switch_.InterruptWait();
  Insert(Create<KiruRoleItem>(role), x, move);
}

void RoleDrawer::Insert(Owned<KiruRoleItem> item, float x, Move move) {
  const auto inserted = AllRoles.insert(AllRoles.begin() + NearestSlot(x), std::move(item));
  MakeMissingViews();
  LayOut(move, inserted->get());
}

Owned<KiruRoleItem> RoleDrawer::Remove(const KiruRoleItem& item, Move move) {
  const auto found = std::ranges::find(AllRoles, &item, &Owned<KiruRoleItem>::get);
  Owned<KiruRoleItem> removed = std::move(*found);
  AllRoles.erase(found);
  LayOut(move);
  return removed;
}

void RoleDrawer::MakeMissingViews() {
  BaseAdapter::Items items(AllRoles.begin(), AllRoles.end());
  // Or the adapter would forget it, and give it a second view when it comes back.
  if (CurHaulOutRole) items.emplace_back(CurHaulOutRole);
  ba_content->Init(items, AdapterReloadType::Add);
}

void RoleDrawer::LayOut(Move move, const KiruRoleItem* newcomer) {
  for (const Tween& slide : std::exchange(AllRoleTweener, {})) slide.Kill();

  const float pitch = ITEM_SIZE.x + ITEM_SPACING;
  const float width = std::max(0.0f, pitch * AllRoles.size() - ITEM_SPACING);
  sr_roles->Content().SetSize({width, CONTENT_HEIGHT});

  Vec2 slot{(ITEM_SIZE.x - width) / 2, -CONTENT_HEIGHT / 2};
  for (const Owned<KiruRoleItem>& item : AllRoles) {
    if (move == Move::Jump || item.get() == newcomer) {
      item->View().SetAnchoredPosition3D({slot, 0});
    } else {
      AllRoleTweener.push_back(TweenAnchoredPosition(item->View(), slot, ROLE_FADE_TIME));
    }
    slot.x += pitch;
  }
}

// Beside the nearest item, on the side where the point is. Of two that are as near, the later counts.
int RoleDrawer::NearestSlot(float x) const {
  int slot = 0;
  float nearest = std::numeric_limits<float>::infinity();
  for (int i = 0; i < std::ssize(AllRoles); ++i) {
    const float offset = x - AllRoles[i]->WorldX();
    if (std::abs(offset) > nearest) continue;
    nearest = std::abs(offset);
    slot = offset >= 0 ? i + 1 : i;
  }
  return slot;
}

int RoleDrawer::GetCurRolesMaxOrder() const {
  int order = KiruRoleItem::kBaseOrder;
  for (const Owned<KiruRoleItem>& item : AllRoles)
    order = std::max(order, item->Role().RenderOrder().OrderMax);
  return order;
}

}  // namespace kiru
