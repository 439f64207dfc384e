/*
 * Holds the numbers picked for one draw and works out where the number grid and the slot boxes lie
 * on screen. A click becomes a cell through EntryCellAt, the cell's number goes to Toggle, and the
 * slots then supply the box texts, the colors and the validity message. Empty slots hold 0, and
 * the search for a free slot relies on the ascending order that Sort restores after each change.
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

constexpr int kGridLeft = 45;
constexpr int kGridTop = 42;
constexpr int kGridRight = 316;
constexpr int kGridBottom = 411;
constexpr int kCellWidth = 39;
constexpr int kCellHeight = 37;
constexpr int kRows = 10;

// Numbers run down the columns: column 2, row 4 is 10 * 2 + 4 + 1 = 25, with its text at (134,
// 201).
EntryCell MakeCell(int column, int row) {
  EntryCell cell;
  cell.column = column;
  cell.row = row;
  cell.number = kRows * column + row + 1;
  cell.text_position = {kCellWidth * column + 56, kCellHeight * row + 53};
  cell.frame_from = {kCellWidth * column + 51, kCellHeight * row + 48};
  cell.frame_to = {kCellWidth * column + 77, kCellHeight * row + 74};
  return cell;
}

}  // namespace

EntrySlots::EntrySlots(const data::Draw& record) {
  std::copy(record.begin(), record.end(), slots_.begin());
}

ToggleResult EntrySlots::Toggle(int number) {
  // This also keeps out 0, which the search below would otherwise find in an empty slot.
  if (number < 1 || number > data::kHighestNumber) return ToggleResult::kRefused;
  const auto found = std::find(slots_.begin(), slots_.end(), number);
  if (found != slots_.end()) {
    *found = 0;
    Sort();
    return ToggleResult::kDeselected;
  }
  // Searching from the back finds the empty slot next to the numbers. Adding 7 to 0, 0, 5, 9 first
  // gives 0, 7, 5, 9, and Sort then makes it 0, 5, 7, 9.
  const auto empty = std::find(slots_.rbegin(), slots_.rend(), 0);
  if (empty == slots_.rend()) return ToggleResult::kRefused;
  *empty = number;
  Sort();
  return ToggleResult::kSelected;
}

bool EntrySlots::Contains(int number) const {
  // Without the test for 0, an empty slot would count as a selected number.
  return number > 0 && std::find(slots_.begin(), slots_.end(), number) != slots_.end();
}

bool EntrySlots::IsValid() const {
  return std::find(slots_.begin(), slots_.end(), 0) == slots_.end();
}

// Does not check validity: slots still empty are copied as zeros, so call IsValid first when a
// full draw is needed.
data::Draw EntrySlots::ToDraw() const {
  data::Draw draw{};
  std::transform(slots_.begin(), slots_.end(), draw.begin(),
                 [](int v) { return static_cast<std::uint8_t>(v); });
  return draw;
}

std::string EntrySlots::BoxText(int k) const { return platform::NumberToWidth(Slot(k), 3) + " "; }

platform::Color EntrySlots::BoxColor(int k) const {
  return Slot(k) > 0 ? app::kPurple : app::kDarkGreen;
}

std::string_view EntrySlots::MessageText() const {
  return IsValid() ? kValidMessage : kInvalidMessage;
}

platform::Color EntrySlots::MessageColor() const { return IsValid() ? app::kBlue : app::kRed; }

// The exchange sort of the entry screen: few slots, and empty ones (0) must come first.
void EntrySlots::Sort() {
  for (std::size_t i = 0; i + 1 < slots_.size(); ++i) {
    for (std::size_t j = i + 1; j < slots_.size(); ++j) {
      if (slots_[i] > slots_[j]) std::swap(slots_[i], slots_[j]);
    }
  }
}

// Box 7 is column 2 of row 1, so its text is at (485, 180) and its frame runs from (477, 170) to
// (513, 206).
platform::Point SlotBoxTextPosition(int k) { return {405 + 40 * (k % 5), 140 + 40 * (k / 5)}; }
platform::Point SlotBoxFrameFrom(int k) { return {397 + 40 * (k % 5), 130 + 40 * (k / 5)}; }
platform::Point SlotBoxFrameTo(int k) { return {433 + 40 * (k % 5), 166 + 40 * (k / 5)}; }

std::optional<EntryCell> EntryCellAt(int x, int y) {
  // The far edges count as inside, yet they stay in the grid: (316 - 45) / 39 is 6 and (411 - 42)
  // / 37 is 9.
  if (x < kGridLeft || x > kGridRight || y < kGridTop || y > kGridBottom) return std::nullopt;
  return MakeCell((x - kGridLeft) / kCellWidth, (y - kGridTop) / kCellHeight);
}

// Reverses the numbering in MakeCell; taking off 1 first keeps 10 in column 0, row 9 rather than
// moving it to column 1.
EntryCell EntryCellOf(int number) { return MakeCell((number - 1) / kRows, (number - 1) % kRows); }

}  // namespace archive
