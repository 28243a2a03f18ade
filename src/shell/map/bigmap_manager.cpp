/*
 * Keeps the town running: it wraps scene nodes in map objects, gives them sorting orders from
 * their height, and reports what the avatar touches. Adopt is the one way in, and makes MapUnits
 * the owner; the other registries hold plain references to the same objects under the same index.
 * Init wraps and sorts everything once, after which the frame update sorts the walkers alone.
 * Events from the HUD and elsewhere switch the town off and on and replace its townspeople.
 */
#include "shell/map/bigmap_manager.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "framework/data/data_manager.h"
#include "framework/events/game_event_dispatcher.h"
#include "framework/panels/gui_module.h"
#include "framework/time/frame_hub.h"
#include "shell/map/map_entity_npc.h"
#include "shell/map/map_grass.h"
#include "shell/map/map_house_point.h"
#include "shell/map/map_plant.h"
#include "shell/map/map_scenery.h"

namespace kiru {
namespace {

// One step of order is a hundredth of a unit; objects closer in height than that can share an
// order.
constexpr float kOrdersPerUnit = 100;
constexpr int kLandscapeLeft = 3;
constexpr int kLandscapeRight = 4;

}  // namespace

// A height of 12.5 gives 30000 - 1250 = 28750. A height below zero is clamped to 30000 and one
// above 600 to -30000, so objects out there no longer sort against each other.
int BigmapManager::DepthAt(float y) {
  constexpr float kBound = MAX_SCENE_ORDER;
  return static_cast<int>(std::clamp(kBound - std::trunc(y * kOrdersPerUnit), -kBound, kBound));
}

template <class Kind>
Ref<Kind> BigmapManager::Adopt(Owned<Kind> object) {
  // Taken before the move, since `object` is empty afterwards and the index and collider are still
  // needed.
  const Ref<Kind> adopted = object;
  MapUnits.Add(adopted->Index, std::move(object));
  // Objects without a trigger collider are owned and sorted like the rest, but cannot be found by
  // a contact.
  if (const Ref<Collider> collider = adopted->View->TriggerCollider)
    ColliderUnitDict.Add(collider.Id(), adopted);
  return adopted;
}

// Makes one object for each direct child of the group's node. The group must exist, though it may
// have no children.
template <class Kind>
BigmapManager::Registry<Kind> BigmapManager::WrapChildren(std::string_view group) {
  Registry<Kind> wrapped;
  for (const Ref<Node>& child : MapRoot->Require(group)->Children()) {
    const Ref<Kind> object = Adopt(Create<Kind>(*child));
    wrapped.Add(object->Index, object);
  }
  return wrapped;
}

void BigmapManager::Init(Node& root) {
  // A set MapRoot doubles as the mark that Init has run; a second run would wrap the nodes and add
  // the listeners again.
  if (MapRoot) return;
  MapRoot = root;
  MapCamera = root.Require<Camera>("mapCamera");
  NPCRoot = root.Require("map/npc");

  // The returned registry is dropped here and for the covers, yet the objects live on in MapUnits
  // and take part in Reorder.
  WrapChildren<MapDBUnit>("map/db");
  MapSprites = WrapChildren<MapSpriteUnit>("map/sprites");
  MapGrass = WrapChildren<kiru::MapGrass>("map/grass");
  MapPlant = WrapChildren<kiru::MapPlant>("map/plant");
  MapHousePoints = WrapChildren<MapHousePoint>("map/house");
  LoadRandomNPC();
  WrapChildren<MapCover>("map/cover");
  Player = Adopt(Create<MapEntityPlayer>(*root.Require("player")));
  // The avatar moves, so it joins the townspeople in the set that is sorted each frame.
  MapEntityAlive.Add(Player->Index, Player);

  Reorder();
  AddEvent();
  // Until now the town was not drawn, since the title hides it.
  MapCamera->SetEnabled(true);
  Events().Dispatch<BXGGameEvent::INIT_BIGMAP_CAMERA_STATE>();
}

void BigmapManager::AddEvent() {
  Events().AddEventListener<BXGGameEvent::MAP_TRIGGER_ENTER>(this,
                                                             &BigmapManager::OnMapCollideTriggeredHandle);
  Events().AddEventListener<BXGGameEvent::SUSPEND_BIGMAP>(this, &BigmapManager::SuspendBigmapHandle);
  Events().AddEventListener<BXGGameEvent::AWAKE_BIGMAP>(this, &BigmapManager::AwakeBigmapHandle);
  Events().AddEventListener<BXGGameEvent::CLEAR_ALL_NPC>(this, &BigmapManager::ClearAllNPCHandle);
  Events().AddEventListener<BXGGameEvent::REGENERATE_NEW_NPC>(this, &BigmapManager::RegenerateNPCHandle);
  Events().AddEventListener<EGameEvent::CHANGE_SCREEN_ORIENTATION>(
      this, &BigmapManager::ChangeScreenOrientationHandle);
  Hub().OnUpdate.Add(this, &BigmapManager::UpdateHandle);
}

// Mirrors AddEvent line for line; a listener added there needs its removal here.
void BigmapManager::RemoveEvent() {
  Events().RemoveEventListener<BXGGameEvent::MAP_TRIGGER_ENTER>(this,
                                                                &BigmapManager::OnMapCollideTriggeredHandle);
  Events().RemoveEventListener<BXGGameEvent::SUSPEND_BIGMAP>(this, &BigmapManager::SuspendBigmapHandle);
  Events().RemoveEventListener<BXGGameEvent::AWAKE_BIGMAP>(this, &BigmapManager::AwakeBigmapHandle);
  Events().RemoveEventListener<BXGGameEvent::CLEAR_ALL_NPC>(this, &BigmapManager::ClearAllNPCHandle);
  Events().RemoveEventListener<BXGGameEvent::REGENERATE_NEW_NPC>(this, &BigmapManager::RegenerateNPCHandle);
  Events().RemoveEventListener<EGameEvent::CHANGE_SCREEN_ORIENTATION>(
      this, &BigmapManager::ChangeScreenOrientationHandle);
  Hub().OnUpdate.Remove(this, &BigmapManager::UpdateHandle);
}

void BigmapManager::Sort(MapObject& object) const {
  // The height must be local to the map. The walkers' routes lie at world heights above 1000,
  // where DepthAt would clamp them all to -30000.
  object.Reorder(DepthAt(MapRoot->ToLocal(object.NodeRoot->Position()).y));
}

void BigmapManager::Reorder() {
  for (const auto& [index, object] : MapUnits) Sort(*object);
}

void BigmapManager::UpdateHandle() {
  for (const auto& [index, walker] : MapEntityAlive) Sort(*walker);
}

void BigmapManager::OnMapCollideTriggeredHandle(const DKValue<Ref<Collider>, Ref<Collider>>& contact) {
  const auto& [own, other] = contact;
  const Ref<MapObject> touched = ColliderUnitDict.ValueOr(own.Id());
  // Both colliders must be known, and the second must be the avatar's. A townsperson who walks
  // into a plant is therefore ignored.
  if (!touched || ColliderUnitDict.ValueOr(other.Id()) != Player) return;
  Events().Dispatch<BXGGameEvent::MAP_PLAYER_COLLIDE_OTHER_OBJ>(touched->Index);
}

void BigmapManager::LoadRandomNPC() {
  std::vector<int> atHome(RandomRoleIds.begin(), RandomRoleIds.end());
  for (int i = 0; i < RANDOM_NPC_NUMBER; ++i) {
    const int npcId = Random().Pick(atHome);
    // Keeps the draws distinct. Four are taken from twelve ids, so the last draw still has nine to
    // pick from.
    std::erase(atHome, npcId);
    SpawnNpc(npcId);
  }
}

void BigmapManager::SpawnNpc(int npcId) {
  const npcItem* row = Tables().GetNpcItemByID(npcId);
  // An id without a row is skipped, which leaves the town with one walker fewer.
  if (!row) return;
  const Ref<Node> node = Instantiate(std::string(ROLE_DB_ABNAME) + row->bigmapRolePath, NPCRoot);
  node->SetLocalPosition({});
  node->SetLocalScale(1);

  const Ref<MapEntityNPC> npc = Adopt(Create<MapEntityNPC>(*row, *node));
  MapNpc.Add(npc->Index, npc);
  MapEntityAlive.Add(npc->Index, npc);
  // Townspeople also arrive long after Init's Reorder, so each is sorted on arrival and does not
  // wait for the next update.
  Sort(*npc);
}

void BigmapManager::ClearAllNPCHandle() {
  // Empties MapNpc before the loop, so the loop walks a list of its own and RegenerateNPCHandle
  // then finds no one left.
  for (const auto& [index, npc] : std::exchange(MapNpc, {})) {
    MapEntityAlive.Remove(index);
    ColliderUnitDict.Remove(npc->View->TriggerCollider.Id());
    npc->Dispose();
    // Comes last because it destroys the object that `npc` refers to.
    MapUnits.Remove(index);
  }
  // Four townspeople can hold four of the five routes. Were these not freed, the next four would
  // find just one.
  MapEntityNPC::ClearExistedRoutine();
}

void BigmapManager::RegenerateNPCHandle() {
  // Coming back to a town whose people were not cleared keeps them as they are.
  if (MapNpc.empty()) LoadRandomNPC();
}

// While a venue or its games run, the whole town is switched off at its root: its animations, triggers and
// bodies would otherwise go on under every frame of them, unseen.
void BigmapManager::SuspendBigmapHandle() {
  ifSuspended = true;
  MapCamera->SetEnabled(false);
  MapRoot->SetActive(false);
}

// Undoes the suspension in reverse order, so the camera draws again once the town is active.
void BigmapManager::AwakeBigmapHandle() {
  ifSuspended = false;
  MapRoot->SetActive(true);
  MapCamera->SetEnabled(true);
}

// Other orientations leave the viewport as it was.
void BigmapManager::ChangeScreenOrientationHandle(int orientation) {
  if (orientation == kLandscapeRight) MapCamera->SetViewport(Gui().LandScapeRightRect());
  if (orientation == kLandscapeLeft) MapCamera->SetViewport(Gui().LandScapeLeftRect());
}

}  // namespace kiru
