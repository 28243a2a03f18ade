/*
 * Converts between the profile in play and the record in its save file. CreateLocalInfo wraps the
 * profile in a root with a single record, and LoadData reads the first record back. Persist names
 * the fields for both directions.
 */
#include "framework/save/player_save_data.h"

#include <ctime>
#include <iomanip>
#include <sstream>

#include <fmt/core.h>

namespace kiru {
namespace {

// Both spell GameConfig::DATETIME_FORMAT.
std::string FormatTime(const DateTime& t) {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute,
                     t.second);
}

std::optional<DateTime> ParseTime(const std::string& text) {
  std::tm t{};
  std::istringstream stream(text);
  // The day starts at 0, which no real date has, so a day still at 0 counts as unreadable.
  if (!(stream >> std::get_time(&t, "%Y-%m-%d %H:%M:%S")) || t.tm_mday == 0) return std::nullopt;
  // std::tm counts years from 1900 and months from 0: tm_year 100 and tm_mon 2 become year 2000,
  // month 3.
  return DateTime{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

}  // namespace

void PlayerSaveData::Persist(SaveFields& fields) {
  fields("SaveTime", SaveTime);
  fields("dayTime", dayTime);
  fields("FileVersion", FileVersion);
  fields("enterGameTimes", enterGameTimes);
  fields("ifFirstEnterScene", ifFirstEnterScene);
  // The same range to which PlayerManager clamps a new score.
  fields("GameBest", GameBest, {0, PlayerData::kMostScore});
}

PlayerLocalData PlayerLocalData::CreateLocalInfo(const PlayerData& data) {
  PlayerLocalData root;
  // The time is that of this save, not the SaveProfileTime that was loaded.
  root.Datas.push_back({.SaveTime = FormatTime(Time().LocalTime()),
                        .dayTime = data.dayTime,
                        .FileVersion = PlayerData::SAVE_PROFILE_VERSION,
                        .enterGameTimes = data.enterGameTimes,
                        .ifFirstEnterScene = data.ifFirstEnterScene,
                        .GameBest = data.GameBest});
  return root;
}

std::optional<PlayerData> PlayerLocalData::LoadData() const {
  // A record equal to a default one tells nothing of a player, so it counts as no profile.
  if (Datas.empty() || Datas.front() == PlayerSaveData()) return std::nullopt;
  const PlayerSaveData& record = Datas.front();
  // An unreadable time leaves only SaveProfileTime empty; the rest of the profile is kept.
  return PlayerData{.SaveProfileTime = ParseTime(record.SaveTime),
                    .dayTime = record.dayTime,
                    .enterGameTimes = record.enterGameTimes,
                    .ifFirstEnterScene = record.ifFirstEnterScene,
                    .GameBest = record.GameBest};
}

}  // namespace kiru
