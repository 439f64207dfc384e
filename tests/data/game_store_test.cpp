/*
 * Checks that a store of a game other than the built-in one survives the trip to bytes and back,
 * with its bonus numbers still lined up with its draws. The tests start from LottoStore, which
 * fills an empty 6-of-49 store through AddDrawOnDay, and then change the store, its image or its
 * saved file. A refused change is expected to leave the store, or the file, as it was.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "data/draw_store.h"
#include "data/game_store_layout.h"
#include "data/store_file.h"
#include "data/store_file_update.h"
#include "data/store_file_writer.h"
#include "data/temp_folder.h"

namespace data {
namespace {

// Bits 3 and 6 of the last field are Wednesday and Saturday, counting from Sunday as bit 0. The 1
// asks for one bonus number, and the 0 after it means that it has no pool of its own.
Game Lotto() { return {"lotto", 49, 6, 1, 0, 0b1001000}; }

// A 6-of-49 draw and its bonus number, distinct and drawn at random.
void RandomLottoDraw(std::mt19937& rng, Draw* draw, Bonus* bonus) {
  // One shuffle of 1..49 supplies both: the first six entries become the draw and the seventh the
  // bonus number, so no number can occur twice.
  std::vector<std::uint8_t> numbers(49);
  for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = static_cast<std::uint8_t>(i + 1);
  std::shuffle(numbers.begin(), numbers.end(), rng);
  *draw = {};
  std::copy_n(numbers.begin(), 6, draw->begin());
  // Only the six numbers are sorted; sorting the whole array would bring its filling zeros to the
  // front.
  std::sort(draw->begin(), draw->begin() + 6);
  *bonus = {numbers[6], 0};
}

// A Wednesday-and-Saturday history of `count` draws from Wednesday November 8, 1995 (day 3).
DrawStore LottoStore(int count) {
  DrawStore store = DrawStore::Empty(Lotto(), 3);
  // The fixed seed gives the same draws on each call, so a longer history begins with the draws of
  // a shorter one.
  std::mt19937 rng(7);
  int day = 3;
  for (int i = 0; i < count; ++i) {
    Draw draw;
    Bonus bonus;
    RandomLottoDraw(rng, &draw, &bonus);
    std::string problem;
    EXPECT_TRUE(store.AddDrawOnDay(day, draw, &problem, bonus)) << problem;
    // Steps of 3 and 4 days alternate, giving days 3, 6, 10, 13 and so on, which are Wednesdays
    // and Saturdays in turn.
    day += i % 2 == 0 ? 3 : 4;
  }
  return store;
}

TEST(GameStoreTest, AGamesHistoryRoundTripsWithItsGameAndBonusNumbers) {
  for (const int count : {0, 1, 200}) {
    SCOPED_TRACE(count);
    const DrawStore store = LottoStore(count);
    const std::vector<std::uint8_t> image = store.ToImage();
    EXPECT_TRUE(HasGameHeader(image));
    // An older copy reads the first two bytes as its counters and refuses 0 as the first.
    EXPECT_EQ(image[0], 0);
    std::string problem;
    const std::optional<DrawStore> read = DrawStore::FromImage(image, &problem);
    ASSERT_TRUE(read) << problem;
    EXPECT_TRUE(*read == store);
    EXPECT_EQ(read->game(), Lotto());
    EXPECT_EQ(read->first_day(), 3);
  }
  EXPECT_EQ(DrawStore::Shipped().ToImage().size(), 603u * 20u);
}

// A deleted draw takes its bonus number with it: every later draw keeps its own, and the store
// still reads back.
TEST(GameStoreTest, ADeletedDrawTakesItsBonusNumberAlong) {
  DrawStore store = LottoStore(30);
  const Bonus last_bonus = store.BonusOf(29);
  const Bonus third_bonus = store.BonusOf(3);
  // Rows after 2 move down by one, so the bonus numbers noted from rows 29 and 3 must turn up at
  // rows 28 and 2.
  ASSERT_TRUE(store.DeleteDrawOnDay(store.DayOfDraw(2), nullptr));
  EXPECT_EQ(store.BonusOf(28), last_bonus);
  EXPECT_EQ(store.BonusOf(2), third_bonus);
  std::string problem;
  const std::optional<DrawStore> read = DrawStore::FromImage(store.ToImage(), &problem);
  ASSERT_TRUE(read) << problem;
  EXPECT_TRUE(*read == store);
}

TEST(GameStoreTest, ADrawOrBonusOutsideTheGameIsRefused) {
  DrawStore store = LottoStore(3);
  const DrawStore before = store;
  struct Case {
    Draw draw;
    Bonus bonus;
    std::string problem;
  };
  const Case cases[] = {
      {{1, 2, 3, 4, 5, 50}, {7}, "number 50 at position 6 is outside 1..49"},
      {{1, 2, 3, 4, 5, 6, 7}, {8}, "number 7 at position 7 is past the game's 6"},
      {{1, 2, 3, 4, 5, 6}, {6}, "bonus number 6 is drawn too"},
      {{1, 2, 3, 4, 5, 6}, {0}, "no bonus number 1"},
      {{1, 2, 3, 4, 5, 6}, {7, 8}, "bonus number 2 is past the game's 1"},
  };
  for (const Case& c : cases) {
    std::string problem;
    // LottoStore(3) ends on day 10, so this asks for day 13, a Saturday on which the game is
    // drawn. That leaves the numbers themselves as the reason for the refusal.
    EXPECT_FALSE(store.AddDrawOnDay(store.last_day() + 3, c.draw, &problem, c.bonus));
    EXPECT_EQ(problem, "The draw is not valid: " + c.problem + ".");
    EXPECT_FALSE(store.ReplaceDraw(0, c.draw, &problem, c.bonus));
  }
  EXPECT_TRUE(store == before);
}

TEST(GameStoreTest, ADamagedGameStoreIsToldAndAnEmptyOneIsSaved) {
  const DrawStore store = LottoStore(5);
  std::vector<std::uint8_t> image = store.ToImage();
  std::string problem;
  std::vector<std::uint8_t> bad_bonus = image;
  bad_bonus[bad_bonus.size() - 20] = 0;  // the first draw's bonus number
  EXPECT_FALSE(DrawStore::FromImage(bad_bonus, &problem));
  EXPECT_EQ(problem, "the draw of Wednesday November  8, 1995 (draw 1): no bonus number 1");
  std::vector<std::uint8_t> bad_pool = image;
  bad_pool[15] = 95;
  EXPECT_FALSE(DrawStore::FromImage(bad_pool, &problem));
  EXPECT_EQ(problem, "its game lotto cannot be played: the pool is 10 to 90 numbers, not 95");
  // The bonus numbers of all five draws fit in the last 20 bytes, so this cut removes them and
  // keeps the draws.
  image.resize(image.size() - 20);
  EXPECT_FALSE(DrawStore::FromImage(image, &problem));

  const fixtures::TempFolder folder;
  const std::filesystem::path path = folder.path() / "lotto.store";
  std::string error;
  const DrawStore empty = DrawStore::Empty(Lotto(), 3);
  ASSERT_TRUE(SaveStoreFile(path, empty, &error)) << error;
  const LoadOutcome loaded = LoadStoreFile(path);
  ASSERT_EQ(loaded.kind, LoadOutcome::Kind::kLoaded) << loaded.message;
  EXPECT_TRUE(*loaded.store == empty);
  EXPECT_FALSE(SaveStoreFile(path, DrawStore(), &error));
}

TEST(GameStoreTest, ADeletedDrawTakesItsBonusNumberWithItAndTheStoreReadsBack) {
  DrawStore store = LottoStore(3);
  const Bonus last = store.BonusOf(2);
  // Removes the middle one of three draws, so the last draw's bonus number moves from row 2 to row
  // 1.
  ASSERT_TRUE(store.DeleteDrawOnDay(store.DayOfDraw(1), nullptr));
  EXPECT_EQ(store.total_draws(), 2);
  EXPECT_EQ(store.BonusOf(1), last);
  std::string problem;
  const std::optional<DrawStore> read = DrawStore::FromImage(store.ToImage(), &problem);
  ASSERT_TRUE(read) << problem;
  EXPECT_TRUE(*read == store);
}

TEST(GameStoreTest, AnUpdateOfADamagedGameStoreChangesNothingAndLeavesTheFile) {
  const fixtures::TempFolder folder;
  const std::filesystem::path path = folder.path() / "lotto.store";
  std::string error;
  ASSERT_TRUE(SaveStoreFile(path, LottoStore(5), &error)) << error;
  std::vector<std::uint8_t> bytes = StoreFileBytes(LottoStore(5));
  bytes[bytes.size() - 20] = 0;  // the first draw's bonus number
  {
    // The inner block closes the stream at its end, so the damaged bytes are in the file before
    // LoadStoreFile reads it.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  const LoadOutcome loaded = LoadStoreFile(path);
  EXPECT_EQ(loaded.kind, LoadOutcome::Kind::kDamaged);
  EXPECT_TRUE(loaded.other_game);
  bool ran = false;
  // If it were called, this callback would put the shipped history in place of the lotto file. The
  // flag shows that the update fails before it asks for a change.
  const StoreFileUpdate update = UpdateStoreFile(path, [&ran](const StoreOnDisk&) {
    ran = true;
    return StoreChange::Write(DrawStore::Shipped());
  });
  EXPECT_EQ(update.result, StoreFileUpdate::Result::kFailed);
  EXPECT_FALSE(ran) << "the built-in history is no start for another game's";
  EXPECT_NE(update.message.find("Nothing was changed and the file is left as it is"),
            std::string::npos)
      << update.message;
  EXPECT_FALSE(update.damaged_moved_aside);
  EXPECT_EQ(LoadStoreFile(path).kind, LoadOutcome::Kind::kDamaged);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                          std::filesystem::directory_iterator()),
            2)
      << "the store and its lock, nothing moved aside";
}

}  // namespace
}  // namespace data
