/*
 * Runs the living face, with its laughing, eating, sleeping and sprouting, and numbers the plain
 * head of a mannequin. Chew shows the eating animation and holds isEating_ for a fixed time, while
 * Swallow announces the food as eaten. Eating and drinking differ in when Swallow is called.
 */
#include "roles/body/heads.h"

#include "engine/anim/armature.h"
#include "engine/render/sprite_renderer.h"
#include "framework/events/game_event_dispatcher.h"
#include "framework/time/wait_handle.h"

namespace kiru {
namespace {

constexpr std::string_view IDLE_DBANIM_NAME = "moren";      // "Default".
constexpr std::string_view HAPPY_DBANIM_BAME = "xiao";      // "Laugh".
constexpr std::string_view EAT_DBANIM_NAME = "chi";         // "Eat".
constexpr std::string_view SLEEP_DBANIM_NAME = "shuijiao";  // "Sleep".
constexpr float DB_ANIM_FADE_TIME = 0.2f;
constexpr float EAT_FOOD_DURATION = 1.5f;
constexpr float kGrassSeconds = 3;

}  // namespace

void RoleHead::SetUp() {
  IBodyHead::SetUp();
  DBHead = BodyRoot->Require<Armature>("db_head");
  MouseCollider = BodyRoot->Require<Collider>("mouse");
  spGrass = BodyRoot->Require<SpriteRenderer>("grass");
  spGrass->GetNode().SetActive(false);
  PlayIdleAnim(Armature::kEndless);
  DBHead->OnComplete.Add(this, &RoleHead::OnAnimationComplete);
}

void RoleHead::PlayHappyAnim(int times) { DBHead->Play(HAPPY_DBANIM_BAME, times); }

void RoleHead::PlayIdleAnim(int times) { DBHead->Play(IDLE_DBANIM_NAME, times); }

void RoleHead::FallAsleep() { DBHead->FadeIn(SLEEP_DBANIM_NAME, Armature::kAsAuthored, DB_ANIM_FADE_TIME); }

void RoleHead::OnAnimationComplete(const std::string& name) {
  // Only a laugh calms down here; the eating animation is followed by idling from the timer in
  // Chew.
  if (name == HAPPY_DBANIM_BAME) DBHead->FadeIn(IDLE_DBANIM_NAME, Armature::kEndless, DB_ANIM_FADE_TIME);
}

int RoleHead::ReorderBase(int baseOrder) {
  DBHead->SetSortingOrder(baseOrder + 1);
  // The sprout has its number even while hidden, so showing it needs no reordering. From 20, the
  // face gets 21 and the sprout 22.
  spGrass->SetSortingOrder(baseOrder + 2);
  return baseOrder + 2;
}

void RoleHead::StartEatHandle(KiruIndex food) {
  // The index is captured, not read from EatenFood later, as that may name a newer food by then.
  // Swallow runs after isEating_ is cleared.
  Chew(food, [this, food] { Swallow(food); });
}

void RoleHead::StartDrinkHandle(KiruIndex drink) {
  // Chew comes first, so whoever hears the event finds IsEating true and EatenFood set to this
  // drink.
  Chew(drink, {});
  Swallow(drink);
}

void RoleHead::Chew(KiruIndex food, Action afterwards) {
  DBHead->Play(EAT_DBANIM_NAME, 1);
  EatenFood = food;
  isEating_ = true;
  WaitHandle::StartAfterSeconds(*this, EAT_FOOD_DURATION, [this, afterwards] {
    isEating_ = false;
    DBHead->FadeIn(IDLE_DBANIM_NAME, Armature::kAsAuthored, DB_ANIM_FADE_TIME);
    if (afterwards) afterwards();
  });
}

void RoleHead::Swallow(KiruIndex food) {
  Events().Dispatch<EGameEvent::TRIGGER_UNIT_BEEN_EATEN>({food, OrganBody});
}

void RoleHead::GrowGrassOnTheHead() {
  // A call while the sprout shows neither prolongs it nor starts a second timer that could hide a
  // later one early.
  if (ifGrowing) return;
  ifGrowing = true;
  spGrass->GetNode().SetActive(true);
  WaitHandle::StartAfterSeconds(*this, kGrassSeconds, [this] {
    spGrass->GetNode().SetActive(false);
    ifGrowing = false;
  });
}

void FakeRoleHead::SetUp() {
  IBodyHead::SetUp();
  if (const Ref<Node> picture = BodyRoot->Find("unit")) BodyPartRenderer = picture->Get<SpriteRenderer>();
}

int FakeRoleHead::ReorderBase(int baseOrder) {
  // A head without a picture uses up no number. With one, 20 gives 22 and leaves 21 unused.
  if (!BodyPartRenderer) return baseOrder;
  BodyPartRenderer->SetSortingOrder(baseOrder + 2);
  return baseOrder + 2;
}

}  // namespace kiru
