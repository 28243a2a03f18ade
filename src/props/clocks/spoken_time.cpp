/*
 * Builds the list of sounds that speak a time of day, in Chinese or English. Number words have
 * consecutive ids, so a word is found by counting on from a base.
 */
#include "props/clocks/spoken_time.h"

namespace kiru {
namespace {

using Words = std::vector<SoundId>;

constexpr int kNoon = 12;

constexpr SoundId kOh{10001};      // One to twenty follow it,
constexpr SoundId kTwenty{10021};  // and then thirty, forty and fifty.
constexpr SoundId kBeforeNoon{10025};
constexpr SoundId kAfterNoon{10026};
constexpr SoundId kItIs{10027};

constexpr SoundId kChineseOne{10028};  // Two to nine follow it.
constexpr SoundId kChineseTen{10037};
constexpr SoundId kChineseHour{10038};
constexpr SoundId kChineseMinutes{10039};
constexpr SoundId kChineseOpening{10040};

SoundId After(SoundId word, int steps) { return SoundId(word.value + steps); }

// Both say 1 to 59.
void SayEnglishNumber(int number, Words& words) {
  if (number < 20) return words.push_back(After(kOh, number));
  // 45 gives kTwenty + 2 and kOh + 5; 40 gives the first alone.
  words.push_back(After(kTwenty, number / 10 - 2));
  if (number % 10 > 0) words.push_back(After(kOh, number % 10));
}

void SayChineseNumber(int number, Words& words) {
  // 12 is ten, two; 30 is three, ten; 45 is four, ten, five.
  if (number >= 20) words.push_back(After(kChineseOne, number / 10 - 1));
  if (number >= 10) words.push_back(kChineseTen);
  if (number % 10 > 0) words.push_back(After(kChineseOne, number % 10 - 1));
}

}  // namespace

Words GetCurTimeAudioList_cn(int hour, int minute) {
  Words words{kChineseOpening};
  // Midnight is said as twelve, for a number of 0 would add no word.
  SayChineseNumber(hour == 0 ? kNoon : hour, words);
  words.push_back(kChineseHour);
  if (minute > 0) {
    SayChineseNumber(minute, words);
    words.push_back(kChineseMinutes);
  }
  return words;
}

Words GetCurTimeAudioList_en(int hour, int minute) {
  Words words{kItIs};
  // Hours 0 and 12 both become twelve, and 15 becomes three; the last word tells the halves of the
  // day apart.
  SayEnglishNumber(hour % kNoon == 0 ? kNoon : hour % kNoon, words);
  if (minute > 0) {
    // 9:05 is said with an "oh" before the five.
    if (minute < 10) words.push_back(kOh);
    SayEnglishNumber(minute, words);
  }
  words.push_back(hour < kNoon ? kBeforeNoon : kAfterNoon);
  return words;
}

}  // namespace kiru
