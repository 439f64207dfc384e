/*
 * Wraps a game's draws and bonus bytes in an 80-byte header and takes such an image apart again.
 * HasGameHeader tells the layout by its marker; ReadGameImage does not look at the marker itself,
 * so that test comes first. Reading checks size, version, name, game and draws' length in that
 * order, and each failure goes through Fail. What the draws and bonus bytes hold is left to the
 * caller.
 */
#include "data/game_store_layout.h"

#include <algorithm>
#include <array>

#include "data/grouped_number.h"

namespace data {

namespace {

constexpr std::size_t kRowBytes = 20;
constexpr std::size_t kMarkerAt = 10;
constexpr std::array<std::uint8_t, 4> kMarker = {'G', 'A', 'M', 'E'};
constexpr std::uint8_t kVersion = 1;
constexpr std::size_t kVersionAt = 14;
constexpr std::size_t kNameAt = kRowBytes;
constexpr std::size_t kNameBytes = 2 * kRowBytes;
constexpr std::size_t kLengthAt = 3 * kRowBytes;
constexpr std::size_t kEmptyDayAt = kLengthAt + 4;
constexpr std::size_t kHeaderBytes = kGameHeaderRows * kRowBytes;

// Least significant byte first whatever the machine's own order: bytes 44, 1, 0, 0 read as 44 +
// 256 = 300. The caller makes sure that four bytes follow `at`.
std::uint32_t ReadValue(std::span<const std::uint8_t> bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
  return value;
}

void WriteValue(std::uint32_t value, std::vector<std::uint8_t>& bytes, std::size_t at) {
  for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Rounds up: 0 bytes take 0 rows, 20 take 1 and 21 take 2.
std::size_t WholeRows(std::size_t bytes) { return (bytes + kRowBytes - 1) / kRowBytes; }

bool Fail(std::string* problem, std::string message) {
  if (problem != nullptr) *problem = std::move(message);
  return false;
}

}  // namespace

bool HasGameHeader(std::span<const std::uint8_t> image) {
  return image.size() >= kRowBytes && image[0] == 0 && image[1] == 0 &&
         std::equal(kMarker.begin(), kMarker.end(), image.begin() + kMarkerAt);
}

std::optional<GameImageParts> ReadGameImage(std::span<const std::uint8_t> image,
                                            std::string* problem) {
  // HasGameHeader asks for one row only, so the full four are checked here before any later header
  // byte is read.
  if (image.size() < kHeaderBytes || image.size() % kRowBytes != 0) {
    Fail(problem, "its size, " + GroupedNumber(static_cast<long long>(image.size())) +
                      " bytes, is not the whole rows of a game's store");
    return std::nullopt;
  }
  // Comes before the game's fields, whose places are known for this version only.
  if (image[kVersionAt] != kVersion) {
    Fail(problem, "it is a game's store of a later layout (" + std::to_string(image[kVersionAt]) +
                      "), which this copy of the program does not read");
    return std::nullopt;
  }
  GameImageParts parts;
  Game& game = parts.game;
  game.pool = image[15];
  game.drawn = image[16];
  game.bonus = image[17];
  game.bonus_pool = image[18];
  game.days = image[19];
  const auto name = image.subspan(kNameAt, kNameBytes);
  // A name field without a zero byte gives all 40 characters, which GameNameProblem then refuses
  // as longer than 32.
  game.name.assign(name.begin(), std::find(name.begin(), name.end(), std::uint8_t{0}));
  if (std::string why = GameNameProblem(game.name); !why.empty()) {
    Fail(problem, "its header names no game: " + why);
    return std::nullopt;
  }
  if (std::string why = GameProblem(game); !why.empty()) {
    Fail(problem, "its game " + game.name + " cannot be played: " + why);
    return std::nullopt;
  }
  const std::uint32_t draws_bytes = ReadValue(image, kLengthAt);
  // Passing through the signed 32-bit type brings back days before the calendar's day 0: -1 is
  // stored as four bytes of 255.
  parts.empty_first_day =
      static_cast<int>(static_cast<std::int32_t>(ReadValue(image, kEmptyDayAt)));
  const std::size_t rest = image.size() - kHeaderBytes;
  // Keeps both subspans below inside the image.
  if (draws_bytes % kRowBytes != 0 || draws_bytes > rest) {
    Fail(problem, "its header gives the draws " + GroupedNumber(draws_bytes) +
                      " bytes, which the file does not hold as whole rows");
    return std::nullopt;
  }
  // Both parts are views into `image`, not copies, so they are valid only as long as its bytes
  // are. The bonus part still includes the zeros that pad its last row.
  parts.draws = image.subspan(kHeaderBytes, draws_bytes);
  parts.bonus = image.subspan(kHeaderBytes + draws_bytes);
  return parts;
}

// The draws must be whole rows, or ReadGameImage will refuse the result. Bytes 2 to 9 of row 0 are
// left zero here.
std::vector<std::uint8_t> WriteGameImage(const Game& game, int empty_first_day,
                                         std::span<const std::uint8_t> draws,
                                         std::span<const std::uint8_t> bonus) {
  std::vector<std::uint8_t> image(kHeaderBytes, 0);
  std::copy(kMarker.begin(), kMarker.end(), image.begin() + kMarkerAt);
  image[kVersionAt] = kVersion;
  image[15] = static_cast<std::uint8_t>(game.pool);
  image[16] = static_cast<std::uint8_t>(game.drawn);
  image[17] = static_cast<std::uint8_t>(game.bonus);
  image[18] = static_cast<std::uint8_t>(game.bonus_pool);
  image[19] = game.days;
  std::copy_n(game.name.begin(), std::min(game.name.size(), kNameBytes), image.begin() + kNameAt);
  WriteValue(static_cast<std::uint32_t>(draws.size()), image, kLengthAt);
  WriteValue(static_cast<std::uint32_t>(empty_first_day), image, kEmptyDayAt);
  image.insert(image.end(), draws.begin(), draws.end());
  image.insert(image.end(), bonus.begin(), bonus.end());
  // Pads the bonus bytes alone: 60 bytes of draws and 5 of bonus numbers make 80 + 60 + 20 = 160.
  image.resize(kHeaderBytes + draws.size() + WholeRows(bonus.size()) * kRowBytes, 0);
  return image;
}

}  // namespace data
