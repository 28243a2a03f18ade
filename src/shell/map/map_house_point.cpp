/*
 * Turns a touch on a door into a change of scene. The constructor ties the door to its row in
 * HouseSceneDict by node name. A touch then reaches EnterSceneHandle, directly on a first entry
 * and otherwise through the interstitial request that all doors share. From there the loading
 * cover does the scene change, while a run of events puts the town to sleep and sets where the
 * avatar will stand on return.
 */
#include "shell/map/map_house_point.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "framework/data/rows.h"
#include "framework/events/game_event_dispatcher.h"
#include "framework/panels/gui_module.h"
#include "framework/save/player_manager.h"
#include "interact/kiru_interact_manager.h"
#include "services/ads/interstitial_request.h"
#include "services/analytics/analytics_module.h"
#include "shell/map/bigmap_manager.h"
#include "shell/map/map_plant.h"
#include "shell/ui_loading.h"

namespace kiru {
namespace {

struct AllDoors {
  InterstitialRequest adRoutine;
};

// The result refers into a static table, so a door can keep it for life. Doors "8" and "9" share
// scene 17 but return the avatar to different spots, so the name is the key, not the scene.
const MapHousePoint::House& HouseOf(const Node& door) {
  const auto& houses = MapHousePoint::HouseSceneDict;
  const auto found = std::ranges::find(houses, door.Name(), &MapHousePoint::House::name);
  if (found == houses.end()) Fail("the door {} leads nowhere", door.Path());
  return *found;
}

bool DoorsAreOpen() {
  return Gui().CurShowPanelID() == UIPanelID::Bigmap && !BigmapManager::Instance().IsBusy() &&
         !MapPlantView::IfGiftDropping();
}

}  // namespace

MapHousePoint::MapHousePoint(Node& node) : MapObject(node), house_(HouseOf(node)) {}

// A child's very first door opens with no interstitial.
void MapHousePoint::OnCollideWithPlayer() {
  Log("door {} touched, first entry {}", house_.name, Player().ifFirstEnterScene);
  if (Player().ifFirstEnterScene != 0) {
    EnterSceneHandle();
    Events().Dispatch<BXGGameEvent::UPDATE_PLAYER_IF_FIRST_ENTER_SCENE>();
    return;
  }
  Global<AllDoors>().adRoutine.Start(*this, [this] { EnterSceneHandle(); });
}

void MapHousePoint::EnterSceneHandle() {
  // Tested here rather than at the touch, because the map may have become busy by the time the
  // interstitial calls back.
  if (!DoorsAreOpen()) return;

  UILoading::FakeLoad([sceneId = house_.sceneId] { Interact().ChangeToScene(sceneId); });
  Events().Dispatch<BXGGameEvent::SUSPEND_BIGMAP>();
  Events().Dispatch<QTRGameEvent::KIRUSCENE_TO_BIGMAP>(false);
  Events().Dispatch<BXGGameEvent::CLEAR_ALL_NPC>();
  Events().Dispatch<BXGGameEvent::STOP_PLAYER_INPUT>();
  Events().Dispatch<BXGGameEvent::RESET_BIGMAP_ROLE_HOUSE_POS>(Vec3(house_.returnPosition, 0));
  Events().Dispatch<BXGGameEvent::SYNC_BIGMAP_CAMERA_POS>();

  const Ref<AbsKiruScene> current = Interact().CurScene();
  if (current && current->SceneId() == house_.sceneId)
    Analytics().EnterScene(current->KiruSceneCfg().sceneName);
}

}  // namespace kiru
