#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/draw.h"

namespace data {

// Every draw of the lottery, in three views of the same data:
//  - the archive, one row per day offset 0..TotalDraws-1;
//  - the recent ring, 182 slots holding the last 182 draws, with RingHead (the slot of the most
//    recent draw, 1..182) and RingWraps (completed passes, (TotalDraws - 1) div 182);
//  - the recent window, records 1..182 the last 182 draws oldest first and record 183 the
//    NewDrawSlot (all zeros), rebuilt from the ring by BuildRecentWindow.
// While fewer than 182 draws are stored, the slots no draw has reached and the records built
// from them hold zeros.
//
// The image layout (shipped and saved) is rows of 20 bytes: row 0 holds RingHead, RingWraps and
// 18 reserved bytes; rows 1..182 the ring slots; rows 183.. the archive rows in order.
//
// A default-constructed store holds no draws (every slot and record zero); StoreDraw with record
// 183 adds its first. Every store made by FromImage or StoreDraw keeps the invariants above.
class DrawStore {
 public:
  static constexpr int kRingSlots = 182;
  static constexpr int kNewDrawSlot = 183;
  static constexpr int kRowBytes = 20;
  static constexpr int kShippedDraws = 420;
  // DayOffset + 5 must fit a signed 16-bit value for the calendar.
  static constexpr int kMaxDraws = 32763;
  // Row 0 and the ring come before the archive rows.
  static constexpr int kLeadingRows = 1 + kRingSlots;
  static constexpr std::size_t kMaxImageBytes =
      static_cast<std::size_t>(kLeadingRows + kMaxDraws) * kRowBytes;

  // The history compiled into the program. Aborts with a message on standard error when that
  // image is damaged, since the program was then built wrongly.
  static DrawStore Shipped();
  // Reads and checks an image: its size against the counters, every draw 20 distinct ascending
  // numbers 1..70, every ring slot equal to its archive row. On failure returns nothing and
  // describes the first problem in `problem` ("the draw of Wednesday November 22, 1995 (draw 18):
  // ..."), which may be null.
  static std::optional<DrawStore> FromImage(std::span<const std::uint8_t> image,
                                            std::string* problem);
  // The image FromImage reads back to an equal store, reserved bytes included.
  std::vector<std::uint8_t> ToImage() const;

  int ring_head() const { return ring_head_; }
  int ring_wraps() const { return ring_wraps_; }
  int total_draws() const { return ring_wraps_ * kRingSlots + ring_head_; }

  // The ring slot 1..182 of draw number 1.., ((n - 1) mod 182) + 1.
  static int RingSlotOfDraw(int draw_number) { return (draw_number - 1) % kRingSlots + 1; }
  // The day offset of recent record 1..182, TotalDraws - 183 + record; negative for a record
  // that no draw has reached yet.
  int DayOffsetOfRecord(int record) const { return total_draws() - kNewDrawSlot + record; }

  // Ring slot 1..182.
  const Draw& RingSlot(int slot) const { return ring_[static_cast<std::size_t>(slot - 1)]; }
  // Archive row by day offset 0..TotalDraws-1.
  const Draw& ArchiveRow(int day_offset) const {
    return archive_[static_cast<std::size_t>(day_offset)];
  }
  // Recent-window record 1..183.
  const Draw& RecentRecord(int record) const {
    return recent_[static_cast<std::size_t>(record - 1)];
  }
  // Single numbers, position 1..20, as the screens read them.
  int Archive(int day_offset, int position) const {
    return ArchiveRow(day_offset)[static_cast<std::size_t>(position - 1)];
  }
  int Recent(int record, int position) const {
    return RecentRecord(record)[static_cast<std::size_t>(position - 1)];
  }

  // Copies the ring into records 1..182 in chronological order (record 1 from the slot after
  // RingHead) and zeros the NewDrawSlot.
  void BuildRecentWindow();

  // Stores an entered draw. Record 1..182 replaces one of the last 182 draws (window record,
  // ring slot and archive row together); record 183 adds draw TotalDraws + 1. Returns false,
  // leaves the store as it was and says why in `problem` (which may be null) when the draw is
  // not valid, the record is out of range or holds no draw yet, or the store is full.
  bool StoreDraw(int record, const Draw& draw, std::string* problem);

  // Replaces the draw of any stored day, with its ring slot and recent record when it is one of
  // the last 182. Returns false, leaves the store as it was and says why in `problem` (which may
  // be null) when the draw is not valid or the day holds no draw yet.
  bool ReplaceDraw(int day_offset, const Draw& draw, std::string* problem);

  friend bool operator==(const DrawStore&, const DrawStore&) = default;

 private:
  bool ReplaceRecentDraw(int record, const Draw& draw, std::string* problem);
  bool AddDraw(const Draw& draw, std::string* problem);

  int ring_head_ = 0;
  int ring_wraps_ = 0;
  std::vector<Draw> ring_ = std::vector<Draw>(kRingSlots);      // 182 slots
  std::vector<Draw> archive_;                                   // TotalDraws rows
  std::vector<Draw> recent_ = std::vector<Draw>(kNewDrawSlot);  // 183 records
  std::array<std::uint8_t, 18> reserved_{};
};

}  // namespace data
