/*
 * Turns unit names and world coordinates into finger movements on the screen, and reads the
 * outcome back from the current venue. Enter() has to come first, since the lookups search the
 * current venue's dictionary. Carry() chains PickUp(), MoveTo(), Up() and a wait, and each of
 * these finds the unit by name again.
 */
#include "interact/toy_box_test.h"

#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "framework/data/data_manager.h"
#include "framework/events/game_event_dispatcher.h"
#include "framework/panels/gui_module.h"
#include "interact/behaviour_kinds.h"
#include "interact/draggers/kiru_dragger_decorator.h"
#include "interact/scene_camera.h"

namespace kiru {
namespace {

// Covered in two equal moves of 20 pixels by PickUp().
constexpr float kLiftPixels = 40;
constexpr int kAttic = 902;

}  // namespace

void ToyBoxTest::Enter(int sceneId) {
  Until("GameCore");
  Step();
  // The HUD starts the toy box, and brings a venue's own roles out of its drawer.
  if (!Interact().IfInitialized()) Gui().ShowPanel(UIPanelID::KiruInteract);
  Events().Dispatch<QTRGameEvent::KIRUSCENE_TO_BIGMAP>(false);
  Interact().ChangeToScene(sceneId);
  Step();
}

void ToyBoxTest::LeaveAndComeBack() {
  const int sceneId = CurScene().SceneId();
  Events().Dispatch<EGameEvent::RESET_CURRENT_SCENE_STATE>(Interact().CurScene());
  Enter(kAttic);
  Enter(sceneId);
  Wait(kSettleSeconds);
  if (const Ref<Node> later = FindActive("buttons/postpone")) Tap(later);
  Step();
}

Ref<IKiruUnit> ToyBoxTest::Unit(std::string_view name) const {
  // Names need not be unique: the first match in the dictionary's order wins.
  for (const auto& [index, unit] : CurScene().SceneUnitDict) {
    if (unit->KiruUnitCfg().unitName == name) return unit;
  }
  Fail("the venue has no unit '{}'", name);
}

// Looks for a unit that contains this one's index, so a thing held by a finger or still falling
// gives an empty name.
std::string ToyBoxTest::CarrierOf(std::string_view name) const {
  const KiruIndex carried = Unit(name)->UnitIndex();
  for (const auto& [index, unit] : CurScene().SceneUnitDict) {
    if (unit->ContainedUnits().Contains(carried)) return unit->KiruUnitCfg().unitName;
  }
  return {};
}

Vec2 ToyBoxTest::PointOf(std::string_view name, std::string_view path) const {
  const Ref<Node> node = Unit(name)->TrsKiru()->Require(path);
  const Ref<Collider> collider = node->Get<Collider>();
  return collider ? collider->WorldBounds().Center() : Vec2(node->Position());
}

Pixel ToyBoxTest::At(Vec2 world) const {
  return Pixel::FromScreen(SceneCam().KiruCam()->WorldToScreen(world));
}

void ToyBoxTest::LookAt(float x) {
  SceneCam().JumpTo(x);
  Step();
}

void ToyBoxTest::TapUnit(std::string_view name, std::string_view path) {
  Tap(Unit(name)->TrsKiru()->Require(path));
}

void ToyBoxTest::PickUp(int finger, std::string_view name) {
  const auto dragger = BehaviourOf<KiruDraggerDecorator>(name);
  // Aims at the drag collider, or at the unit's own node if it has no dragger. The pixel is fixed
  // before the touch, as the unit moves with the finger; a smaller y is higher up.
  const Pixel grip =
      Target(dragger ? Ref<Node>(dragger->DragCollider()->GetNode()) : Unit(name)->TrsKiru()).Aim();
  Down(finger, grip);
  Move(finger, Pixel{grip.x, grip.y - kLiftPixels / 2});
  Move(finger, Pixel{grip.x, grip.y - kLiftPixels});
}

void ToyBoxTest::MoveTo(int finger, std::string_view name, Vec2 to) {
  const Ref<IKiruUnit> unit = Unit(name);
  const Vec2 hang = unit->GetTargetBehaviourDecorator<KiruDraggerDecorator>()->DragOffset();
  // The lift and the scrolling at the edges both shift the drop point on the way, so aim again on arrival.
  for (const float seconds : {0.3f, 0.05f}) {
    // The unit may be destroyed while the finger glides, so it is checked before each aim. The
    // finger goes where the drop point will meet the target: for (0, 2), a hang of (0, 0.5) and a
    // drop point 1 below the unit, that is (0, 2.5).
    if (!unit) return;
    Glide(finger, At(to - hang - Vec2(unit->TrsDropRoot()->Position() - unit->TrsKiru()->Position())),
          seconds);
  }
}

void ToyBoxTest::Carry(std::string_view name, Vec2 to, float waitSeconds) {
  PickUp(0, name);
  MoveTo(0, name, to);
  Up(0);
  Wait(waitSeconds);
}

void ToyBoxTest::TakeBehaviourFrom(int unitId, EKiruBehaviourType category) {
  // Edits the loaded table itself, so units that already exist keep their behaviours.
  std::vector<int>& behaviours = Tables().p_kiruUnit.Dict.At(unitId).behaviourID;
  const auto removed = std::erase_if(
      behaviours, [category](int behaviour) { return BehaviourCategoryOf(behaviour) == category; });
  ASSERT_GT(removed, 0u) << "unit " << unitId << " had no such behaviour to take";
}

}  // namespace kiru
