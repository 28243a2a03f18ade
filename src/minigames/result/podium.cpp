/*
 * Dresses the athletes on the podium: a reward is a display index on one of three bone slots, and
 * giving or hiding one just changes that index. The rest draws rivals when the caller has none and
 * runs a score up in a text. Nothing is remembered here; the state lives in the armatures and the
 * text passed in.
 */
#include "minigames/result/podium.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/random.h"
#include "engine/ui/text.h"

namespace kiru {
namespace {

constexpr float kPointsPerSecond = 20;
// A count of more points than a game awards goes faster.
constexpr float kLongestCountSeconds = 5;
constexpr std::string_view MEDAL_BONE_NAME = "jiangpai";
constexpr std::string_view CUP_BONE_NAME = "jiangbei";
constexpr std::string_view FLOWER_BONE_NAME = "hua";
// Gold, silver and bronze.
constexpr std::array<std::string_view, kPodiumPlaces> medalName{"jin_hd", "yin_hd", "tong_hd"};

}  // namespace

Slot GetTargetSlot(Armature& role, RewardType type) {
  switch (type) {
    case RewardType::Medal:
      return role.FindSlot(MEDAL_BONE_NAME);
    case RewardType::Cup:
      return role.FindSlot(CUP_BONE_NAME);
    case RewardType::Flower:
      return role.FindSlot(FLOWER_BONE_NAME);
  }
  return {};
}

void GiveReward(Armature& role, RewardType type, int place) {
  // Place 1 shows index 0 and place 3 index 2; a flower looks the same for each place.
  GetTargetSlot(role, type).SetDisplayIndex(type == RewardType::Flower ? 0 : place - 1);
}

void HideRewards(const PodiumRoles& roles) {
  for (const Ref<Armature>& role : roles) {
    for (const RewardType type : {RewardType::Medal, RewardType::Cup, RewardType::Flower}) {
      GetTargetSlot(*role, type).SetDisplayIndex(Slot::kHidden);
    }
  }
}

// The place must be 1 to 3, or at() throws.
void CelebratePlace(Armature& role, int place) { role.Play(medalName.at(place - 1), Armature::kEndless); }

std::vector<int> OthersOrLots(std::vector<int> others, int skin, int count) {
  if (!others.empty()) return others;
  // With skin 1 and a count of 3 this takes 0, 2 and 3. The size plus 1 lets a newcomer also land
  // behind the last one.
  for (int other = 0; std::ssize(others) < count; ++other) {
    if (other != skin)
      others.insert(others.begin() + Random().Range(0, static_cast<int>(others.size()) + 1), other);
  }
  return others;
}

Tween CountUp(Ref<Text> text, int from, int to) {
  // Widened to 64 bits first, so that far-apart scores cannot overflow. A span of 60 takes 3
  // seconds; from 100 on it stays at 5.
  const int64_t span = std::abs(int64_t{to} - from);
  return TweenCount(text, from, to,
                    std::min(static_cast<float>(span) / kPointsPerSecond, kLongestCountSeconds),
                    [text](int value) { text->SetText(std::to_string(value)); });
}

}  // namespace kiru
