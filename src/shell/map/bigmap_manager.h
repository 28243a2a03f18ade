#pragma once

#include <array>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "framework/util/dk_value.h"
#include "framework/util/singleton.h"
#include "shell/map/map_object.h"

namespace kiru {

class Camera;
class MapEntity;
class MapEntityNPC;
class MapEntityPlayer;
class MapGrass;
class MapHousePoint;
class MapPlant;
class MapSpriteUnit;

// The town. It wraps the nodes under "MapRoot" in map objects, sorts them by their height on the map, tells
// them when the avatar touches them, and sends the townspeople out and home.
class BigmapManager : public Singleton<BigmapManager> {
 public:
  static constexpr std::string_view ROLE_DB_ABNAME = "shell/bigmap/role/";
  static constexpr int MAX_SCENE_ORDER = 30000;
  static constexpr int MAPUNIT_START_ORDER = 2;
  static constexpr int RANDOM_NPC_NUMBER = 4;
  // Rows of the npc table.
  static constexpr std::array RandomRoleIds{101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112};

  // The base sorting order at a height on the map: the lower, the further in front.
  static int DepthAt(float y);

  // Once a run; later calls do nothing.
  void Init(Node& root);
  // Sorts everything. Without it only the walkers follow their nodes.
  void Reorder();
  void Dispose() override { RemoveEvent(); }

  void KiruSceneToBigmapHandle(bool toMap) { toMap ? AwakeBigmapHandle() : SuspendBigmapHandle(); }
  int GetRandomGiftId() const { return 0; }
  // Meanwhile doors stay shut, and trees keep their gifts.
  bool IsBusy() const { return ifOpeningGift || ifDialogue; }

  template <class Kind>
  using Registry = OrderedMap<MapIndex, Ref<Kind>>;

  // All empty before Init.
  Ref<Node> MapRoot;
  Ref<Camera> MapCamera;
  Ref<MapEntityPlayer> Player;
  Registry<MapSpriteUnit> MapSprites;
  Registry<MapHousePoint> MapHousePoints;
  Registry<kiru::MapGrass> MapGrass;
  Registry<kiru::MapPlant> MapPlant;
  Registry<MapEntityNPC> MapNpc;
  Registry<MapEntity> MapEntityAlive;

  // A venue is shown instead of the town.
  bool ifSuspended = false;
  bool ifOpeningGift = false;
  bool ifDialogue = false;

 private:
  template <class Kind>
  Ref<Kind> Adopt(Owned<Kind> object);
  template <class Kind>
  Registry<Kind> WrapChildren(std::string_view group);
  void Sort(MapObject& object) const;
  void LoadRandomNPC();
  void SpawnNpc(int npcId);

  void AddEvent();
  void RemoveEvent();
  void UpdateHandle();
  void OnMapCollideTriggeredHandle(const DKValue<Ref<Collider>, Ref<Collider>>& contact);
  void SuspendBigmapHandle();
  void AwakeBigmapHandle();
  void ClearAllNPCHandle();
  void RegenerateNPCHandle();
  void ChangeScreenOrientationHandle(int orientation);

  Ref<Node> NPCRoot;
  OrderedMap<MapIndex, Owned<MapObject>> MapUnits;
  OrderedMap<ObjectId, Ref<MapObject>> ColliderUnitDict;
};

}  // namespace kiru
