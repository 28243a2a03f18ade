/*
 * Calls the two sentence builders directly, without a room or a clock, and compares the word ids
 * they return.
 */
#include "props/clocks/spoken_time.h"

#include <gmock/gmock.h>

namespace kiru {
namespace {

TEST(SpokenTimeTest, SentencesInBothLanguages) {
  constexpr auto cn = GetCurTimeAudioList_cn, en = GetCurTimeAudioList_en;
  const struct {
    decltype(cn) sentence;
    int hour, minute;
    // Hour 0 is spoken as 12: 10037, 10029 in the cn list and 10013 in the en list. For en, 9:05
    // puts 10001 before 10006, and 14 becomes 2, which is 10003.
    std::vector<int> words;
  } cases[] = {
      {cn, 21, 35, {10040, 10029, 10037, 10028, 10038, 10030, 10037, 10032, 10039}},
      {cn, 10, 20, {10040, 10037, 10038, 10029, 10037, 10039}},
      {cn, 7, 0, {10040, 10034, 10038}},
      {cn, 0, 0, {10040, 10037, 10029, 10038}},
      {en, 9, 5, {10027, 10010, 10001, 10006, 10025}},
      {en, 14, 37, {10027, 10003, 10022, 10008, 10026}},
      {en, 18, 15, {10027, 10007, 10016, 10026}},
      {en, 0, 20, {10027, 10013, 10021, 10025}},
      {en, 12, 50, {10027, 10013, 10024, 10026}},
  };
  for (const auto& [sentence, hour, minute, words] : cases) {
    std::vector<int> spoken;
    for (const SoundId word : sentence(hour, minute)) spoken.push_back(word.value);
    EXPECT_EQ(spoken, words) << hour << ':' << minute;
  }
}

}  // namespace
}  // namespace kiru
