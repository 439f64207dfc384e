/*
 * Checks a game's numbers and its name, puts its shape and weekdays into words, and turns typed
 * weekday names into bits. The two checks are independent: neither calls the other, and an empty
 * string from either means it found no fault. Weekdays travel as one byte, which ParseGameDays
 * builds and GameDaysText turns back into words. No function here changes a Game it is given.
 */
#include "data/game.h"

#include <cctype>
#include <vector>

#include "data/calendar.h"
#include "data/quoted_text.h"

namespace data {

// The name counts too: a 20 of 70 game drawn every day under another name is not the built-in one.
bool Game::IsBuiltIn() const { return *this == BuiltInGame(); }

const Game& BuiltInGame() {
  static const Game game{"daily", 70, 20, 0, 0, kEveryDay};
  return game;
}

std::string GameProblem(const Game& game) {
  const auto number = [](int n) { return std::to_string(n); };
  if (game.pool < kLowestPool || game.pool > kHighestPool) {
    return "the pool is " + number(kLowestPool) + " to " + number(kHighestPool) + " numbers, not " +
           number(game.pool);
  }
  // The pool is known to be in range by now. For a pool of 10 the last test decides: 9 numbers
  // pass, 10 do not.
  if (game.drawn < 1 || game.drawn > kMostDrawn || game.drawn >= game.pool) {
    return "a draw is 1 to " + number(kMostDrawn) + " numbers, fewer than the pool's " +
           number(game.pool) + ", not " + number(game.drawn);
  }
  if (game.bonus < 0 || game.bonus > kMostBonus) {
    return "a draw has 0 to " + number(kMostBonus) + " bonus numbers, not " + number(game.bonus);
  }
  // A separate bonus pool must exceed the bonus count, so 2 bonus numbers need a pool of 3 to 20.
  if (game.bonus_pool != 0 && (game.bonus == 0 || game.bonus_pool < game.bonus + 1 ||
                               game.bonus_pool > kHighestBonusPool)) {
    if (game.bonus == 0) return "a bonus pool needs bonus numbers (--bonus)";
    return "the bonus pool is " + number(game.bonus + 1) + " to " + number(kHighestBonusPool) +
           " numbers, not " + number(game.bonus_pool);
  }
  // From a pool of 10, 9 numbers pass the test above, but 1 bonus number makes 10 and is refused:
  // at least one number must stay undrawn.
  if (game.BonusFromSamePool() && game.drawn + game.bonus >= game.pool) {
    return "the " + number(game.drawn) + " numbers and " + number(game.bonus) +
           " bonus numbers leave too few of the pool's " + number(game.pool);
  }
  if ((game.days & kEveryDay) == 0 || (game.days & ~kEveryDay) != 0) {
    return "a game is drawn on one weekday at least";
  }
  return {};
}

std::string GameNameProblem(std::string_view name) {
  constexpr std::size_t kLongestName = 32;
  const std::string shown = Quoted(name);
  if (name.empty()) return "a game needs a name";
  if (name.size() > kLongestName) {
    return "the game name " + shown + " is longer than " + std::to_string(kLongestName) +
           " characters";
  }
  // The empty name must be turned away first, since front() needs a character.
  if (std::isalpha(static_cast<unsigned char>(name.front())) == 0) {
    return "the game name " + shown + " does not start with a letter";
  }
  for (const char c : name) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '-' && c != '_') {
      return "the game name " + shown + " is not a plain word (letters, digits, - and _)";
    }
  }
  return {};
}

std::string GameShapeText(const Game& game) {
  std::string text = std::to_string(game.drawn) + " of " + std::to_string(game.pool);
  if (game.bonus > 0) {
    text += " and " + std::to_string(game.bonus) +
            (game.bonus == 1 ? " bonus number" : " bonus numbers");
    if (!game.BonusFromSamePool()) text += " of 1.." + std::to_string(game.bonus_pool);
  }
  return text + ", " + GameDaysText(game.days);
}

std::string GameDaysText(std::uint8_t days) {
  if (days == kEveryDay) return "every day";
  std::vector<std::string_view> names;
  for (int weekday = 0; weekday < 7; ++weekday) {
    if ((days >> weekday & 1) != 0) names.push_back(kWeekdayNames[weekday]);
  }
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

bool ParseGameDays(std::string_view text, std::uint8_t* days) {
  std::uint8_t bits = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    const auto is_gap = [](char c) { return c == ',' || c == ' ' || c == '\t'; };
    if (is_gap(text[at])) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < text.size() && !is_gap(text[end])) ++end;
    std::string word(text.substr(at, end - at));
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    int found = -1;
    for (int weekday = 0; weekday < 7 && word.size() >= 3; ++weekday) {
      std::string name(kWeekdayNames[weekday]);
      for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      // The word has to be a prefix of the weekday's name, so a word longer than the name cannot
      // match.
      if (name.compare(0, word.size(), word) == 0) found = weekday;
    }
    if (found < 0) return false;
    // "wed,sat" gives 8, then 8 + 64 = 72. Naming a day twice sets the same bit again.
    bits = static_cast<std::uint8_t>(bits | 1 << found);
    at = end;
  }
  // Text of nothing but gaps ends here. The caller's byte is written only on success.
  if (bits == 0) return false;
  *days = bits;
  return true;
}

}  // namespace data
