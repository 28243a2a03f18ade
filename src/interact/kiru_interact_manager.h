#pragma once

#include <vector>

#include "framework/save/kiru_unit_save_data.h"
#include "interact/model/kiru_scene.h"

namespace kiru {

// The hub of the toy box, `Interact()`: it owns every venue built so far and every unit. Its three companions
// are the camera (scene_camera.h), the touches (touch_router.h) and the effects (scene_effects.h).
class KiruInteractManager : public Object {
 public:
  // Builds the interaction root and reads the unit save file, once.
  void Init();
  bool IfInitialized() const { return ifInitialized; }
  // Whether the unit save file was there at Init. Nothing writes it.
  bool HasSaveData() const { return hasSaveData; }

  // Makes a venue current, building it on the first visit. An id with no venue changes nothing.
  void ChangeToScene(int sceneId);
  // Empty before the first venue. It stays current while the town map is shown.
  Ref<AbsKiruScene> CurScene() const { return curScene_; }
  // How often a different venue has become current.
  int LoadSceneTimes() const { return loadSceneTimes_; }

  Ref<Node> KiruRoot() const { return kiruRoot_; }
  Ref<Node> SceneRoot() const { return sceneRoot_; }
  Ref<Node> HideSceneRoot() const { return hideSceneRoot_; }

  // For the unit factory.
  Ref<IKiruUnit> RegisterUnit(Owned<IKiruUnit> unit);
  // In any scene or none. Empty when there is no such unit.
  Ref<IKiruUnit> FindUnit(KiruIndex index) const;
  // In the order in which they were finished.
  std::vector<Ref<IKiruUnit>> AllUnits() const;
  // Takes the unit out of its scene and ends it. An unknown index is ignored.
  void DisposeUnit(KiruIndex index);
  void DiposeUnit(IKiruUnit& unit) { DisposeUnit(unit.UnitIndex()); }

  // Disposes the current venue and stops the manager, its companions and their effects for good.
  void Dispose();

 private:
  void SetUp() override { AddEvent(); }
  void OnDestroy() override;
  void AddEvent();
  void LoadSaveProfile();

  void ParkCurrentScene(int nextSceneId);
  void LoadScene(const kiruSceneItem& row);
  void ChangeSceneHandle(int sceneId);
  void UpdateKiruRootStateHandle(bool shown);
  void SceneToBigmapHandle(bool toMap);
  void MinigameBackHandle();

  bool ifInitialized = false;
  bool hasSaveData = false;
  bool ifChangingScene = false;
  int loadSceneTimes_ = 0;
  Ref<Node> kiruRoot_;
  Ref<Node> sceneRoot_;
  Ref<Node> hideSceneRoot_;
  Ref<AbsKiruScene> curScene_;
  YVKiruSaveData SaveProfile;
  OrderedMap<int, Owned<AbsKiruScene>> KiruSceneDict;
  OrderedMap<KiruIndex, Owned<IKiruUnit>> AllUnitDict;
};

KiruInteractManager& Interact();
// Throws before the first venue.
inline AbsKiruScene& CurScene() { return *Interact().CurScene(); }

}  // namespace kiru
