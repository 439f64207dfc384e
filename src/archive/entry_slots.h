#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/draw.h"
#include "data/game.h"
#include "platform/gfx/color.h"
#include "platform/gfx/point.h"

namespace archive {

enum class ToggleResult {
  kDeselected,     // the number was in a slot, which is now empty
  kSelected,       // the number went into the last empty slot of the draw
  kSelectedBonus,  // the draw was full: the number went into the next empty bonus slot
  kRefused,        // the draw and its bonus numbers are full, or the number is not of the game
};

// The numbers being entered for one draw of a game: its drawn count of slots (twenty for the
// built-in game) and its bonus slots. 0 is an empty slot; after every change the draw's slots
// are sorted ascending, so the empty ones come first; the bonus slots keep the order entered.
class EntrySlots {
 public:
  static constexpr int kSlots = data::kMostDrawn;

  EntrySlots() : EntrySlots(data::BuiltInGame()) {}
  explicit EntrySlots(const data::Game& game);
  // Loads a recent-window record as it stands: a stored draw fills all slots, the slot for the
  // next draw leaves them all empty.
  explicit EntrySlots(const data::Draw& record, const data::Game& game = data::BuiltInGame(),
                      const data::Bonus& bonus = {});

  // A click on a number: empties its slot when it holds one, else fills the draw's next empty
  // slot, or, once the draw is full, the next empty bonus slot.
  ToggleResult Toggle(int number);

  bool Contains(int number) const;
  bool IsBonus(int number) const;
  // The draw's count of numbers and its bonus numbers selected: the slots then hold a draw.
  bool IsValid() const;
  int count() const { return count_; }
  int bonus_count() const { return bonus_count_; }
  // Slot k = 0..count-1 (box k on screen).
  int Slot(int k) const { return slots_[static_cast<std::size_t>(k)]; }
  int BonusSlot(int k) const { return bonus_[static_cast<std::size_t>(k)]; }
  data::Draw ToDraw() const;
  data::Bonus ToBonus() const;

  // The text of box k: the slot's value to width 3 and a space ("  0 ", " 12 ").
  std::string BoxText(int k) const;
  std::string BonusBoxText(int k) const;
  // Purple for a number, dark green for an empty slot.
  platform::Color BoxColor(int k) const;
  platform::Color BonusBoxColor(int k) const;
  // The validity line at kMessagePosition; the valid text is padded to wipe the invalid one.
  std::string_view MessageText() const;
  platform::Color MessageColor() const;

  static constexpr platform::Point kMessagePosition{63, 418};

 private:
  void Sort();

  int count_ = kSlots;
  int bonus_count_ = 0;
  int bonus_highest_ = 0;
  int pool_ = 70;
  std::array<int, kSlots> slots_{};
  std::array<int, data::kMostBonus> bonus_{};
};

// Box k = 0..19 of the slot list, five to a row; bonus box k = 0..1 in a sixth column right of
// the first rows. A game with bonus numbers has its five columns stand one column further left,
// so that the sixth keeps clear of the screen's frame.
platform::Point SlotBoxTextPosition(int k, bool with_bonus = false);
platform::Point SlotBoxFrameFrom(int k, bool with_bonus = false);
platform::Point SlotBoxFrameTo(int k, bool with_bonus = false);
platform::Point BonusBoxTextPosition(int k);
platform::Point BonusBoxFrameFrom(int k);
platform::Point BonusBoxFrameTo(int k);

// The number grid of the entry screen for a pool: columns of ten numbers (number 10c + r + 1 in
// column c, row r), as many as the pool needs, in the room the built-in game's seven columns of
// 39 pixels fill; a column is as wide as that room allows, at most 39 pixels, the grid centred.
struct EntryGrid {
  int pool = 70;
  int columns = 7;
  int column_width = 39;
  int left = 44;  // the x of the first column line

  int LineX(int column) const { return left + column_width * column; }
};
EntryGrid EntryGridOf(int pool);

// One cell of the number grid.
struct EntryCell {
  int column = 0;
  int row = 0;
  int number = 0;
  platform::Point text_position;  // the number to width 2
  platform::Point frame_from;     // the selection frame, pen width 4
  platform::Point frame_to;

  friend bool operator==(const EntryCell&, const EntryCell&) = default;
};

inline constexpr int kEntryGridRows = 10;

// The cell a left click at client (x, y) falls on, when it falls within the grid on a number of
// the pool.
std::optional<EntryCell> EntryCellAt(int x, int y, const EntryGrid& grid = EntryGrid{});
// The cell of a number 1..pool.
EntryCell EntryCellOf(int number, const EntryGrid& grid = EntryGrid{});

}  // namespace archive
