#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace data {

// The limits every game keeps: a draw fits the store's 20-byte rows, a pool the screens' rooms.
inline constexpr int kLowestPool = 10;
inline constexpr int kHighestPool = 90;
inline constexpr int kMostDrawn = 20;
inline constexpr int kMostBonus = 2;
inline constexpr int kHighestBonusPool = 20;
// Weekdays as bits, bit 0 Sunday .. bit 6 Saturday (the calendar's WeekdayOfOffset).
inline constexpr std::uint8_t kEveryDay = 0x7f;

// Arrays indexed by number 1..pool for any game (entry 0 and those past the pool unused), so
// that counts keep living on the stack whatever the game.
template <typename T>
using ByNumber = std::array<T, kHighestPool + 1>;

// One lottery game: `drawn` distinct numbers of 1..`pool` a draw, with `bonus` extra numbers
// drawn from the same pool (bonus_pool 0) or from 1..bonus_pool, on the weekdays of `days`.
struct Game {
  std::string name;
  int pool = 0;
  int drawn = 0;
  int bonus = 0;
  int bonus_pool = 0;
  std::uint8_t days = kEveryDay;

  // A number's chance of being drawn in one draw, drawn/pool.
  double Share() const { return static_cast<double>(drawn) / pool; }
  // A given pair's chance of being drawn together in one draw.
  double PairShare() const {
    return (static_cast<double>(drawn) * (drawn - 1)) / (static_cast<double>(pool) * (pool - 1));
  }
  // A number's chance of being drawn beside a given number in a draw that holds that number:
  // drawn - 1 of the other pool - 1.
  double CompanionShare() const { return (drawn - 1.0) / (pool - 1.0); }
  int Pairs() const { return pool * (pool - 1) / 2; }
  // The highest bonus number: the pool's own, or that of the bonus numbers' own pool.
  int BonusHighest() const { return bonus_pool == 0 ? pool : bonus_pool; }
  bool BonusFromSamePool() const { return bonus > 0 && bonus_pool == 0; }
  bool DrawnEveryDay() const { return days == kEveryDay; }
  bool DrawnOnWeekday(int weekday) const { return (days >> weekday & 1) != 0; }
  bool IsBuiltIn() const;

  friend bool operator==(const Game&, const Game&) = default;
};

// The game the program was made for and whose history it ships: 20 of 70, every day.
const Game& BuiltInGame();

// Why the game cannot be played ("the pool is 1 to 90 ..."), naming the first fault; empty
// when it is sound. The name is not looked at: see GameNameProblem.
std::string GameProblem(const Game& game);
// Why `name` cannot name a game: a plain word of letters, digits, '-' and '_', 1 to 32
// characters, starting with a letter. Empty when it can.
std::string GameNameProblem(std::string_view name);

// "20 of 70, every day", "6 of 49 and 1 bonus number, Wednesday and Saturday", "5 of 50 and 2
// bonus numbers of 1..12, Tuesday and Friday".
std::string GameShapeText(const Game& game);

// "Wednesday and Saturday", "every day", "Monday, Wednesday and Friday".
std::string GameDaysText(std::uint8_t days);
// Reads "wed,sat" or "Wednesday Saturday" (three letters at least, any case, commas or blanks
// between) into weekday bits; false when a word names no weekday or none is named.
bool ParseGameDays(std::string_view text, std::uint8_t* days);

}  // namespace data
