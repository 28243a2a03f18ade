#include "props/clocks/kiru_clock.h"

#include "engine/core/clock.h"
#include "framework/audio/audio_module.h"
#include "framework/data/localization.h"
#include "props/clocks/spoken_time.h"

namespace kiru {
namespace {

Routine PlayTimeAudioRoutine(DateTime now) {
  const auto sentence = LanguageKey() == "cn" ? GetCurTimeAudioList_cn : GetCurTimeAudioList_en;
  const std::vector<SoundId> words = sentence(now.hour, now.minute);
  for (const SoundId word : words) {
    // The handle is empty once the word is over, or if it could not be played.
    const Ref<AudioClipBase> spoken = Audio().PlaySound(word);
    while (spoken) co_await NextFrame{};
  }
}

}  // namespace

void KiruClock_CB::OnClickHandle() {
  if (!speaking_) speaking_ = StartRoutine(*this, PlayTimeAudioRoutine(Time().LocalTime()));
}

}  // namespace kiru
