#include "holders/pool/kiru_holder_bouncing_plate.h"

#include <utility>

#include "interact/placers/kiru_placer_decorator_base.h"

namespace kiru {
namespace {
constexpr std::string_view HD_ANIM_NAME = "hd";      // At rest.
constexpr std::string_view JUMP_ANIM_NAME = "dj";    // The throw.
constexpr std::string_view TOAO_BONE_NAME = "toao";  // Where the jumper's feet are.
constexpr SoundId kThrow{37004};
}  // namespace

void KiruHolderBouncingPlate::Init() {
  KiruHolderDecorator::Init();
  dbPlate = TrsKiru()->GetInChildren<Armature>(Include::Inactive);
  boneData = dbPlate->FindBone(TOAO_BONE_NAME);
  target = TrsKiru()->Require("target");
  dbPlate->Play(HD_ANIM_NAME);
}

std::optional<int> KiruHolderBouncingPlate::CanPlacerPutOnThisHolder(Placer& placer) {
  if (AnimRoutine) return std::nullopt;
  return KiruHolderDecorator::CanPlacerPutOnThisHolder(placer);
}

Ref<Node> KiruHolderBouncingPlate::SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId,
                                                     bool ifOrder) {
  const Ref<Node> root = KiruHolderDecorator::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  if (root && !AnimRoutine) {
    curPlacer = placer;
    AnimRoutine = StartRoutine(*this, ThrowRoutine());
  }
  return root;
}

Routine KiruHolderBouncingPlate::ThrowRoutine() {
  co_await NextFrame{};
  dbPlate->Play(JUMP_ANIM_NAME, 1);
  jumpClip.PlayOnce(kThrow);
  while (dbPlate->IsPlaying()) {
    co_await NextFrame{};
    if (curPlacer) PutOnTip(*curPlacer);
  }
  if (!curPlacer) co_return;
  HandToPool();
  dbPlate->Play(HD_ANIM_NAME);
}

void KiruHolderBouncingPlate::PutOnTip(Placer& placer) {
  const Ref<Node> node = placer.TrsKiru();
  node->SetXY(Vec2(boneData.WorldPosition()) - placer.Outermost()->DropNodeOffset());
  node->SetLocalPosition({Vec2(node->LocalPosition()), 0});
}

void KiruHolderBouncingPlate::HandToPool() {
  const KiruIndex jumper = std::exchange(curPlacer, {})->UnitIndex();
  Events().Dispatch<QTRGameEvent::PLACE_PLACER_AT_POOL>({HolderBehaviourCfg.relatedIntVal, jumper});
}

void KiruHolderBouncingPlate::OnPlacerLeft(KiruIndex placer) {
  if (curPlacer && curPlacer->UnitIndex() == placer) curPlacer = {};
}

void KiruHolderBouncingPlate::StateReset() {
  if (!AnimRoutine) return;
  AnimRoutine.Stop();
  if (curPlacer) {
    curPlacer->TrsKiru()->SetPosition(target->Position());
    HandToPool();
  }
  jumpClip.Stop();
  dbPlate->Play(HD_ANIM_NAME);
}

}  // namespace kiru
