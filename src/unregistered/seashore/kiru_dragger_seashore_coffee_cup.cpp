#include "unregistered/seashore/kiru_dragger_seashore_coffee_cup.h"

#include <string>

#include "engine/assets/sprite.h"
#include "engine/core/clock.h"
#include "engine/physics/query.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/app/sprite_cache.h"

namespace kiru {
namespace {

using Cup = KiruDraggerSeashoreCoffeeCup;

constexpr std::pair<int, std::string_view> DrinkDict[] = {
    {1, "Hai_wu_84"}, {2, "Hai_wu_85"}, {3, "Hai_wu_86"}, {4, "Hai_wu_87"}, {5, "Hai_wu_91"}};

// Shared by every cup of the run: the outlets that the machines have told of, by their colliders' ids, which
// are never reused, and the drink pictures once loaded.
struct CoffeeCorner {
  OrderedMap<ObjectId, int> ColliderDict;
  SpriteCache<> SpriteDict{Cup::IMG_BASE_PATH};
};

CoffeeCorner& Corner() { return Global<CoffeeCorner>(); }

}  // namespace

std::string_view Cup::DrinkSprite(int drink) {
  for (const auto& [number, sprite] : DrinkDict) {
    if (number == drink) return sprite;
  }
  return {};
}

void Cup::AddEvent() {
  KiruDraggerDrinkableWCShowhide::AddEvent();
  Events().AddEventListener<TLXGameEvent::REGIST_COFFEE_CUP_COLLIDER>(this,
                                                                      &Cup::RegistCoffeeCupColliderHandle);
}

// The first drink told of an outlet stays its drink.
void Cup::RegistCoffeeCupColliderHandle(const DKValue<Ref<Collider>, int>& outlet) {
  if (outlet.key) Corner().ColliderDict.Add(outlet.key.Id(), outlet.value);
}

void Cup::OnDraggingUnit(KiruGesture& gesture) {
  if (gesture.FingerIndex != LatestGestureFingerIndex()) return;
  if (!gesture.FirstCollider || gesture.FirstCollider != DragCollider()) return;
  KiruDraggerDrinkableWCShowhide::OnDraggingUnit(gesture);
  if (Time().FrameCount() % Validate_Rate != 0 || ifDisposed()) return;

  const Vec3 point = TrsKiru()->Position() + ValidateOffset;
  const std::vector<RayHit> hits = HitsAtScreen(KiruCam->WorldToScreen(Vec2(point)));
  num = hits.size();
  for (const RayHit& hit : hits) {
    const int* drink = Corner().ColliderDict.Find(hit.collider.Id());
    if (!drink) continue;
    filling_ = true;
    Events().Dispatch<TLXGameEvent::TRY_TO_FULLFILL_WATER_CONTAINER>(
        {{KiruUnitCfg().id}, hit.collider, *drink});
    filling_ = false;
  }
}

// Only the cup under the outlet fills, and not every cup of its row.
void Cup::FullfillWaterContainerHandle(const FillRequest& request) {
  if (!Lists(request.key) || !(filling_ || (request.value1 && OwnsCollider(request.value1)))) return;
  curChangeID = request.value2;
  FullfillHandle(request.value1);
}

void Cup::ChangeWaterState(EWaterState state, bool ifEff) {
  KiruDraggerDrinkableWCShowhide::ChangeWaterState(state, ifEff);
  if (const std::string_view sprite = DrinkSprite(curChangeID); !sprite.empty()) {
    spFull->SetSprite(Corner().SpriteDict.Get(sprite));
    curChangeID = 0;
  }
}

}  // namespace kiru
