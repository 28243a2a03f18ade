/*
 * Adds two animator triggers to a seat: one after a successful placement, the other after a
 * removal. The base class does the seating in both cases and runs first.
 */
#include "unregistered/hotel/kiru_holder_rocking_chair.h"

#include "engine/anim/animator.h"

namespace kiru {
namespace {

constexpr std::string_view IDLE_ANIM = "idle";
constexpr std::string_view SHAKE_ANIM = "shake";

}  // namespace

void KiruHolderRockingChair::Init() {
  // Before the default contents are placed, so that a default sitter rocks it too.
  amtRoot = TrsKiru()->Require<Animator>();
  amtRoot->SetTrigger(IDLE_ANIM);
  KiruHolderReplacedOnce::Init();
}

Ref<Node> KiruHolderRockingChair::SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId,
                                                    bool ifOrder) {
  const Ref<Node> root = KiruHolderReplacedOnce::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  // A null root means that the base class seated nobody, so the chair keeps its present animation.
  if (root) amtRoot->SetTrigger(SHAKE_ANIM);
  return root;
}

void KiruHolderRockingChair::RemovePlacerFromHolderHandle(KiruIndex placer) {
  KiruHolderReplacedOnce::RemovePlacerFromHolderHandle(placer);
  amtRoot->SetTrigger(IDLE_ANIM);
}

}  // namespace kiru
