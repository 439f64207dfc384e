/*
 * Checks how a draw's numbers are picked on the entry screen, both the slots that hold them and
 * the geometry of the grid and boxes that show them. EntryCellAt turns a clicked pixel into a
 * number or into nothing, and Toggle puts a number into the slots or takes it out again. Validity,
 * box texts, colours and the message are then read back from those slots. Expected positions are
 * plain pixel numbers, so moving the grid or the boxes means changing them here too.
 */
#include "archive/entry_slots.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/archive_store_fixture.h"

namespace archive {
namespace {

using testing::DrawOf;
using testing::RunOfTwenty;

constexpr platform::Color kPurple{127, 0, 127};
constexpr platform::Color kDarkGreen{0, 127, 0};

// Reads the slots in order with the empty ones as 0, so one comparison covers both which numbers
// are held and where they stand.
std::vector<int> Slots(const EntrySlots& slots) {
  std::vector<int> values;
  for (int k = 0; k < EntrySlots::kSlots; ++k) values.push_back(slots.Slot(k));
  return values;
}

TEST(EntrySlots, EmptySlotForTheNextDraw) {
  const EntrySlots slots{data::Draw{}};
  EXPECT_FALSE(slots.IsValid());
  for (int k = 0; k < EntrySlots::kSlots; ++k) {
    EXPECT_EQ(slots.BoxText(k), "  0 ");
    EXPECT_EQ(slots.BoxColor(k), kDarkGreen);
  }
  EXPECT_EQ(slots.MessageText(), "Data is INVALID and CAN'T be Saved");
  EXPECT_EQ(slots.MessageColor(), (platform::Color{255, 0, 0}));
}

TEST(EntrySlots, StoredDrawStartsValid) {
  const data::Draw draw = RunOfTwenty(41);
  const EntrySlots slots{draw};
  EXPECT_TRUE(slots.IsValid());
  EXPECT_EQ(slots.ToDraw(), draw);
  EXPECT_EQ(slots.BoxText(0), " 41 ");
  EXPECT_EQ(slots.BoxColor(0), kPurple);
  EXPECT_TRUE(slots.Contains(60));
  EXPECT_FALSE(slots.Contains(40));
  EXPECT_EQ(slots.MessageText(), "   Data is VALID and CAN be Saved    ");
  EXPECT_EQ(slots.MessageText().size(), 37u);
  EXPECT_EQ(slots.MessageColor(), (platform::Color{0, 0, 255}));
}

TEST(EntrySlots, ReplacingANumberOfAStoredDraw) {
  EntrySlots slots{RunOfTwenty(1)};
  EXPECT_EQ(slots.Toggle(70), ToggleResult::kRefused);
  EXPECT_EQ(Slots(slots), Slots(EntrySlots{RunOfTwenty(1)}));

  // Removing 7 opens the gap at the front, not where 7 stood: 1 to 6 each move up one slot, so
  // slot 1 holds 1, while 8 to 20 stay where they were.
  EXPECT_EQ(slots.Toggle(7), ToggleResult::kDeselected);
  EXPECT_FALSE(slots.IsValid());
  EXPECT_EQ(slots.BoxText(0), "  0 ");
  EXPECT_EQ(slots.BoxColor(0), kDarkGreen);
  EXPECT_EQ(slots.Slot(1), 1);
  EXPECT_EQ(slots.Slot(19), 20);

  EXPECT_EQ(slots.Toggle(70), ToggleResult::kSelected);
  EXPECT_TRUE(slots.IsValid());
  EXPECT_EQ(slots.ToDraw(),
            DrawOf({1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 70}));
}

TEST(EntrySlots, SelectionsKeepEmptySlotsFirstAndAscending) {
  EntrySlots slots;
  // The second 3 takes the first one out again, which leaves 27, 50 and 64 behind 17 zeros.
  for (const int n : {50, 3, 27, 3, 64}) slots.Toggle(n);
  std::vector<int> expected(17, 0);
  expected.insert(expected.end(), {27, 50, 64});
  EXPECT_EQ(Slots(slots), expected);
  EXPECT_EQ(slots.Toggle(0), ToggleResult::kRefused);
  EXPECT_EQ(slots.Toggle(71), ToggleResult::kRefused);
  EXPECT_EQ(Slots(slots), expected);
}

TEST(EntryCellAt, AcceptsClicksWithinTheGridOnly) {
  struct Case {
    int x;
    int y;
    int number;  // 0 when the click is ignored
  };
  // Columns are 39 pixels wide from x = 45, rows 37 high from y = 42, and numbers run down a
  // column: (84,100) is column 1, row (100 - 42) / 37 = 1, hence 12. At x = 317 the division would
  // still give column 6, but the click is ignored.
  const Case cases[] = {
      {44, 100, 0},  {45, 100, 2}, {83, 100, 2},   {84, 100, 12}, {316, 100, 62},
      {317, 100, 0}, {60, 41, 0},  {60, 42, 1},    {60, 78, 1},   {60, 79, 2},
      {60, 411, 10}, {60, 412, 0}, {316, 411, 70},
  };
  for (const Case& c : cases) {
    const std::optional<EntryCell> cell = EntryCellAt(c.x, c.y);
    EXPECT_EQ(cell ? cell->number : 0, c.number) << c.x << "," << c.y;
  }
}

TEST(EntryCellAt, CellGeometry) {
  // 5 pixels into column 3, row 4, hence 3 * 10 + 4 + 1 = 35. The positions returned belong to the
  // cell, not to the click.
  const std::optional<EntryCell> cell = EntryCellAt(45 + 39 * 3 + 5, 42 + 37 * 4 + 5);
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->number, 35);
  EXPECT_EQ(cell->column, 3);
  EXPECT_EQ(cell->row, 4);
  EXPECT_EQ(cell->text_position, (platform::Point{173, 201}));
  EXPECT_EQ(cell->frame_from, (platform::Point{168, 196}));
  EXPECT_EQ(cell->frame_to, (platform::Point{194, 222}));
  EXPECT_EQ(EntryCellOf(35), *cell);
  EXPECT_EQ(EntryCellOf(70).column, 6);
  EXPECT_EQ(EntryCellOf(70).row, 9);
}

// 6 of 49 with a bonus number: the draw fills first, then the bonus slot; a click on either kind
// empties it, and only a full draw with its bonus is valid.
TEST(EntrySlots, AGameWithABonusFillsTheDrawThenTheBonus) {
  const data::Game lotto{.name = "lotto", .pool = 49, .drawn = 6, .bonus = 1};
  EntrySlots slots(lotto);
  EXPECT_EQ(slots.count(), 6);
  for (const int n : {40, 3, 27, 11, 49}) EXPECT_EQ(slots.Toggle(n), ToggleResult::kSelected);
  // 50 is above the pool of 49, so it is refused although one place of the draw is still free.
  EXPECT_EQ(slots.Toggle(50), ToggleResult::kRefused);
  EXPECT_EQ(slots.Toggle(19), ToggleResult::kSelected);
  EXPECT_FALSE(slots.IsValid());
  EXPECT_EQ(slots.Toggle(7), ToggleResult::kSelectedBonus);
  EXPECT_TRUE(slots.IsValid());
  EXPECT_EQ(slots.Toggle(8), ToggleResult::kRefused);
  EXPECT_EQ(slots.ToDraw(), DrawOf({3, 11, 19, 27, 40, 49}));
  EXPECT_EQ(slots.ToBonus(), (data::Bonus{7, 0}));
  EXPECT_TRUE(slots.IsBonus(7));
  EXPECT_FALSE(slots.Contains(7));

  EXPECT_EQ(slots.Toggle(7), ToggleResult::kDeselected);
  EXPECT_EQ(slots.Toggle(27), ToggleResult::kDeselected);
  EXPECT_FALSE(slots.IsValid());
  // The draw has room again, so the next number goes to it, not to the bonus.
  EXPECT_EQ(slots.Toggle(8), ToggleResult::kSelected);
  EXPECT_EQ(slots.BonusBoxText(0), "  0 ");

  const EntrySlots stored(DrawOf({3, 11, 19, 27, 40, 49}), lotto, data::Bonus{7, 0});
  EXPECT_TRUE(stored.IsValid());
  EXPECT_EQ(stored.BonusBoxText(0), "  7 ");
}

TEST(EntryGrid, ColumnsOfTenAsManyAsThePoolNeedsInTheSameRoom) {
  struct Case {
    int pool;
    int columns;
    int column_width;
    int left;
  };
  // The columns share 7 * 39 = 273 pixels but get no wider than 39: 8 columns get 273 / 8 = 34
  // each. Half of what is left over goes to the left side, so 49 starts at 44 + (273 - 5 * 39) / 2
  // = 83.
  const Case cases[] = {{70, 7, 39, 44}, {49, 5, 39, 83}, {80, 8, 34, 44}, {90, 9, 30, 45}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pool);
    const EntryGrid grid = EntryGridOf(c.pool);
    EXPECT_EQ(grid.columns, c.columns);
    EXPECT_EQ(grid.column_width, c.column_width);
    EXPECT_EQ(grid.left, c.left);
    for (int n = 1; n <= c.pool; ++n) {
      const EntryCell cell = EntryCellOf(n, grid);
      // A number's own text position must lead back to the same cell, so that drawing and clicking
      // agree.
      ASSERT_EQ(EntryCellAt(cell.text_position.x, cell.text_position.y, grid), cell) << n;
      // The selection frame keeps inside its column's lines.
      EXPECT_GT(cell.frame_from.x, grid.LineX(cell.column) + 1) << n;
      EXPECT_LT(cell.frame_to.x, grid.LineX(cell.column + 1) - 1) << n;
    }
  }
  // The short last column of 49 holds 41..49: below it lies no number.
  const EntryGrid lotto = EntryGridOf(49);
  // 49 is in column 4, row 8; 37 pixels lower would be 50, which is not in the pool.
  const EntryCell last = EntryCellOf(49, lotto);
  EXPECT_EQ(EntryCellAt(last.text_position.x, last.text_position.y + 37, lotto), std::nullopt);
}

TEST(SlotBoxes, FiveToARow) {
  EXPECT_EQ(SlotBoxTextPosition(0), (platform::Point{405, 140}));
  // Box 7 is row 1, column 2, and boxes are 40 pixels apart: 405 + 2 * 40 = 485 and 140 + 40 =
  // 180. A frame starts 8 left of and 10 above the text and is 36 pixels square.
  EXPECT_EQ(SlotBoxTextPosition(7), (platform::Point{485, 180}));
  EXPECT_EQ(SlotBoxFrameFrom(19), (platform::Point{557, 250}));
  EXPECT_EQ(SlotBoxFrameTo(19), (platform::Point{593, 286}));
}

}  // namespace
}  // namespace archive
