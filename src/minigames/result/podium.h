#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/anim/armature.h"
#include "engine/anim/tween.h"

// What the two halves of the result page share. Places count from 1.
namespace kiru {

class Text;

inline constexpr int kSkinCount = 4;
inline constexpr int kPodiumPlaces = 3;
// How far below its place the podium waits, and how long it takes to rise.
inline constexpr float kPodiumDrop = 1000;
inline constexpr float kPodiumRiseSeconds = 1;

// The athletes, by skin.
using PodiumRoles = std::array<Ref<Armature>, kSkinCount>;

enum class RewardType { Medal = 1, Cup, Flower };

Slot GetTargetSlot(Armature& role, RewardType type);
// Medals and cups are of the place's metal.
void GiveReward(Armature& role, RewardType type, int place);
void HideRewards(const PodiumRoles& roles);
void CelebratePlace(Armature& role, int place);

// `others` when it holds any; else the first `count` skins other than the child's, in a random order.
std::vector<int> OthersOrLots(std::vector<int> others, int skin, int count);

// Counts up in a text, at 20 points a second.
Tween CountUp(Ref<Text> text, int from, int to);

}  // namespace kiru
