/*
 * Holds the numbers of a draw while it is entered, and works out where its boxes and the number
 * grid stand. Toggle is the one way to change the numbers after construction: it fills the draw's
 * slots first and the bonus slots after them, and keeps a number from being held twice. A 0 marks
 * an empty slot throughout, so validity means that no used slot is 0. The grid functions convert
 * between a point, a cell and a number; EntryGridOf must supply the layout they work on.
 */
#include "archive/entry_slots.h"

#include <algorithm>
#include <utility>

#include "app/draw/colors.h"
#include "platform/text/number_to_width.h"

namespace archive {

namespace {

constexpr std::string_view kValidMessage = "   Data is VALID and CAN be Saved    ";
constexpr std::string_view kInvalidMessage = "Data is INVALID and CAN'T be Saved";

constexpr int kGridTop = 42;
constexpr int kGridBottom = 411;
constexpr int kCellHeight = 37;
// Room for seven columns of the widest size; more columns share the same 273 pixels.
constexpr int kGridRoom = 7 * 39;
constexpr int kWidestColumn = 39;
constexpr int kDigitsWidth = 16;
// Where a selection frame stands around the number's digits, in a column wide enough for it.
constexpr int kFrameMargin = 5;

EntryCell MakeCell(const EntryGrid& grid, int column, int row) {
  EntryCell cell;
  cell.column = column;
  cell.row = row;
  // Numbers run down each column before the next one starts; EntryCellOf is the inverse.
  cell.number = kEntryGridRows * column + row + 1;
  const int text_x = grid.LineX(column) + (grid.column_width - 15) / 2;
  // A narrow column keeps a pixel between the frame and the grid lines.
  const int margin = std::min(kFrameMargin, (grid.column_width - kDigitsWidth - 6) / 2);
  cell.text_position = {text_x, kCellHeight * row + 53};
  cell.frame_from = {text_x - margin, kCellHeight * row + 48};
  cell.frame_to = {text_x + kDigitsWidth + margin, kCellHeight * row + 74};
  return cell;
}

}  // namespace

EntrySlots::EntrySlots(const data::Game& game)
    : count_(game.drawn),
      bonus_count_(game.bonus),
      bonus_highest_(game.BonusHighest()),
      pool_(game.pool) {}

// The delegated constructor sets the counts first, as the copies depend on them. The numbers are
// taken in the order given and not sorted until Toggle changes a slot.
EntrySlots::EntrySlots(const data::Draw& record, const data::Game& game, const data::Bonus& bonus)
    : EntrySlots(game) {
  std::copy_n(record.begin(), count_, slots_.begin());
  std::copy_n(bonus.begin(), bonus_count_, bonus_.begin());
}

// With three slots holding 0, 5, 9, toggling 7 fills the empty one and sorts to 5, 7, 9. Toggling
// 2 next finds no empty slot and makes it a bonus number, if the game has a free bonus slot and
// allows 2 there.
ToggleResult EntrySlots::Toggle(int number) {
  if (number < 1 || number > pool_) return ToggleResult::kRefused;
  const auto draw_end = slots_.begin() + count_;
  const auto bonus_end = bonus_.begin() + bonus_count_;
  // Both searches for a held number come before any filling, so a second press removes it. Taking
  // 4 out of bonus numbers 4, 9, 2 leaves 9, 2, 0.
  if (const auto in_bonus = std::find(bonus_.begin(), bonus_end, number); in_bonus != bonus_end) {
    // The bonus numbers keep their order: the later one moves up into the emptied place.
    std::copy(in_bonus + 1, bonus_end, in_bonus);
    *(bonus_end - 1) = 0;
    return ToggleResult::kDeselected;
  }
  if (const auto found = std::find(slots_.begin(), draw_end, number); found != draw_end) {
    *found = 0;
    Sort();
    return ToggleResult::kDeselected;
  }
  // The search starts at the last used slot, so array places beyond count_ are never filled.
  const auto empty = std::find(std::make_reverse_iterator(draw_end), slots_.rend(), 0);
  if (empty != slots_.rend()) {
    *empty = number;
    Sort();
    return ToggleResult::kSelected;
  }
  const auto empty_bonus = std::find(bonus_.begin(), bonus_end, 0);
  // The limit applies to bonus numbers only, which may come from a smaller range than the pool.
  if (empty_bonus == bonus_end || number > bonus_highest_) return ToggleResult::kRefused;
  *empty_bonus = number;
  return ToggleResult::kSelectedBonus;
}

bool EntrySlots::Contains(int number) const {
  // Without the test for a positive number, 0 would match any empty slot.
  return number > 0 &&
         std::find(slots_.begin(), slots_.begin() + count_, number) != slots_.begin() + count_;
}

bool EntrySlots::IsBonus(int number) const {
  return number > 0 && std::find(bonus_.begin(), bonus_.begin() + bonus_count_, number) !=
                           bonus_.begin() + bonus_count_;
}

// Checks only that the slots are full, since Toggle already refuses numbers out of range and
// duplicates. A game without bonus numbers searches an empty range and passes that half.
bool EntrySlots::IsValid() const {
  return std::find(slots_.begin(), slots_.begin() + count_, 0) == slots_.begin() + count_ &&
         std::find(bonus_.begin(), bonus_.begin() + bonus_count_, 0) ==
             bonus_.begin() + bonus_count_;
}

// Empty slots and the places beyond count_ come out as 0. Each number is narrowed to eight bits,
// so the pool must not exceed 255.
data::Draw EntrySlots::ToDraw() const {
  data::Draw draw{};
  std::transform(slots_.begin(), slots_.begin() + count_, draw.begin(),
                 [](int v) { return static_cast<std::uint8_t>(v); });
  return draw;
}

data::Bonus EntrySlots::ToBonus() const {
  // Indexed within both arrays, so that g++ 12 sees the bound it warned of (-Wstringop-overflow)
  // when the count alone bounded a transform.
  data::Bonus bonus{};
  for (std::size_t i = 0; i < bonus.size() && i < static_cast<std::size_t>(bonus_count_); ++i) {
    bonus[i] = static_cast<std::uint8_t>(bonus_[i]);
  }
  return bonus;
}

std::string EntrySlots::BoxText(int k) const { return platform::NumberToWidth(Slot(k), 3) + " "; }

std::string EntrySlots::BonusBoxText(int k) const {
  return platform::NumberToWidth(BonusSlot(k), 3) + " ";
}

platform::Color EntrySlots::BonusBoxColor(int k) const {
  return BonusSlot(k) > 0 ? app::kPurple : app::kDarkGreen;
}

platform::Color EntrySlots::BoxColor(int k) const {
  return Slot(k) > 0 ? app::kPurple : app::kDarkGreen;
}

std::string_view EntrySlots::MessageText() const {
  return IsValid() ? kValidMessage : kInvalidMessage;
}

platform::Color EntrySlots::MessageColor() const { return IsValid() ? app::kBlue : app::kRed; }

// The exchange sort of the entry screen: few slots, and empty ones (0) must come first.
void EntrySlots::Sort() {
  const auto count = static_cast<std::size_t>(count_);
  // Written as i + 1 < count because count is unsigned: count - 1 would wrap around for a count of
  // 0.
  for (std::size_t i = 0; i + 1 < count; ++i) {
    for (std::size_t j = i + 1; j < count; ++j) {
      if (slots_[i] > slots_[j]) std::swap(slots_[i], slots_[j]);
    }
  }
}

namespace {

constexpr int kBonusShift = 40;

// Five boxes to a row, 40 pixels apart. With bonus numbers the boxes move 40 to the left;
// otherwise the texts of the fifth column, at 405 + 160 = 565, would fall on the bonus column at
// 605 - 40 = 565.
int SlotColumnX(int k, bool with_bonus) { return 40 * (k % 5) - (with_bonus ? kBonusShift : 0); }

}  // namespace

// Box 7 is the third in the second row: its text stands at 485, 180, or at 445, 180 with bonus
// numbers.
platform::Point SlotBoxTextPosition(int k, bool with_bonus) {
  return {405 + SlotColumnX(k, with_bonus), 140 + 40 * (k / 5)};
}
platform::Point SlotBoxFrameFrom(int k, bool with_bonus) {
  return {397 + SlotColumnX(k, with_bonus), 130 + 40 * (k / 5)};
}
platform::Point SlotBoxFrameTo(int k, bool with_bonus) {
  return {433 + SlotColumnX(k, with_bonus), 166 + 40 * (k / 5)};
}

platform::Point BonusBoxTextPosition(int k) { return {605 - kBonusShift, 140 + 40 * k}; }
platform::Point BonusBoxFrameFrom(int k) { return {597 - kBonusShift, 130 + 40 * k}; }
platform::Point BonusBoxFrameTo(int k) { return {633 - kBonusShift, 166 + 40 * k}; }

// The pool must be at least 1, as the width is divided by the number of columns. Eight columns get
// 273 / 8 = 34 pixels each; five keep 39 and are centered, starting at 44 + (273 - 195) / 2 = 83.
EntryGrid EntryGridOf(int pool) {
  EntryGrid grid;
  grid.pool = pool;
  grid.columns = (pool + kEntryGridRows - 1) / kEntryGridRows;
  grid.column_width = std::min(kWidestColumn, kGridRoom / grid.columns);
  grid.left = 44 + (kGridRoom - grid.column_width * grid.columns) / 2;
  return grid;
}

std::optional<EntryCell> EntryCellAt(int x, int y, const EntryGrid& grid) {
  const int left = grid.LineX(0) + 1;
  // Points left of or above the grid must be turned away before the divisions, which round toward
  // zero and would put them in the first column or row. From 42 to 411 the row comes out as 0 to
  // 9.
  if (x < left || x > grid.LineX(grid.columns) - 1 || y < kGridTop || y > kGridBottom) {
    return std::nullopt;
  }
  const EntryCell cell =
      MakeCell(grid, (x - left) / grid.column_width, (y - kGridTop) / kCellHeight);
  // The last column may be only partly filled; its cells past the pool hold no number.
  if (cell.number > grid.pool) return std::nullopt;
  return cell;
}

// Expects a number of at least 1; number 1 is column 0, row 0. The pool is not checked here.
EntryCell EntryCellOf(int number, const EntryGrid& grid) {
  return MakeCell(grid, (number - 1) / kEntryGridRows, (number - 1) % kEntryGridRows);
}

}  // namespace archive
