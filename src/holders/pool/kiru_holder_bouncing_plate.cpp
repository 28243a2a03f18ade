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
  dbPlate->OnComplete.Add(this, &KiruHolderBouncingPlate::OnAnimationEventHandler);
  AnimRoutine = StartRoutine(*this, CtrlRoutine());
}

std::optional<int> KiruHolderBouncingPlate::CanPlacerPutOnThisHolder(Placer& placer) {
  if (process != kAtRest) return std::nullopt;
  return KiruHolderDecorator::CanPlacerPutOnThisHolder(placer);
}

Ref<Node> KiruHolderBouncingPlate::SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId,
                                                     bool ifOrder) {
  const Ref<Node> root = KiruHolderDecorator::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  if (root && process == kAtRest) {
    curPlacer = placer;
    process = kPlaced;
  }
  return root;
}

// One step a frame, for the board's life. The throw's end moves it on from kThrowing.
Routine KiruHolderBouncingPlate::CtrlRoutine() {
  for (;; co_await NextFrame{}) {
    switch (process) {
      case kStartRest:
        dbPlate->Play(HD_ANIM_NAME);
        process = kAtRest;
        break;
      case kPlaced:
        dbPlate->Play(JUMP_ANIM_NAME, 1);
        jumpClip.PlayOnce(kThrow);
        process = kThrowing;
        break;
      case kThrowing:
        if (curPlacer) PutOnTip(*curPlacer);
        break;
      case kThrown:
        // The jumper may have been taken off since the throw ended.
        if (curPlacer) HandToPool();
        process = kStartRest;
        break;
      default:
        break;
    }
  }
}

// Without its jumper the board is free again at once, and stays as the throw left it.
void KiruHolderBouncingPlate::OnAnimationEventHandler(const std::string& animation) {
  if (animation == JUMP_ANIM_NAME && process == kThrowing) process = curPlacer ? kThrown : kAtRest;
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

// Unlike most, it does not pass the reset on to the unit's other behaviours.
void KiruHolderBouncingPlate::StateReset() {
  if (process != kPlaced && process != kThrowing) return;
  if (curPlacer) {
    curPlacer->TrsKiru()->SetPosition(target->Position());
    HandToPool();
  }
  jumpClip.Stop();
  process = kStartRest;
}

}  // namespace kiru
