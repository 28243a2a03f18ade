/*
 * Owns the scenes and units of the interaction world and switches between scenes. A change request
 * resets the current scene's units and opens the loading panel, whose finish callback does the
 * change: running drags end, the old scene is parked under a hidden root, and the next one is
 * taken from the cache or built. Units are kept in one dictionary by index, through which they are
 * registered, found and disposed. Init has to come first, since it creates the roots, the camera
 * and the save profile that the rest relies on.
 */
#include "interact/kiru_interact_manager.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "framework/audio/audio_module.h"
#include "framework/data/data_manager.h"
#include "framework/events/game_event_dispatcher.h"
#include "framework/panels/gui_module.h"
#include "framework/panels/loading_record.h"
#include "framework/util/while_alive.h"
#include "interact/behaviour_kinds.h"
#include "interact/scene_camera.h"
#include "interact/scene_effects.h"
#include "interact/touch_router.h"

namespace kiru {
namespace {

constexpr std::string_view KIRUROOT_BUNDLE_PATH = "common/KiruRoot";
constexpr Vec3 OriginSceneOffset = AbsKiruScene::Default_Scene_Local_Pos;

// Over a copy, since a unit may dispose others.
template <class Operation>
void TellEveryUnit(Ref<AbsKiruScene> scene, Operation operation) {
  if (!scene) return;
  for (const Ref<IKiruUnit>& unit : scene->SceneUnitDict.Values()) {
    // A reference in the copy can be empty by now, if an earlier unit's operation disposed this
    // one.
    if (unit) std::invoke(operation, *unit);
  }
}

}  // namespace

KiruInteractManager& Interact() { return Global<KiruInteractManager>(); }

void KiruInteractManager::Init() {
  // A repeated call does nothing, so there is one root and the touch events are added once.
  if (ifInitialized) return;
  kiruRoot_ = Instantiate(KIRUROOT_BUNDLE_PATH);
  Log("interaction root {}", kiruRoot_->Name());
  sceneRoot_ = kiruRoot_->Require("SceenRoot");
  hideSceneRoot_ = kiruRoot_->Require("HideSceneRoot");
  Effects().Init(*kiruRoot_);
  SceneCam().Init(kiruRoot_->Require<Camera>("KiruCam"));
  Touches().AddTouchEvent();
  LoadSaveProfile();
  ifInitialized = true;
}

void KiruInteractManager::LoadSaveProfile() {
  const YVSaveDataHandlerImpl& handler = YVSaveDataHandlerImpl::Instance();
  hasSaveData = handler.IfFileExists();
  // A damaged file has been set aside by the handler, and counts as none.
  SaveProfile = (hasSaveData ? handler.LoadDataFromFile() : std::nullopt).value_or(YVKiruSaveData::Default());
  Log("unit save file {}: {} records", hasSaveData ? "found" : "absent", SaveProfile.Datas.size());
}

void KiruInteractManager::AddEvent() {
  using enum EGameEvent;
  using enum QTRGameEvent;
  GameEventDispatcher& events = Events();
  events.AddEventListener<CHANGE_KIRUSCENE>(this, &KiruInteractManager::ChangeSceneHandle);
  events.AddEventListener<UPDATE_KIRUROOT_STATE>(this, &KiruInteractManager::UpdateKiruRootStateHandle);
  events.AddEventListener<KIRUSCENE_TO_BIGMAP>(this, &KiruInteractManager::SceneToBigmapHandle);
  events.AddEventListener<MINIGAME_BACK_KIRUSCENE>(this, &KiruInteractManager::MinigameBackHandle);
  events.AddEventListener<KIRUSCENE_TO_MINIGAME>(
      this, [this] { TellEveryUnit(curScene_, &IGame::SceneToMinigame); });
  events.AddEventListener<RESET_CURRENT_SCENE_STATE>(
      this, [](Ref<AbsKiruScene> scene) { TellEveryUnit(scene, &IKiruUnit::StateReset); });
  events.AddEventListener<UPDATE_CURRENT_KIRUSCENE_STATE>(this, [this](bool shown) {
    if (curScene_) curScene_->KiruScene()->SetActive(shown);
  });
  events.AddEventListener<RESET_KIRUSCENE_STATE>(this, [this] {
    if (curScene_) curScene_->KiruScene()->SetLocalPosition(OriginSceneOffset);
  });
  events.AddEventListener<TLXGameEvent::SUSPEND_KIRUSCENE>(this, [this] { sceneRoot_->SetActive(false); });
  events.AddEventListener<TLXGameEvent::RESUME_KIRUSCENE>(this, [this] { sceneRoot_->SetActive(true); });
}

void KiruInteractManager::ChangeToScene(int sceneId) {
  // Nothing is rebuilt for the scene already shown, but the finish event is still sent for those
  // who wait for it.
  if (curScene_ && curScene_->SceneId() == sceneId) {
    Events().Dispatch<EGameEvent::ON_SCENE_LOAD_FINISH>(sceneId);
    return;
  }
  const kiruSceneItem* row = Tables().GetKiruSceneItemByID(sceneId);
  // Checked before anything is touched, so a refused id leaves the current scene in place.
  if (!row || row->sceneType != static_cast<int>(EKiruSceneType::Normal)) {
    Log("scene {} cannot be built", sceneId);
    return;
  }

  // Drags end while the old scene is still current. Droppers look for catchers in the current
  // scene, so a later drop would search the wrong one.
  Touches().EndRunningDrags();
  Events().Dispatch<EGameEvent::FORCE_TO_HIDE_ROLE_PANEL>();
  if (curScene_) ParkCurrentScene(sceneId);
  ++loadSceneTimes_;
  // A scene visited before is hung back under the visible root with the units it has, and is not
  // loaded again.
  if (const Owned<AbsKiruScene>* cached = KiruSceneDict.Find(sceneId)) {
    curScene_ = *cached;
    curScene_->KiruScene()->SetParent(sceneRoot_);
  } else {
    LoadScene(*row);
  }
  // Comes after both branches, since it frames whichever scene has just become current.
  SceneCam().Frame(*curScene_);
  Events().Dispatch<EGameEvent::ON_SCENE_LOAD_FINISH>(sceneId);
}

void KiruInteractManager::ParkCurrentScene(int nextSceneId) {
  curScene_->KiruScene()->SetLocalPosition(OriginSceneOffset);
  curScene_->KiruScene()->SetParent(hideSceneRoot_);
  // curScene_ is still the old scene while listeners hear this, and nextSceneId tells them what
  // follows.
  Events().Dispatch<EGameEvent::ON_SCENE_START_TO_HIDE>({curScene_->SceneId(), nextSceneId});
}

void KiruInteractManager::LoadScene(const kiruSceneItem& row) {
  // It is current before its units are built, since their behaviours look for the current scene.
  curScene_ = KiruSceneDict[row.id] = Create<NormalKiruScene>(sceneRoot_, SaveProfile, row);
  // Needs curScene_ set, as do the default roles loaded after it.
  curScene_->LoadSceneData();
  curScene_->LoadSceneDefaultRoleData();
}

void KiruInteractManager::ChangeSceneHandle(int sceneId) {
  // A request that comes while a change is under way is dropped, not queued. The flag stays up
  // from here until the loading panel's callback has run.
  if (std::exchange(ifChangingScene, true)) return;
  Log("changing to scene {}", sceneId);
  Events().Dispatch<EGameEvent::RESET_CURRENT_SCENE_STATE>(curScene_);
  Gui().ShowPanel(DLoading{.FinishHandle = WhileAlive(*this, [this, sceneId] {
                             // Clears the flag on every way out, even when ChangeToScene returns
                             // early or throws; otherwise no later change would be accepted.
                             const Finally done([this] { ifChangingScene = false; });
                             ChangeToScene(sceneId);
                           })});
}

void KiruInteractManager::UpdateKiruRootStateHandle(bool shown) {
  Touches().SetEnabled(shown);
  kiruRoot_->SetActive(shown);
}

void KiruInteractManager::SceneToBigmapHandle(bool toMap) {
  // Ends the drags before the root is switched off, so that no unit stays on a finger behind the
  // map.
  if (toMap) Touches().EndRunningDrags();
  sceneRoot_->SetActive(!toMap);
  SceneCam().KiruCam()->GetNode().SetActive(!toMap);
}

void KiruInteractManager::MinigameBackHandle() {
  if (!curScene_) return;
  TellEveryUnit(curScene_, &IGame::MinigameToScene);
  Audio().PlayBgm(curScene_->KiruSceneCfg().sceneBgmId);
}

Ref<IKiruUnit> KiruInteractManager::RegisterUnit(Owned<IKiruUnit> unit) {
  // Read before the move, after which the pointer is empty.
  const KiruIndex index = unit->UnitIndex();
  return AllUnitDict[index] = std::move(unit);
}

Ref<IKiruUnit> KiruInteractManager::FindUnit(KiruIndex index) const {
  const Owned<IKiruUnit>* unit = AllUnitDict.Find(index);
  // An unknown index gives null, which callers have to test for.
  return unit ? unit->get() : nullptr;
}

std::vector<Ref<IKiruUnit>> KiruInteractManager::AllUnits() const {
  // A separate list, so that a caller can dispose units while walking it without upsetting the
  // dictionary's iteration.
  std::vector<Ref<IKiruUnit>> units;
  for (const auto& [index, unit] : AllUnitDict) units.emplace_back(unit);
  return units;
}

void KiruInteractManager::DisposeUnit(KiruIndex index) {
  Owned<IKiruUnit>* registered = AllUnitDict.Find(index);
  if (!registered) return;
  // Ownership moves into a local, which keeps the unit alive through its own Dispose. By then it
  // is out of both dictionaries, so a nested call for the same index finds nothing and returns.
  const Owned<IKiruUnit> unit = std::move(*registered);
  Log("disposing {}", unit->KiruUnitCfg().unitName);
  AllUnitDict.Remove(index);
  if (const Ref<AbsKiruScene> scene = unit->UnitInScene()) scene->SceneUnitDict.Remove(index);
  unit->Dispose();
}

void KiruInteractManager::Dispose() {
  Touches().Destroy();
  SceneCam().Destroy();
  Effects().Destroy();
  // The scene is disposed while AllUnitDict is still filled, so its units can still be found by
  // index; the dictionaries are emptied in OnDestroy.
  if (curScene_) curScene_->Dispose();
  Destroy();
}

void KiruInteractManager::OnDestroy() {
  // Units go before the scenes that they stand in.
  AllUnitDict.Clear();
  KiruSceneDict.Clear();
}

}  // namespace kiru
