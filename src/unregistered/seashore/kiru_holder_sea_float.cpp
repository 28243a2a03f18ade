/*
 * Both holders keep one endless tween per floating unit, keyed by unit index, and IsFloating
 * reports whether an entry exists. The sea float starts a tween after a drop, the sky holder after
 * a placing. When a unit leaves or the holder is disposed, the tween is killed and its entry
 * removed together.
 */
#include "unregistered/seashore/kiru_holder_sea_float.h"

#include "engine/core/random.h"
#include "framework/audio/audio_module.h"
#include "interact/placers/kiru_placer_decorator_base.h"
#include "interact/scene_effects.h"
#include "unregistered/seashore/float_motion.h"

namespace kiru {
namespace {

constexpr SoundId kSplash{37002};
// A unit that comes home is moved there over this time before it floats again.
constexpr float kRollbackMoveSeconds = 0.5f;

}  // namespace

// --- The sea float

void KiruHolderSeaFloat::DropOverHandle(Placer& placer) {
  KiruHolderAreaDropper::DropOverHandle(placer);
  Effects().PlayWaterSplashAtPos(placer.TrsDropRoot()->Position());
  Audio().PlaySound(kSplash);
  // Any earlier tween is killed before the position is read, since two at once would both move the
  // node.
  StopFloat(placer.UnitIndex());
  TweenerDict[placer.UnitIndex()] = FloatMotion::Start(placer.TrsKiru(), placer.TrsKiru()->LocalPosition());
}

// Picked up, handed on or disposed alike.
void KiruHolderSeaFloat::OnPlacerLeft(KiruIndex placer) {
  StopFloat(placer);
  KiruHolderAreaDropper::OnPlacerLeft(placer);
}

void KiruHolderSeaFloat::StopFloat(KiruIndex placer) {
  TweenerDict.ValueOr(placer).Kill();
  TweenerDict.Remove(placer);
}

void KiruHolderSeaFloat::Dispose() {
  for (const auto& [placer, tween] : TweenerDict) tween.Kill();
  TweenerDict.Clear();
  KiruHolderAreaDropper::Dispose();
}

// --- The sky holder

Ref<Node> KiruHolderSkyFloating::SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId,
                                                   bool ifOrder) {
  const Ref<Node> root = KiruHolderDecorator::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  // While defaults are being placed, PlaceDefaultContent starts the float with its own pause, so
  // nothing starts here; a null root starts nothing either.
  if (root && !placingDefaults_) StartFloat(placer, placer.TrsKiru()->LocalPosition(), 0, 0);
  return root;
}

void KiruHolderSkyFloating::InitDefaultHoldedPlacers() {
  placingDefaults_ = true;
  KiruHolderDecorator::InitDefaultHoldedPlacers();
  placingDefaults_ = false;
}

// Also a rollback's, which then moves the unit home: it floats once it is there.
void KiruHolderSkyFloating::PlaceDefaultContent(Placer& placer, const DefaultContent& content) {
  // In a rollback the flag is false on entry, is raised for the base call and falls back to false.
  // Within InitDefaultHoldedPlacers it is true on entry and stays true for the next unit.
  const bool rollback = !placingDefaults_;
  placingDefaults_ = true;
  KiruHolderDecorator::PlaceDefaultContent(placer, content);
  placingDefaults_ = !rollback;
  // Floats around the content's own position, as a unit rolling back may still be on its way
  // there. The pause is drawn from 0 to 1.5 seconds, and a rollback waits 0.5 seconds for the
  // move.
  StartFloat(placer, content.position, Random().Range(FloatDelayRange.x, FloatDelayRange.y),
             rollback ? kRollbackMoveSeconds : 0);
}

void KiruHolderSkyFloating::StartFloat(Placer& placer, Vec3 from, float pause, float delay) {
  StopFloat(placer.UnitIndex());
  TweenerDict[placer.UnitIndex()] = FloatMotion::Start(placer.TrsKiru(), from, pause, delay);
}

void KiruHolderSkyFloating::OnPlacerLeft(KiruIndex placer) {
  StopFloat(placer);
  KiruHolderDecorator::OnPlacerLeft(placer);
}

void KiruHolderSkyFloating::StopFloat(KiruIndex placer) {
  TweenerDict.ValueOr(placer).Kill();
  TweenerDict.Remove(placer);
}

void KiruHolderSkyFloating::StateReset() {
  KiruHolderDecorator::StateReset();
  for (const auto& [placer, tween] : TweenerDict) tween.Kill();
  TweenerDict.Clear();
}

void KiruHolderSkyFloating::Dispose() {
  for (const auto& [placer, tween] : TweenerDict) tween.Kill();
  TweenerDict.Clear();
  KiruHolderDecorator::Dispose();
}

}  // namespace kiru
