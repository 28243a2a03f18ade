/*
 * Turns a unit row into a registered chain of behaviours, and answers questions of default
 * placement and screen position. GenerateNewUnit takes an index, lets BuildChain wrap the plain
 * unit, and hands the result to the manager, which owns it from then on. A failure on the way
 * disposes whatever the attempt had already registered and is thrown on with the row's id.
 */
#include "interact/kiru_interact_utils.h"

#include "engine/render/camera.h"
#include "framework/util/extensions.h"
#include "interact/behaviour_kinds.h"
#include "interact/kind_registry.h"
#include "interact/kiru_interact_manager.h"
#include "interact/model/normal_kiru_unit.h"
#include "interact/scene_camera.h"

namespace kiru::KiruInteractUtils {
namespace {

constexpr int kDefaultRotationRow = 1001;
constexpr int kDefaultScaleRow = 1002;

Owned<IKiruUnit> BuildChain(KiruIndex index, const kiruUnitItem& row, Ref<AbsKiruScene> scene) {
  if (row.unitType != static_cast<int>(EKiruUnitType::Normal)) Fail("its type {} is unknown", row.unitType);
  Owned<IKiruUnit> unit = Create<NormalKiruUnit>(index, row, scene);
  // Each behaviour wraps the chain built so far, so the row's last id becomes the outermost link
  // and is the first to answer a virtual call.
  for (const int behaviourId : row.behaviourID) unit = Kinds().Wrap(std::move(unit), behaviourId);
  return unit;
}

// Behaviours build units of their own, such as a holder's default contents.
void DisposeUnitsMadeAfter(KiruIndex index) {
  // Relies on instance ids that rise as units are made. A handle in this list may turn empty when
  // an earlier disposal ends that unit too, hence the test.
  for (const Ref<IKiruUnit>& unit : Interact().AllUnits()) {
    if (unit && unit->UnitIndex().InstanceID > index.InstanceID) Interact().DiposeUnit(*unit);
  }
}

}  // namespace

Ref<IKiruUnit> GenerateNewUnit(int unitId, Ref<AbsKiruScene> scene) {
  return GenerateNewUnit(RequireRow(Tables().p_kiruUnit, unitId), scene);
}

Ref<IKiruUnit> GenerateNewUnit(const kiruUnitItem& row, Ref<AbsKiruScene> scene) {
  // Taken before the chain is built, so that units made by its behaviours get later ids and can be
  // told apart on failure.
  const KiruIndex index = KiruIndex::CreateNew();
  try {
    return Interact().RegisterUnit(BuildChain(index, row, scene));
  } catch (const std::exception& error) {
    DisposeUnitsMadeAfter(index);
    Fail("unit {} ({}) cannot be built: {}", row.id, row.unitName, error.what());
  }
}

const constantItem& DefaultUnitRotationCfg() { return RequireRow(Tables().p_constant, kDefaultRotationRow); }
const constantItem& DefaultUnitScaleCfg() { return RequireRow(Tables().p_constant, kDefaultScaleRow); }

Vec3 BaseRotationOf(const kiruUnitItem& row) {
  return Extensions::String2Vec3(row.unitRotate.empty() ? DefaultUnitRotationCfg().strVal : row.unitRotate);
}

Vec3 BaseScaleOf(const kiruUnitItem& row) {
  return Extensions::String2Vec3(row.unitScale.empty() ? DefaultUnitScaleCfg().strVal : row.unitScale);
}

Vec3 ScreenPosToScenePos(Vec2 screenPos) {
  // The camera gives x and y, the scene's root gives z. Needs a current venue, since CurScene()
  // throws without one.
  return {SceneCam().KiruCam()->ScreenToWorld(screenPos), CurScene().KiruScene()->Position().z};
}

}  // namespace kiru::KiruInteractUtils
