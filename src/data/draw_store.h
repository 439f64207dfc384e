#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/calendar.h"
#include "data/draw.h"
#include "data/number_counts.h"
#include "data/store_days.h"

namespace data {

// Every draw of a history, in three views of the same data:
//  - the archive, one row per draw 0..TotalDraws-1, oldest first, each on its own day;
//  - the recent ring, 182 slots holding the last 182 draws, with RingHead (the slot of the most
//    recent draw, 1..182) and RingWraps (completed passes, (TotalDraws - 1) div 182);
//  - the recent window, records 1..182 the last 182 draws oldest first and record 183 the
//    NewDrawSlot (all zeros), rebuilt from the ring by BuildRecentWindow.
// While fewer than 182 draws are stored, the slots no draw has reached and the records built
// from them hold zeros.
//
// A history begins on any day of the calendar (a day offset counted from Sunday November 5, 1995,
// negative before it) and may hold days without a draw between its first and last draw. The
// analyses count draws, never days: the archive, the ring and the window are indexed by draw.
//
// The image layout (shipped and saved) is rows of 20 bytes: row 0 holds RingHead, RingWraps and
// 18 reserved bytes; rows 1..182 the ring slots; rows 183.. the archive rows in order. A history
// that begins on another day than November 5, 1995 or holds a day without a draw also carries its
// days (see store_days.h); the shipped layout is kept, byte for byte, for every other history.
//
// Every history is of one game (game.h): its draws hold the game's count of numbers, and each
// draw has its game's bonus numbers beside it. The built-in game's history keeps the layout
// above; another game's is that layout inside a header naming the game (game_store_layout.h).
//
// A default-constructed store holds no draws of the built-in game (every slot and record
// zero); StoreDraw with record 183 adds its first. Every store made by FromImage or StoreDraw
// keeps the invariants above.
class DrawStore {
 public:
  static constexpr int kRingSlots = 182;
  static constexpr int kNewDrawSlot = 183;
  static constexpr int kRowBytes = 20;
  static constexpr int kShippedDraws = 420;
  // The days a history may span: the calendar dates them all (see calendar.h).
  static constexpr int kFirstDay = kFirstCalendarOffset;
  static constexpr int kLastDay = kLastCalendarOffset;
  static constexpr int kMaxDraws = 32763;
  // Row 0 and the ring come before the archive rows.
  static constexpr int kLeadingRows = 1 + kRingSlots;
  static constexpr std::size_t kMaxImageBytes =
      static_cast<std::size_t>(kLeadingRows + kMaxDraws + kMaxDayTableRows) * kRowBytes;

  // The history compiled into the program. Aborts with a message on standard error when that
  // image is damaged, since the program was then built wrongly.
  static DrawStore Shipped();
  // A history of `game` with no draws yet, whose first draw would be on `first_day`.
  static DrawStore Empty(const Game& game, int first_day = 0);
  // Reads and checks an image: its size against the counters, every draw its game's count of
  // distinct ascending numbers of its pool, every ring slot equal to its archive row. On failure
  // returns nothing and describes the first problem in `problem` ("the draw of Wednesday November
  // 22, 1995 (draw 18):
  // ..."), which may be null.
  static std::optional<DrawStore> FromImage(std::span<const std::uint8_t> image,
                                            std::string* problem);
  // The image FromImage reads back to an equal store, reserved bytes included.
  std::vector<std::uint8_t> ToImage() const;

  const Game& game() const { return game_; }
  int ring_head() const { return ring_head_; }
  int ring_wraps() const { return ring_wraps_; }
  int total_draws() const { return ring_wraps_ * kRingSlots + ring_head_; }

  // The day of draw 0..TotalDraws-1.
  int DayOfDraw(int draw) const { return days_[static_cast<std::size_t>(draw)]; }
  // The day of the first draw; for a store with no draws, the day its first would have.
  int first_day() const { return days_.empty() ? empty_first_day_ : days_.front(); }
  // The day of the last draw; the day before first_day() while there is none.
  int last_day() const { return days_.empty() ? empty_first_day_ - 1 : days_.back(); }
  // The day the next draw comes on: the first day after the last draw that the game is drawn on
  // (the day after it for a game drawn every day).
  int NextDrawDay() const;
  // The draw on `day`, if the history holds one.
  std::optional<int> DrawOnDay(int day) const;
  // The draws up to and including `day`: the index of the first draw after it.
  int DrawsUpToDay(int day) const;
  // The days between the first and the last draw that hold no draw, in order.
  std::vector<int> DaysWithoutDraw() const;
  // Whether the history is laid out as the shipped one: from November 5, 1995, a draw every day.
  bool HasShippedCalendar() const;

  // The ring slot 1..182 of draw number 1.., ((n - 1) mod 182) + 1.
  static int RingSlotOfDraw(int draw_number) { return (draw_number - 1) % kRingSlots + 1; }
  // The draw (archive row) of recent record 1..182, TotalDraws - 183 + record; negative for a
  // record that no draw has reached yet.
  int DrawOfRecord(int record) const { return total_draws() - kNewDrawSlot + record; }

  // Ring slot 1..182.
  const Draw& RingSlot(int slot) const { return ring_[static_cast<std::size_t>(slot - 1)]; }
  // Archive row by draw 0..TotalDraws-1.
  const Draw& ArchiveRow(int draw) const { return archive_[static_cast<std::size_t>(draw)]; }
  // How often each number was drawn in draws 0..last, from counts kept as draws are added or
  // changed rather than by reading the whole history.
  Counts CountsUpTo(int last) const { return counts_.UpTo(archive_, last); }
  // Recent-window record 1..183.
  const Draw& RecentRecord(int record) const {
    return recent_[static_cast<std::size_t>(record - 1)];
  }
  // The bonus numbers of draw 0..TotalDraws-1 (all zero for a game without them).
  const Bonus& BonusOf(int draw) const { return bonus_[static_cast<std::size_t>(draw)]; }
  // Single numbers, position 1..drawn, as the screens read them.
  int Archive(int draw, int position) const {
    return ArchiveRow(draw)[static_cast<std::size_t>(position - 1)];
  }
  int Recent(int record, int position) const {
    return RecentRecord(record)[static_cast<std::size_t>(position - 1)];
  }

  // Copies the ring into records 1..182 in chronological order (record 1 from the slot after
  // RingHead) and zeros the NewDrawSlot.
  void BuildRecentWindow();

  // Stores an entered draw. Record 1..182 replaces one of the last 182 draws (window record,
  // ring slot and archive row together); record 183 adds draw TotalDraws + 1 on the day after
  // the last. Returns false, leaves the store as it was and says why in `problem` (which may be
  // null) when the draw is not valid, the record is out of range or holds no draw yet, or the
  // store is full.
  bool StoreDraw(int record, const Draw& draw, std::string* problem, const Bonus& bonus = {});

  // Adds a draw on a day that holds none: after the last draw (the days between become days
  // without a draw), on a day without a draw inside the history, or before the first draw.
  // Returns false, leaves the store as it was and says why in `problem` (which may be null)
  // when the draw is not valid, the day already holds a draw or lies outside the calendar, or
  // the store is full.
  bool AddDrawOnDay(int day, const Draw& draw, std::string* problem, const Bonus& bonus = {});

  // Replaces the numbers of any stored draw 0..TotalDraws-1, with its ring slot and recent
  // record when it is one of the last 182. Returns false, leaves the store as it was and says
  // why in `problem` (which may be null) when the draw is not valid or the store has no such
  // draw.
  bool ReplaceDraw(int draw_index, const Draw& draw, std::string* problem, const Bonus& bonus = {});

  // Deletes the draw on `day`, which becomes a day without a draw (or moves the history's first
  // or last day when it was the first or the last draw); the recent draws form again from the
  // archive. Returns false, leaves the store as it was and says why in `problem` (which may be
  // null) when the day holds no draw or the draw is the history's only one.
  bool DeleteDrawOnDay(int day, std::string* problem);

  friend bool operator==(const DrawStore&, const DrawStore&) = default;

 private:
  static std::optional<DrawStore> FromDrawRows(std::span<const std::uint8_t> image,
                                               const Game& game, std::string* problem);
  static std::optional<DrawStore> FromGameImage(std::span<const std::uint8_t> image,
                                                std::string* problem);
  std::vector<std::uint8_t> DrawRowsImage() const;
  // Why the draw and its bonus numbers do not fit the game, with the message's opening.
  bool FailsGame(const Draw& draw, const Bonus& bonus, std::string* problem) const;
  bool ReplaceRecentDraw(int record, const Draw& draw, const Bonus& bonus, std::string* problem);
  // Puts the last 182 draws into their ring slots and sets the counters from the archive.
  void RebuildRing();
  bool ReadDays(std::span<const std::uint8_t> image, int total, std::string* problem);

  int ring_head_ = 0;
  int ring_wraps_ = 0;
  std::vector<Draw> ring_ = std::vector<Draw>(kRingSlots);      // 182 slots
  std::vector<Draw> archive_;                                   // TotalDraws rows
  std::vector<Draw> recent_ = std::vector<Draw>(kNewDrawSlot);  // 183 records
  std::vector<Bonus> bonus_;  // the bonus numbers of each archive row
  std::vector<int> days_;     // the day of each archive row, ascending
  NumberCounts counts_;       // of archive_, told of every change to it
  int empty_first_day_ = 0;
  std::array<std::uint8_t, 18> reserved_{};
  Game game_ = BuiltInGame();
};

}  // namespace data
