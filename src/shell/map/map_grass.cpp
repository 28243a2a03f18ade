/*
 * Plays a short rustle on a tuft when the avatar touches it, then puts it back to rest.
 * EnterTriggerState starts the touched animation once, with one of two quiet sounds. When the
 * armature reports a finished animation, OnAnimStateHandler brings the idle one back, so SetUp
 * must have hooked it up before the first touch.
 */
#include "shell/map/map_grass.h"

#include <array>

#include "engine/anim/armature.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "framework/audio/audio_module.h"

namespace kiru {
namespace {

constexpr std::string_view GRASS_NODE_NAME = "anim";
constexpr std::string_view HD_ANIM_NAME = "hd";       // Idle.
constexpr std::string_view TRIGGER_ANIM_NAME = "dj";  // Touched.

constexpr SoundId kRustle1{11017};
constexpr SoundId kRustle2{11018};
constexpr std::array PassThroughGrassAudios{kRustle1, kRustle2};
constexpr float kRustleVolume = 0.2f;

}  // namespace

MapGrassView::MapGrassView(const Node& node)
    : MapUnitView(node), AnimGrass(node.Require<Armature>(GRASS_NODE_NAME)) {}

void MapGrassView::SetUp() { AnimGrass->OnComplete.Add(this, &MapGrassView::OnAnimStateHandler); }

int MapGrassView::Reorder(int baseOrder) {
  AnimGrass->SetSortingOrder(baseOrder);
  return baseOrder;
}

void MapGrassView::EnterTriggerState() {
  AnimGrass->Play(TRIGGER_ANIM_NAME, 1);
  if (const auto rustle = Audio().PlaySound(Random().Pick(PassThroughGrassAudios)))
    rustle->SetVolume(kRustleVolume);
}

void MapGrassView::OnAnimStateHandler(const std::string& animation) {
  // The name is checked so that a finish of the idle animation does not start it again.
  if (animation == TRIGGER_ANIM_NAME) AnimGrass->Play(HD_ANIM_NAME);
}

}  // namespace kiru
