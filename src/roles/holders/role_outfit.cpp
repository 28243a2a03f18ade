// The role holder's four slots: putting on, taking off and putting down.
#include <algorithm>

#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "framework/app/game_config.h"
#include "framework/audio/audio_module.h"
#include "framework/util/extensions.h"
#include "interact/kiru_interact_manager.h"
#include "interact/kiru_interact_utils.h"
#include "interact/scene_effects.h"
#include "roles/body/role_body.h"
#include "roles/holders/kiru_holder_role.h"
#include "roles/role_drawer.h"

namespace kiru {
namespace {

using Role = KiruHolderRoleNew;
using enum EBodyColliderType;

constexpr SoundId kEatSound{11002};
constexpr SoundId kDressSound{11007};

// A placer row's hand parameters are "p|x;y;z" and "r|x;y;z". A scale, "s|x;y;z", is ignored: an item in a
// hand always takes the hand's own scale.
constexpr std::string_view POS_PREFIX = "p";
constexpr std::string_view ROT_PREFIX = "r";
[[maybe_unused]] constexpr std::string_view SCALE_PREFIX = "s";
constexpr char SPLIT_SEP = '|';

// The number of one item on one role, by which the table of hat offsets is keyed.
int OutfitKey(const IKiruUnit& item, int roleId) {
  // Asset 130012 on role 3 gives 130012 % 130000 + 3 * 100 = 312. Keys of two roles stay apart
  // only while the remainder is below 100: a remainder of 112 on role 2 gives 312 as well.
  constexpr int kFirstHeadwearAsset = 130000;
  constexpr int kKeysPerRole = 100;
  return item.UnitView().KiruAssetCfg().id % kFirstHeadwearAsset + roleId * kKeysPerRole;
}

void SwapMaterial(const IKiruUnit& unit, Ref<Material> from, Ref<Material> to) {
  // Inactive sprites are included, so that a hidden part, such as the back of a hat, does not
  // reappear in the old material. Sprites with some other material than the one named keep it.
  for (const auto& sprite : unit.TrsKiru()->GetAllInChildren<SpriteRenderer>(Include::Inactive)) {
    if (sprite->SharedMaterial() == from) sprite->SetSharedMaterial(to);
  }
}

Role::Item& ItemOf(const IKiruUnit& unit) {
  const auto item = unit.GetTargetBehaviourDecorator<Role::Item>();
  if (!item) Fail("unit {} has no role-related placer, so no role can take it", unit.KiruUnitCfg().id);
  return *item;
}

}  // namespace

// --- The default outfit

void Role::LoadDefaultClothes() {
  const kiruRoleItem& row = KiruRoleCfg;
  // Clothes and headwear both go in as WholeBody, and SetPlacerOnRoleHandle tells them apart by
  // the item's own flags. Only the hands need their part named. An id of 0 leaves that slot bare.
  for (const auto& [unitId, part] : {std::pair{row.defaultClothes, WholeBody},
                                     {row.defaultHeadwear, WholeBody},
                                     {row.defaultLeftHand, LeftHand},
                                     {row.defaultRightHand, RightHand}}) {
    if (unitId != 0) WearClothes(unitId, part);
  }
}

void Role::WearClothes(int unitId, EBodyColliderType part) {
  const Ref<IKiruUnit> item = KiruInteractUtils::GenerateNewUnit(unitId, UnitInScene());
  item->LoadUnitBaseData();
  item->TrsKiru()->SetName(fmt::format("{}\t{}{}", OutfitKey(*item, KiruRoleCfg.id),
                                       item->KiruUnitCfg().unitName, KiruRoleCfg.name));
  // Default items take the same way in as any other, with the effect flag off, so they appear
  // without smoke or sound. The handler finds the item through Interact() and not through the
  // scene, so it can be worn before AddUnit, or when the role is in no scene.
  Events().Dispatch<EGameEvent::SET_PLACER_ON_ROLE>({UnitIndex(), item->UnitIndex(), part, false});
  if (UnitInScene()) UnitInScene()->AddUnit(*item);
}

// --- Putting on

void Role::PutOnRequestHandle(const Payload<EGameEvent::SET_PLACER_ON_ROLE>& request) {
  const auto& [role, item, part, ifEffect] = request;
  // While this is set, PutDown on another role leaves this role's colliders out of its hits. The
  // guard clears it on every way out, an exception included.
  isBeingDressed_ = true;
  const Finally done([this] { isBeingDressed_ = false; });
  SetPlacerOnRoleHandle(ItemOf(*Interact().FindUnit(item)), part, ifEffect);
}

// The order of the tests decides. A hat brought to a hand is held, not worn, because hands are
// tested before the item's flags. A thing at the mouth that is not eatable falls through: a hat or
// clothes are worn, and anything else goes to the hand that Body() finds nearer.
void Role::SetPlacerOnRoleHandle(Item& item, EBodyColliderType part, bool ifEffect) {
  if (part == Invalid) return;
  if (part == Mouse && HasFlag(item.Outermost()->BehaviourType(), EKiruBehaviourType::Eatable))
    return Eat(item);
  if (part == LeftHand || part == RightHand) return ChangeHandItem(item, part == LeftHand);
  if (item.ifHeadwear) return ChangeHeadwear(item, ifEffect);
  if (item.ifClothes) return ChangeClothes(item, ifEffect);
  ChangeHandItem(item, Body().TargetPosApproachLeftOrRight(item.TrsKiru()->Position()) == LeftHand);
}

// Eating fills no slot and empties none. What becomes of the food is up to those who listen for
// START_EAT.
void Role::Eat(Item& food) {
  Effects().PlaySmokeEffAtPos(food.TrsKiru()->Position());
  Events().Dispatch<EGameEvent::START_EAT>({Body(), food.UnitIndex()});
  Audio().PlaySound(kEatSound);
}

void Role::ChangeClothes(Item& item, bool ifEffect) {
  // The old clothes must go first, because PutOnClothes does nothing while the slot is full.
  TakeOffClothes(true);
  PutOnClothes(item, ifEffect);
}

void Role::ChangeHeadwear(Item& item, bool ifEffect) {
  TakeOffHeadwear(true);
  PutOnHeadwear(item, ifEffect);
  // A hat takes more numbers than the last one, which those in front make room for.
  if (const Ref<AbsKiruScene> scene = UnitInScene()) scene->ReorderAll(*this);
}

void Role::ChangeHandItem(Item& item, bool ifLeft) {
  Events().Dispatch<EGameEvent::STOP_DEFAULT_DRAGGER_SCALE_EFFECT>(item.UnitIndex());
  // The hand is emptied before it is filled, since SetPlacerAtHand turns away a second item. The
  // event comes after both, so that it carries the new item's offsets and not those of the one
  // just dropped.
  ifLeft ? DropLeftHandPlacer() : DropRightHandPlacer();
  ifLeft ? SetPlacerAtLeftHand(item) : SetPlacerAtRightHand(item);
  Events().Dispatch<EGameEvent::SET_UNIT_HANDHELD_STATE>(
      {item.UnitIndex(), true, HandSpPos(ifLeft), HandSpRot(ifLeft)});
  item.LoadPlaceAtRoleHandSpecificPos(ifLeft);
  if (const Ref<AbsKiruScene> scene = UnitInScene()) scene->ReorderFromFirst();
}

void Role::PutOnClothes(Item& item, bool ifEffect) {
  if (Clothes) return;
  view_.SetClothes(item);
  Fill(Clothes, item);
  PutOnClothesFinishHandle(ifEffect);
}

void Role::PutOnHeadwear(Item& item, bool ifEffect) {
  if (Headwear) return;
  ResetHeadwearPos(item);
  Fill(Headwear, item);
  PutOnHeadwearFinishHandle(ifEffect);
  // Sent last, when the hat is in place and the slot is filled. The hat's own placer answers by
  // showing its back part.
  Events().Dispatch<EGameEvent::ROLE_PUTON_HEADWEAR>({UnitIndex(), item.UnitIndex()});
}

void Role::SetPlacerAtHand(Item& item, bool ifLeft) {
  if (HandSlot(ifLeft)) return;
  Body().SetPlacerAtHand(item, ifLeft);
  // Must follow the body's call, so that a position or rotation from the row overrides any local
  // pose the body gave the item.
  LoadHandExtraParams(item, ifLeft);
  Fill(HandSlot(ifLeft), item);
}

// The counterpart of Empty: whatever is set here on the way in, the holder and the water material,
// is undone there on the way out. Every slot is filled through here, so an item put on in the pool
// looks wet at once.
void Role::Fill(Ref<Item>& slot, Item& item) {
  item.SetHolder(this);
  slot = item;
  item.SetRenderOrder(KiruRenderOrder::RenderDefault());
  if (ifInWater) SwapMaterial(item, Effects().SpMatDef(), InWaterMat);
}

void Role::Rejoice(bool ifEffect) {
  view_.FullBody()->PlayHappyAnim(1);
  // The happy animation plays in either case; the flag holds back only the sparkle and the sound.
  if (!ifEffect) return;
  Effects().PlayClothesEffAtPos(TrsSortRoot()->Position());
  Audio().PlaySound(kDressSound);
}

void Role::LoadHandExtraParams(Item& item, bool ifLeft) {
  const kiruPlacerBehaviourItem& row = item.PlacerBehaviourCfg;
  Vec3& position = HandSpPos(ifLeft);
  Vec3& rotation = HandSpRot(ifLeft);
  // These refer to the role's own stored values for that hand. They are cleared first, so that an
  // item whose row names no offset does not inherit the last item's.
  position = rotation = Vec3(0);
  for (const std::string& entry : ifLeft ? row.lhandSpParams : row.rhandSpParams) {
    // "p|1;2;0" splits into "p" and "1;2;0", which sets the position to (1, 2, 0) both here and on
    // the node. With no "r" entry the stored rotation stays zero and the node's own is left alone.
    // An entry without a separator is skipped.
    const std::vector<std::string> parts = Extensions::Split(entry, SPLIT_SEP);
    if (parts.size() < 2) continue;
    if (parts[0] == POS_PREFIX) {
      position = Extensions::String2Vec3(parts[1]);
      item.TrsKiru()->SetLocalPosition(position);
    } else if (parts[0] == ROT_PREFIX) {
      rotation = Extensions::String2Vec3(parts[1]);
      item.TrsKiru()->SetLocalEuler(rotation);
    }
  }
}

void Role::ResetHeadwearPos(Item& item) { PlaceHeadwear(item, HeadwearOffsetFor(item, KiruRoleCfg.id)); }

const kiruHeadwearOffsetItem* Role::HeadwearOffsetFor(const Item& hat, int roleId) {
  return Tables().p_kiruHeadwearOffset.Dict.Find(OutfitKey(hat, roleId));
}

void Role::PlaceHeadwear(Item& item, const kiruHeadwearOffsetItem* offset) {
  // The parent is set first, so that the offset counts from the head's clothes root. A null offset
  // means no row was found, and the hat then sits exactly on that root.
  item.TrsKiru()->SetParent(Body().Head()->ClothesRoot);
  item.TrsKiru()->SetLocalPosition({offset ? Extensions::String2Vec2(offset->offset) : Vec2(0), 0});
}

// --- Taking off

Role::Item& Role::Empty(Ref<Item>& slot) {
  // The slot must be full. It is cleared before SetHolder runs, so that any code reached from
  // there already finds it empty and does not take the item off twice.
  Item& item = *std::exchange(slot, {});
  item.SetHolder({});
  if (ifInWater) SwapMaterial(item, InWaterMat, Effects().SpMatDef());
  // One finger may be holding the role over the drawer while another takes this.
  DrawInScene(*item.TrsKiru());
  return item;
}

void Role::TakeOffClothes(bool ifDrop) {
  if (!Clothes) return;
  Item& item = Empty(Clothes);
  item.TrsKiru()->SetParent(CurScene().KiruScene());
  item.LoadUnitBaseData();
  // Without ifDrop the item is only detached and left under the scene, as when
  // RemovePlacerFromHolderHandle asks for it. With ifDrop a new place is looked for where it now
  // is.
  if (ifDrop) PutDown(item);
}

void Role::TakeOffHeadwear(bool ifDrop) {
  if (!Headwear) return;
  Item& item = Empty(Headwear);
  item.TrsKiru()->SetParent(CurScene().KiruScene());
  Events().Dispatch<EGameEvent::ROLE_TAKEOFF_HEADWEAR>({UnitIndex(), item.UnitIndex()});
  if (ifDrop) PutDown(item);
}

void Role::LetGo(bool ifLeft) {
  // The offsets are cleared here but sent along with the event, so that listeners learn which ones
  // were in force. The slot is not tested, so callers must know that the hand holds something.
  const Vec3 position = std::exchange(HandSpPos(ifLeft), Vec3(0));
  const Vec3 rotation = std::exchange(HandSpRot(ifLeft), Vec3(0));
  const Item& item = Empty(HandSlot(ifLeft));
  Events().Dispatch<EGameEvent::SET_UNIT_HANDHELD_STATE>({item.UnitIndex(), false, position, rotation});
}

void Role::DropFromHand(bool ifLeft) {
  if (!HandSlot(ifLeft)) return;
  // Kept now, because LetGo empties the slot and the item is still needed for the drop.
  Item& item = *HandSlot(ifLeft);
  // It grows back first, so that its fall is measured at its real size.
  LetGo(ifLeft);
  DropHandPlacer(item);
}

void Role::DropHandPlacer(Item& item) {
  item.TrsKiru()->SetParent(CurScene().KiruScene());
  // Undoes the turn that the hand gave the item. Unlike PutDown, this looks for no hits and goes
  // straight to the fall.
  item.LoadUnitBaseRotData();
  Events().Dispatch<EGameEvent::UNIT_PLACE_INVALID_TRY_TO_DROP>(item.UnitIndex());
}

void Role::PutDown(Item& item) {
  std::vector<RayHit> hits = HitsAt(item.TrsKiru()->Position(), GameConfig::RAYCAST_MAX_NUMBER);
  // With nothing under it, the item stays where it was detached and no event is sent.
  if (hits.empty()) return;

  const Ref<Placer> placer = GetTargetBehaviourDecorator<Placer>();
  // A role that itself stands in a holder's polygon area passes the item to that same holder, at
  // the role's own root position instead of the height at which it was worn.
  if (IsRole() && placer && placer->PlacerHolder() && placer->CurHoldedId == kPolygonArea) {
    return Events().Dispatch<EGameEvent::ROLE_RELATED_PLACER_SET_AS_ROLE_FOOT>(
        {item.UnitIndex(), this, placer->PlacerHolder(), kPolygonArea, TrsKiru()->Position()});
  }
  // A role that is being dressed has just emptied a slot for something else, and must not be given this.
  for (const Ref<Role>& role : AllRoles()) {
    if (role != this && !role->isBeingDressed_) continue;
    // If the hits are this role's body and a shelf, only the shelf is passed on. If the body was
    // the only hit, the event still goes out, with an empty list.
    std::erase_if(hits, [&](const RayHit& hit) { return role->OwnsCollider(hit.collider); });
  }
  Events().Dispatch<EGameEvent::PASS_RAYCAST_RES_PLACE_OR_DROP_CHECK>({item.UnitIndex(), hits});
}

void Role::RemovePlacerFromHolderHandle(KiruIndex placer) {
  KiruHolderDecorator::RemovePlacerFromHolderHandle(placer);
  // An item sits in one slot at most, so the first match ends the search. Nothing is dropped here,
  // since the item was removed on request.
  const auto holdsIt = [placer](const Ref<Item>& slot) { return slot && slot->UnitIndex() == placer; };
  if (holdsIt(Headwear)) return TakeOffHeadwear(false);
  if (holdsIt(Clothes)) return TakeOffClothes(false);
  if (holdsIt(LefthandItem)) return LetGo(true);
  if (holdsIt(RighthandItem)) return LetGo(false);
}

void Role::RemovePlacer(Placer& placer) {
  KiruHolderDecorator::RemovePlacer(placer);
  // Rolled back or disposed out of a hand.
  if (LefthandItem == &placer) LetGo(true);
  if (RighthandItem == &placer) LetGo(false);
}

void Role::Dispose() {
  // The slots are emptied before the base class is disposed, because PutDown still needs this
  // role's placer, position and colliders.
  TakeOffHeadwear(true);
  TakeOffClothes(true);
  DropLeftHandPlacer();
  DropRightHandPlacer();
  KiruHolderDecorator::Dispose();
}

// --- Water

// The pool has already given the role its material. Items get it, and lose it, as they come and go.
void Role::RoleInWaterHandle(const Payload<EGameEvent::ROLE_IN_WATER_STATE>& state) {
  const auto& [role, inWater, material] = state;
  ifInWater = inWater;
  // Must run before InWaterMat is replaced, since the sprites are recognised by the old material.
  // It reaches all children of the role, so worn items under it dry along with it.
  if (!inWater) SwapMaterial(*this, InWaterMat, Effects().SpMatDef());
  InWaterMat = material;
}

}  // namespace kiru
