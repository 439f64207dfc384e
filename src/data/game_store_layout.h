#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/game.h"

namespace data {

// The store file of a game other than the built-in one: four rows of 20 bytes naming the game,
// then the draws in the built-in game's layout (see draw_store.h), then the bonus numbers.
//  - row 0: bytes 0..1 zero, so that an older copy of the program, reading them as its
//    counters, refuses the file; bytes 2..9 the check value (store_check_value.h); bytes 10..13
//    the marker "GAME"; byte 14 the layout's version, 1; bytes 15..19 the pool, the count
//    drawn, the bonus count, the bonus pool and the weekday bits;
//  - rows 1..2: the game's name, padded with zeros;
//  - row 3: bytes 0..3 the length of the draws' part in bytes, bytes 4..7 the day the first draw
//    would have while there is none (signed), both least significant byte first; the rest zero;
//  - after the draws, each draw's bonus numbers (the game's bonus count of bytes a draw, in the
//    draws' order), the last row padded with zeros.
// A game with no draws has a draws' part of length 0.
inline constexpr int kGameHeaderRows = 4;

bool HasGameHeader(std::span<const std::uint8_t> image);

struct GameImageParts {
  Game game;
  int empty_first_day = 0;
  std::span<const std::uint8_t> draws;
  std::span<const std::uint8_t> bonus;  // the game's bonus count of bytes a draw
};

// Splits an image that HasGameHeader into its parts; nothing, with the reason in `problem`
// (which may be null), when the header or the lengths do not hold together.
std::optional<GameImageParts> ReadGameImage(std::span<const std::uint8_t> image,
                                            std::string* problem);

// The game's image around the draws' part and the bonus bytes (bonus count a draw).
std::vector<std::uint8_t> WriteGameImage(const Game& game, int empty_first_day,
                                         std::span<const std::uint8_t> draws,
                                         std::span<const std::uint8_t> bonus);

}  // namespace data
