/*
 * Shakes a tree when the avatar walks into it and now and then drops a gift. EnterTriggerState
 * rolls for the gift and picks the animation and sound, and OnAnimStateHandler ends the shake,
 * hands out the gift and returns the tree to idle. The falling gift is a flag shared by all trees,
 * which the doors also consult, while ifTriggerAnim guards the single tree.
 */
#include "shell/map/map_plant.h"

#include <array>

#include "engine/anim/armature.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "framework/app/game_config.h"
#include "framework/audio/audio_module.h"
#include "framework/events/game_event_dispatcher.h"
#include "shell/map/bigmap_manager.h"

namespace kiru {
namespace {

constexpr std::string_view TREE_NODE_NAME = "shu1";  // Shu: tree.
constexpr std::string_view HD_ANIM_NAME = "hd";      // Idle.
constexpr std::string_view TRIGGER_NO_GIFT_NAME = "dj1";
constexpr std::string_view TRIGGER_WITH_GIFT_NAME = "dj2";

constexpr SoundId TRIGGER_GIFT_AUDIO_ID{11021};
constexpr SoundId kShake1{11019};
constexpr SoundId kShake2{11020};
constexpr std::array PasstroughPlantIds{kShake1, kShake2};
constexpr float kShakeVolume = 0.5f;

struct AllTrees {
  bool ifGiftDropping = false;
};

constexpr int kNoGift = 0;  // The outcome whose weight a roll must beat.

// An outcome missing from the table weighs 0.
int WeightOf(int outcome) {
  const auto found = std::ranges::find(GameConfig::CollideTreeRateDict, outcome,
                                       [](const auto& entry) { return entry.key; });
  return found == GameConfig::CollideTreeRateDict.end() ? 0 : found->value;
}

}  // namespace

MapPlantView::MapPlantView(const Node& node)
    : MapUnitView(node), AnimTree(node.Require<Armature>(TREE_NODE_NAME)) {}

void MapPlantView::SetUp() { AnimTree->OnComplete.Add(this, &MapPlantView::OnAnimStateHandler); }

bool MapPlantView::IfGiftDropping() { return Global<AllTrees>().ifGiftDropping; }

int MapPlantView::RandomMaxVal() {
  // Zero means not yet summed, so the table is added up once for each tree. With weights of 70 for
  // no gift and 30 for a gift this gives 101.
  if (randomMaxVal == 0) {
    for (const auto& [outcome, weight] : GameConfig::CollideTreeRateDict) randomMaxVal += weight;
    randomMaxVal += 1;
  }
  return randomMaxVal;
}

bool MapPlantView::RollGift() {
  if (IfGiftDropping() || BigmapManager::Instance().IsBusy()) return false;
  // With those weights the roll runs from 1 to 100. Rolls up to 70 give nothing and 71 to 100 give
  // a gift, which is 30 in 100.
  return WeightOf(kNoGift) < Random().Range(1, RandomMaxVal());
}

int MapPlantView::Reorder(int baseOrder) {
  AnimTree->SetSortingOrder(baseOrder);
  return baseOrder;
}

void MapPlantView::EnterTriggerState() {
  if (ifTriggerAnim) return;
  ifTriggerAnim = true;

  if (RollGift()) {
    // Stays set until this animation finishes, and keeps DoorsAreOpen false for that time.
    Global<AllTrees>().ifGiftDropping = true;
    AnimTree->Play(TRIGGER_WITH_GIFT_NAME, 1);
    Audio().PlaySound(TRIGGER_GIFT_AUDIO_ID);
    return;
  }
  AnimTree->Play(TRIGGER_NO_GIFT_NAME, 1);
  if (const auto shake = Audio().PlaySound(Random().Pick(PasstroughPlantIds))) shake->SetVolume(kShakeVolume);
}

void MapPlantView::OnAnimStateHandler(const std::string& animation) {
  // Without this, each finish of the idle animation would start it again.
  if (animation == HD_ANIM_NAME) return;
  if (animation == TRIGGER_WITH_GIFT_NAME) {
    // Cleared before the dispatch, so that whoever handles the gift no longer sees one falling.
    Global<AllTrees>().ifGiftDropping = false;
    Events().Dispatch<BXGGameEvent::MAP_GET_GIFT_PROCESS>();
  }
  AnimTree->Play(HD_ANIM_NAME);
  ifTriggerAnim = false;
}

}  // namespace kiru
