/*
 * Keeps two groups of holders mutually exclusive by polling. The ids are parsed at set-up, the
 * units are looked up once the scene has loaded, and a check on every tenth frame compares which
 * group holds something and switches colliders to match. Each group's `state` flag remembers the
 * last switch, so the colliders are walked only when a flag disagrees with what is needed.
 */
#include "holders/seats/multi_holder_sycn_ctrl_cb.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "framework/time/frame_hub.h"
#include "framework/util/extensions.h"
#include "interact/model/kiru_scene.h"

namespace kiru {
namespace {

constexpr int CHECK_RATE = 10;  // Frames.

std::vector<int> ParseIds(std::string_view list) {
  std::vector<int> ids;
  for (const std::string& id : Extensions::Split(list, ';')) ids.push_back(Extensions::ParseInt(id));
  return ids;
}

}  // namespace

void MultiHolderSycnCtrl_CB::SetUp() {
  a_.unitIds = ParseIds(CustomBehaviourCfg.relatedStrVals.at(0));
  b_.unitIds = ParseIds(CustomBehaviourCfg.relatedStrVals.at(1));
  KiruCustomDecoratorBase::SetUp();
}

void MultiHolderSycnCtrl_CB::AddEvent() {
  Events().AddEventListener<EGameEvent::ON_SCENE_LOAD_FINISH>(this,
                                                              &MultiHolderSycnCtrl_CB::OnSceneLoadedHandle);
  Hub().OnUpdate.Add(this, &MultiHolderSycnCtrl_CB::FrameCheck);
}

void MultiHolderSycnCtrl_CB::OnSceneLoadedHandle(int sceneId) {
  if (!IsInScene(sceneId)) return;
  a_.FindIn(*UnitInScene());
  b_.FindIn(*UnitInScene());
}

void MultiHolderSycnCtrl_CB::FrameCheck() {
  if (Time().FrameCount() % CHECK_RATE != 0 || !a_.IsComplete() || !b_.IsComplete()) return;
  // When both groups hold something neither branch runs, and the colliders stay as they are.
  if (a_.IsBusy() != b_.IsBusy()) {
    Group& unused = a_.IsBusy() ? b_ : a_;
    if (unused.state) unused.SetHolderState(false);
  } else if (!a_.IsBusy() && !(a_.state && b_.state)) {
    a_.SetHolderState(true);
    b_.SetHolderState(true);
  }
}

void MultiHolderSycnCtrl_CB::Group::FindIn(const AbsKiruScene& scene) {
  holders = scene.SceneUnitDict.Values();
  std::erase_if(holders, [this](const Ref<IKiruUnit>& unit) {
    return std::ranges::count(unitIds, unit->KiruUnitCfg().id) == 0;
  });
  state = !IsBusy();
}

bool MultiHolderSycnCtrl_CB::Group::IsComplete() const {
  const auto exists = [](const Ref<IKiruUnit>& holder) { return static_cast<bool>(holder); };
  // A listed unit that was not found makes the count fall short, and a row present twice makes it
  // too large. IsBusy dereferences the holders, so an empty reference has to be ruled out before
  // FrameCheck calls it.
  return holders.size() == unitIds.size() && std::ranges::all_of(holders, exists);
}

bool MultiHolderSycnCtrl_CB::Group::IsBusy() const {
  return std::ranges::any_of(holders,
                             [](const Ref<IKiruUnit>& holder) { return !holder->ContainedUnits().empty(); });
}

void MultiHolderSycnCtrl_CB::Group::SetHolderState(bool on) {
  state = on;
  for (const Ref<IKiruUnit>& holder : holders) {
    // Colliders under inactive nodes are switched too, so that one activated later already agrees
    // with its group.
    for (const Ref<Collider>& collider : holder->TrsKiru()->GetAllInChildren<Collider>(Include::Inactive)) {
      collider->SetEnabled(on);
    }
  }
}

}  // namespace kiru
