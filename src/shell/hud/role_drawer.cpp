/*
 * Keeps the row of role items in the drawer: fills it from the table at the first opening, takes
 * items out, puts them in and spaces them evenly. AllRoles is the row in its order from left to
 * right, while items_ owns the items, including one that is lifted out of the row. Items report
 * through the signals they share, and the switch reports its openings and closings. Each change to
 * the row ends in LayOut, which moves the views and holds back user input while they slide. SetUp
 * must come before the first opening, as it tells the list how to make an item's view.
 */
#include "shell/hud/role_drawer.h"

#include <algorithm>

#include "engine/ui/pointer_trigger.h"
#include "engine/ui/rect_tweens.h"
#include "engine/ui/scroll_view.h"
#include "framework/data/data_manager.h"
#include "framework/panels/gui_module.h"
#include "framework/ui/base_adapter.h"
#include "framework/util/while_alive.h"
#include "interact/model/kiru_unit.h"
#include "shell/hud/drawer_switch.h"
#include "shell/hud/ui_kiru_interact.h"

namespace kiru {
namespace {

constexpr Vec2 ITEM_SIZE{191.9f, 354.3f};  // Only the width counts.
constexpr float ITEM_SPACING = 80;
constexpr float CONTENT_HEIGHT = 141;
constexpr float ROLE_FADE_TIME = 0.2f;

}  // namespace

RoleDrawer::RoleDrawer(UIKiruInteract& hud, Node& bar, DrawerSwitch& drawerSwitch)
    : hud_(hud),
      switch_(drawerSwitch),
      go_roleBG(bar.Require("bg")),
      rts_roles(bar.Require<UiRect>("roles")),
      sr_roles(bar.Require<ScrollView>("roles")),
      ba_content(bar.Require<BaseAdapter>("roles/content")),
      rts_tmpContent(bar.Require<UiRect>("roles/tmp_content")) {}

void RoleDrawer::SetUp() {
  KiruRoleItem::Shared& items = KiruRoleItem::Statics();
  items.HaulOutItemHandle.Add(this, &RoleDrawer::HaulOutRoltItem);
  items.SetBackItemHandle.Add(this, &RoleDrawer::SetCurHualOutItemBack);
  // The items only raise signals and do not know the switch; these three lines let them hold or
  // restart its countdown.
  items.InterruptTimerHandle.Add(&switch_, &DrawerSwitch::InterruptWait);
  items.CompleteInterruptHandle.Add(&switch_, &DrawerSwitch::InterruptComplete);
  items.ResetTimerHandle.Add(&switch_, &DrawerSwitch::ResetWait);
  switch_.OnShowingRoles.Add(this, &RoleDrawer::InitRoles);
  switch_.OnClosing.Add(this, &RoleDrawer::AbandonDrag);

  // The order matters: Init looks up its nodes in Obj, and LoadData uses what Init found.
  ba_content->Bind<KiruRoleItem>([](Ref<Node> view, KiruRoleItem& item, int) {
    item.Obj = view;
    item.Init();
    item.LoadData();
  });
  // Drags on the background scroll the row too. Each handler captures its action by value, since
  // the loop's variable is gone when an event comes.
  const Ref<PointerTrigger> background = go_roleBG->Add<PointerTrigger>();
  for (const PointerAction action : {PointerAction::BeginDrag, PointerAction::Drag, PointerAction::EndDrag}) {
    background->On(action).Add(
        this, [this, action](const PointerEvent& event) { sr_roles->OnPointer(action, event); });
  }
}

void RoleDrawer::InitRoles() {
  // Only the first opening builds the row. Later ones show it as it was left, with the roles that
  // have gone or come back since.
  if (!ifRoleListInit) {
    AllRoles.clear();
    for (const auto& [id, row] : Tables().p_kiruRole.Dict) {
      // A row with any other value gets no item, and takes no role from the pool.
      if (row.isRealRole == 1) AllRoles.push_back(items_.emplace_back(MakeItem(DKiruRole::FromRow(row))));
    }
    // Makes the views, which LayOut then places, so the two cannot be swapped.
    ba_content->Init(AllRoles, AdapterReloadType::Clear);
    LayOut(Move::Jump);
  }
  rts_roles->GetNode().SetActive(true);
  ifRoleListInit = true;
}

// Takes a role out of the row without a finger. The result is empty if the role is not in the row.
Ref<KiruRoleItem> RoleDrawer::HaulOutRoleImmediately(KiruIndex role) {
  const auto found = std::ranges::find(
      AllRoles, role, [](const Ref<KiruRoleItem>& item) { return item->Role().UnitIndex(); });
  if (found == AllRoles.end()) return {};
  const Ref<KiruRoleItem> item = *found;
  switch_.InterruptWait();
  // Lets MakeMissingViews keep this item's view although the item is leaving AllRoles. As
  // isHaulOut stays false, AbandonDrag will not put it back.
  KiruRoleItem::Statics().CurHaulOutRole = item;
  Remove(*item, Move::Jump);
  return item;
}

void RoleDrawer::Dispose() {
  // Comes first so that a lifted item is back in AllRoles and is disposed of with the rest.
  AbandonDrag();
  // The row is emptied before the first item goes, so AllRoles never lists an item that has been
  // disposed of.
  for (const Ref<KiruRoleItem>& item : std::exchange(AllRoles, {})) item->Dispose();
  items_.clear();
}

// Answers two questions at once: whether the point lies in the drop zone, and where it is in the
// world if so.
std::optional<Vec3> RoleDrawer::DrawerPointAt(Vec2 screenPos) const {
  const Camera& camera = *Gui().UICamera();
  if (!rts_tmpContent->ContainsScreenPoint(screenPos, camera)) return std::nullopt;
  return rts_tmpContent->ScreenToWorld(screenPos, camera);
}

// Starts from kBaseOrder, which is also the answer for an empty row. Roles that reach up to 1010
// and 1024 give 1024.
int RoleDrawer::GetCurRolesMaxOrder() const {
  int order = KiruRoleItem::kBaseOrder;
  for (const Ref<KiruRoleItem>& item : AllRoles) order = std::max(order, item->Role().RenderOrder().OrderMax);
  return order;
}

// The end of a drag never reaches a drawer that is closing, so the finger lets go of its role here.
void RoleDrawer::AbandonDrag() {
  KiruRoleItem::Shared& items = KiruRoleItem::Statics();
  // PutBack raises the signal that leads to SetCurHualOutItemBack, so the item is in the row again
  // when this returns.
  if (const Ref<KiruRoleItem> lifted = items.CurHaulOutRole; lifted && lifted->IsHaulOut()) lifted->PutBack();
  // A switch that is still held points to a drag whose end was not announced. It is announced
  // here, because OnEndDrag ignores drags during the slide.
  if (!switch_.ifBtnSwitchValid) KiruRoleItem::AnnounceDrag(false);
  items.CurClickRole = nullptr;
}

// Lifting re-centres the row.
void RoleDrawer::HaulOutRoltItem(KiruRoleItem& item) {
  sr_roles->SetNormalizedPosition({0.5f, 0});
  Remove(item, Move::Slide);
}

void RoleDrawer::SetCurHualOutItemBack(KiruRoleItem& item) {
  // Only the item that is lifted now may come back, which keeps others from being listed twice.
  if (KiruRoleItem::Statics().CurHaulOutRole != &item) return;
  Insert(item, item.WorldX(), Move::Slide);
}

// Makes a new item for a role that is already in play. `x` is a world position, and picks the
// slot.
void RoleDrawer::AddRole(IKiruUnit& role, float x, Move move) {
  switch_.InterruptWait();
  Insert(*items_.emplace_back(MakeItem(DKiruRole::FromRole(role))), x, move);
}

Owned<KiruRoleItem> RoleDrawer::MakeItem(DKiruRole data) {
  return Create<KiruRoleItem>(hud_, sr_roles, rts_tmpContent, data);
}

void RoleDrawer::Insert(KiruRoleItem& item, float x, Move move) {
  // The slot is found before the item is in the list, so the item is not measured against itself.
  AllRoles.insert(AllRoles.begin() + NearestSlot(x), item);
  // A new item has no view until this has run, and LayOut needs one for every item in the row.
  MakeMissingViews();
  // Named as the newcomer, the item goes straight to its slot while the others slide aside to make
  // room.
  LayOut(move, &item);
}

void RoleDrawer::Remove(const KiruRoleItem& item, Move move) {
  // Takes the item out of the row only. items_ still owns it.
  std::erase(AllRoles, &item);
  LayOut(move);
}

// Items that have gone to a venue are let go here, and a lifted one is listed too: else the list would forget
// its view, and give it a second one when it came back.
void RoleDrawer::MakeMissingViews() {
  std::erase_if(items_, [](const Owned<KiruRoleItem>& item) { return !item->IsAlive(); });
  BaseAdapter::Items views(AllRoles.begin(), AllRoles.end());
  const Ref<KiruRoleItem> lifted = KiruRoleItem::Statics().CurHaulOutRole;
  // Added only if the row does not list it already, so that no item is handed over twice.
  if (lifted && std::ranges::count(AllRoles, lifted) == 0) views.emplace_back(lifted);
  ba_content->Init(views, AdapterReloadType::Add);
}

// A later re-layout stops the slides of an earlier one, which would otherwise pull the same items elsewhere.
void RoleDrawer::LayOut(Move move, const KiruRoleItem* newcomer) {
  for (const Tween& slide : std::exchange(AllRoleTweener, {})) slide.Kill();

  const float pitch = ITEM_SIZE.x + ITEM_SPACING;
  // There is one gap fewer than there are items: three make 3 * 271.9 - 80 = 735.7. An empty row
  // would give -80, hence the floor of zero.
  const float width = std::max(0.0f, pitch * AllRoles.size() - ITEM_SPACING);
  sr_roles->Content().SetSize({width, CONTENT_HEIGHT});

  // The middle of the first item, measured from the middle of the content. At a width of 735.7 the
  // slots are at -271.9, 0 and 271.9; a single item stands at 0.
  Vec2 slot{(ITEM_SIZE.x - width) / 2, -CONTENT_HEIGHT / 2};
  for (const Ref<KiruRoleItem>& item : AllRoles) {
    if (move == Move::Jump || item == newcomer) {
      item->View().SetAnchoredPosition3D({slot, 0});
    } else {
      AllRoleTweener.push_back(
          TweenAnchoredPosition(item->View(), slot, ROLE_FADE_TIME).OnComplete(WhileAlive(*this, [this] {
            OnTweenerFinished();
          })));
    }
    slot.x += pitch;
  }
  // The count starts over with every layout. When nothing slides, no tween will report an end, so
  // input is accepted at once.
  curFinishTweenerNumber = 0;
  TotalTweenerNumber = static_cast<int>(AllRoleTweener.size());
  canAcceptUserInput_ = TotalTweenerNumber == 0;
}

void RoleDrawer::OnTweenerFinished() {
  // Of three slides, the first two to end return here, and the third opens the row to input again.
  if (++curFinishTweenerNumber != TotalTweenerNumber) return;
  canAcceptUserInput_ = true;
  AllRoleTweener.clear();
}

// Beside the nearest item, on the side where the point is. Of two that are as near, the later counts.
int RoleDrawer::NearestSlot(float x) const {
  // An empty row gives slot 0. With items at -3, 0 and 3 and a point at 1, the middle one is
  // nearest and the point lies to its right, so the slot is 2.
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

}  // namespace kiru
