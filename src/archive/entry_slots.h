#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/draw.h"
#include "platform/gfx/color.h"
#include "platform/gfx/point.h"

namespace archive {

enum class ToggleResult {
  kDeselected,  // the number was in a slot, which is now empty
  kSelected,    // the number went into the last empty slot
  kRefused,     // 20 numbers are selected already, or the number is not 1..70
};

// The twenty numbers being entered for one draw. 0 is an empty slot; after every change the
// slots are sorted ascending, so the empty ones come first.
class EntrySlots {
 public:
  static constexpr int kSlots = 20;

  EntrySlots() = default;
  // Loads a recent-window record as it stands: a stored draw fills all slots, the slot for the
  // next draw leaves them all empty.
  explicit EntrySlots(const data::Draw& record);

  ToggleResult Toggle(int number);

  bool Contains(int number) const;
  // Twenty numbers selected: the slots then hold a draw.
  bool IsValid() const;
  // Slot k = 0..19 (box k on screen).
  int Slot(int k) const { return slots_[static_cast<std::size_t>(k)]; }
  data::Draw ToDraw() const;

  // The text of box k: the slot's value to width 3 and a space ("  0 ", " 12 ").
  std::string BoxText(int k) const;
  // Purple for a number, dark green for an empty slot.
  platform::Color BoxColor(int k) const;
  // The validity line at kMessagePosition; the valid text is padded to wipe the invalid one.
  std::string_view MessageText() const;
  platform::Color MessageColor() const;

  static constexpr platform::Point kMessagePosition{63, 418};

 private:
  void Sort();

  std::array<int, kSlots> slots_{};
};

// Box k = 0..19 of the slot list, five to a row.
platform::Point SlotBoxTextPosition(int k);
platform::Point SlotBoxFrameFrom(int k);
platform::Point SlotBoxFrameTo(int k);

// One cell of the 7 by 10 number grid: column c 0..6, row r 0..9, number 10c + r + 1.
struct EntryCell {
  int column = 0;
  int row = 0;
  int number = 0;
  platform::Point text_position;  // the number to width 2
  platform::Point frame_from;     // the selection frame, pen width 4
  platform::Point frame_to;

  friend bool operator==(const EntryCell&, const EntryCell&) = default;
};

// The cell a left click at client (x, y) falls on, when it falls within the grid.
std::optional<EntryCell> EntryCellAt(int x, int y);
// The cell of a number 1..70.
EntryCell EntryCellOf(int number);

}  // namespace archive
