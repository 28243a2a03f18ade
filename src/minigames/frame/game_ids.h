/*
 * Gives each mini-game a fixed number from 1 to 12; medal counts are stored at id - 1, so
 * renumbering would hand one game's medals to another.
 */
#pragma once

// The ids of the miniGame rows.
namespace kiru::MiniGameId {

inline constexpr int kGymnastics = 1;
inline constexpr int kPingPong = 2;
inline constexpr int kBadminton = 3;
inline constexpr int kHorseRace = 4;
inline constexpr int kArchery = 5;
inline constexpr int kSwimming = 6;
inline constexpr int kBaseball = 7;
inline constexpr int kRunning = 8;
inline constexpr int kVolleyball = 9;
inline constexpr int kTennis = 10;
inline constexpr int kBasketball = 11;
inline constexpr int kFootball = 12;

}  // namespace kiru::MiniGameId
