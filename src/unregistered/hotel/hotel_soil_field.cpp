/*
 * Runs each plant spot as a small state machine and turns a drag on a grown one into a newly
 * spawned unit. Watering events and the end of the sprout animation move a spot from Origin
 * through Sprout to CanPickUp; the start of a drag marks it PickedUp. From there the spot's own
 * routine, checking once a frame, hides it, waits, scales the bare picture back in and returns it
 * to Origin. The field only forwards the rest of the drag to handOver, which carries the spawned
 * unit.
 */
#include "unregistered/hotel/hotel_soil_field.h"

#include <charconv>

#include "engine/anim/armature.h"
#include "engine/core/error.h"
#include "engine/physics/collider.h"
#include "framework/audio/audio_module.h"
#include "framework/data/data_manager.h"
#include "framework/time/frame_hub.h"
#include "interact/kiru_interact_manager.h"
#include "interact/kiru_interact_utils.h"
#include "interact/scene_effects.h"
#include "interact/touch_router.h"

namespace kiru {
namespace {

constexpr SoundId kSprouts{23003};
constexpr SoundId kPulledOut{23004};
constexpr std::string_view SPROUT_ANIM_NAME = "hd1";
constexpr float WAIT_DURATION = 3.0f;  // Real seconds that a picked spot stays bare.
constexpr float SCALE_ANIM_DURATION = 1.0f;
constexpr float TARGET_SCALE = 1.0f;
constexpr int kOnce = 1;

}  // namespace

void HotelSoilField_CB::SetUp() {
  // Each item lives on the heap because its callbacks and routine keep its address. Growing the
  // vector moves the pointers, while the items stay where they are.
  for (const Ref<Node>& spot : TrsKiru()->Require("plants")->Children())
    plants.push_back(std::make_unique<SoilItem>(*this, spot));
  KiruCustomDecoratorBase::SetUp();
}

void HotelSoilField_CB::AddEvent() {
  Touches().DragStartEvent.Add(this, &HotelSoilField_CB::OnBeginDragHandle);
  Touches().DraggingEvent.Add(this, &HotelSoilField_CB::OnDraggingHandle);
  Touches().DragEndEvent.Add(this, &HotelSoilField_CB::OnDragEndHandle);
}

HotelSoilField_CB::SoilItem* HotelSoilField_CB::GetItemByCollider(Ref<Collider> collider) const {
  for (const std::unique_ptr<SoilItem>& item : plants) {
    if (item->PlantCollider() == collider) return item.get();
  }
  return nullptr;
}

bool HotelSoilField_CB::CanBeSelected(const UnitHit& current, const UnitHits&) const {
  const SoilItem* item = GetItemByCollider(current.hit.collider);
  return item && item->SoilState() == ESoilState::CanPickUp;
}

void HotelSoilField_CB::OnBeginDragHandle(KiruGesture& gesture) {
  // One plant at a time: another finger would take the carried one away from the first.
  if (!IsFirstHit(gesture) || handOver.InProgress()) return;
  SetLatestGestureFingerIndex(gesture.FingerIndex);
  SoilItem* item = GetItemByCollider(gesture.FirstCollider);
  if (!item || item->SoilState() != ESoilState::CanPickUp) return;
  // Checked before anything is spawned or marked, so a spot with an unusable name stays CanPickUp
  // and reports the failure on each attempt.
  const std::optional<int> unitId = item->PlantUnitId();
  if (!unitId) return ReportFailure(KiruUnitCfg().unitName, "a plant spot is not named after a unit row");

  const Ref<IKiruUnit> plant = CurScene().SpawnUnit(*unitId);
  const Vec3 touched = KiruInteractUtils::ScreenPosToScenePos(gesture.ScreenPos);
  plant->TrsKiru()->SetPosition(touched);
  Effects().PlayStarEffAtPos(touched);
  Audio().PlaySound(kPulledOut);
  // Leaving CanPickUp stops a second pull from the same spot. The spot's routine notices the new
  // state when it next runs and hides the figure.
  item->MarkSoilState(ESoilState::PickedUp);
  handOver.Begin(gesture, plant, KiruUnitCfg().unitName);
}

// Both conditions matter: the finger must be the one recorded at the start of the drag, and the
// call must be for the first hit, or handOver would receive another finger's movement.
bool HotelSoilField_CB::IsCarrying(const KiruGesture& gesture) const {
  return gesture.FingerIndex == LatestGestureFingerIndex() && IsFirstHit(gesture);
}

void HotelSoilField_CB::OnDraggingHandle(KiruGesture& gesture) {
  if (IsCarrying(gesture)) handOver.Drag(gesture);
}

void HotelSoilField_CB::OnDragEndHandle(KiruGesture& gesture) {
  if (IsCarrying(gesture)) handOver.End(gesture);
}

void HotelSoilField_CB::Dispose() {
  // The items stop their routines and tweens first, since both use item addresses that
  // plants.clear() makes invalid.
  for (const std::unique_ptr<SoilItem>& item : plants) item->Dispose();
  KiruCustomDecoratorBase::Dispose();
  plants.clear();
}

HotelSoilField_CB::SoilItem::SoilItem(HotelSoilField_CB& field, Ref<Node> root)
    : Root(root),
      dbAnim(root->GetInChildren<Armature>(Include::Inactive)),
      colPlant(root->GetInChildren<Collider>(Include::Inactive)),
      trsOrigin(root->Require("origin")) {
  if (!dbAnim || !colPlant) Fail("the plant spot {} needs a figure and a collider", root->Name());
  dbAnim->OnComplete.Add(&field,
                         [this](const std::string& animation) { OnAnimationCompleteHandle(animation); });
  ChangeSoilState(ESoilState::Origin);
  Events().AddEventListener<TLXGameEvent::TRY_TO_WATERING_SOIL>(
      &field, [this](Ref<Collider> collider) { ReceiveWateringEventHandle(collider); });
  process = 0;
  FlowerRoutine = StartRoutine(field, PlantRoutine());
}

std::optional<int> HotelSoilField_CB::SoilItem::PlantUnitId() const {
  const std::string& name = Root->Name();
  int id = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
  // The whole name must be a number that has a table row. "120" parses to 120 and is then looked
  // up; "120a" stops at the letter and yields nothing, as do an empty name and a number too large
  // for int.
  if (error != std::errc() || end != name.data() + name.size() || !Tables().GetKiruUnitItemByID(id))
    return std::nullopt;
  return id;
}

void HotelSoilField_CB::SoilItem::ReceiveWateringEventHandle(Ref<Collider> collider) {
  // A grown or picked spot takes no water, so that its regrowth is never cut short.
  if (collider != colPlant) return;
  // One watering moves the spot one step. A second one during the sprout animation makes the plant
  // ready at once, while the animation simply plays on.
  if (soilState == ESoilState::Origin)
    ChangeSoilState(ESoilState::Sprout);
  else if (soilState == ESoilState::Sprout)
    ChangeSoilState(ESoilState::CanPickUp);
}

void HotelSoilField_CB::SoilItem::OnAnimationCompleteHandle(const std::string& animation) {
  // The state check matters when a second watering made the plant ready early and it was pulled
  // out before the animation ended: without it, a late completion could turn PickedUp back into
  // CanPickUp and upset the regrowth.
  if (animation == SPROUT_ANIM_NAME && soilState == ESoilState::Sprout) soilState = ESoilState::CanPickUp;
}

// Only Sprout and Origin change the picture. CanPickUp keeps the grown figure as it is, and the
// hiding after PickedUp is left to PlantRoutine.
void HotelSoilField_CB::SoilItem::ChangeSoilState(ESoilState state) {
  soilState = state;
  if (state == ESoilState::Sprout) {
    Audio().PlaySound(kSprouts);
    trsOrigin->SetActive(false);
    dbAnim->GetNode().SetActive(true);
    dbAnim->Play(SPROUT_ANIM_NAME, kOnce);
  } else if (state == ESoilState::Origin) {
    trsOrigin->SetActive(true);
    dbAnim->GetNode().SetActive(false);
  }
}

// Runs for the life of the spot, with process as its stage. For a plant pulled at second 10, the
// spot is bare until about 13, the picture grows until about 14, and the next check makes it
// Origin again. The state stays PickedUp throughout, so neither water nor a drag has any effect
// until then.
Routine HotelSoilField_CB::SoilItem::PlantRoutine() {
  float pickedAt = 0;
  while (true) {
    if (process == 0 && soilState == ESoilState::PickedUp) {
      dbAnim->GetNode().SetActive(false);
      trsOrigin->SetActive(false);
      pickedAt = Hub().RealTime();
      process = 1;
    } else if (process == 1 && Hub().RealTime() - pickedAt >= WAIT_DURATION) {
      trsOrigin->SetLocalScale(0);
      trsOrigin->SetActive(true);
      tweener.Kill();
      tweener = TweenScale(trsOrigin, TARGET_SCALE, SCALE_ANIM_DURATION).OnComplete([this] { process = 3; });
      // No branch handles stage 2, so the routine idles until the tween's completion callback sets
      // 3.
      process = 2;
    } else if (process == 3) {
      SetSoilState(ESoilState::Origin);
      process = 0;
    }
    co_await NextFrame{};
  }
}

void HotelSoilField_CB::SoilItem::Dispose() {
  // Stopping the routine first keeps it from starting another tween after the current one is
  // killed.
  FlowerRoutine.Stop();
  tweener.Kill();
}

}  // namespace kiru
