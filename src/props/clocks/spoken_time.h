#pragma once

#include <vector>

#include "framework/audio/sound_id.h"

namespace kiru {

// The words that tell a time of day, in the order of speaking. The hour runs from 0 to 23.
std::vector<SoundId> GetCurTimeAudioList_cn(int hour, int minute);
std::vector<SoundId> GetCurTimeAudioList_en(int hour, int minute);

}  // namespace kiru
