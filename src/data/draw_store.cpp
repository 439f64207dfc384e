#include "data/draw_store.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "data/calendar.h"
#include "data/grouped_number.h"

// The shipped history, generated into the build from draw_history.img.
extern const unsigned char kDrawHistoryImageBytes[];
extern const std::size_t kDrawHistoryImageBytesSize;

namespace data {

namespace {

constexpr std::size_t kRowSize = DrawStore::kRowBytes;

bool Fail(std::string* problem, std::string message) {
  if (problem != nullptr) *problem = std::move(message);
  return false;
}

Draw ReadRow(std::span<const std::uint8_t> image, int row) {
  Draw draw;
  std::memcpy(draw.data(), image.data() + static_cast<std::size_t>(row) * kRowSize, kRowSize);
  return draw;
}

void WriteRow(std::vector<std::uint8_t>& image, int row, const Draw& draw) {
  std::memcpy(image.data() + static_cast<std::size_t>(row) * kRowSize, draw.data(), kRowSize);
}

// A draw as a user knows it: by its date and number.
std::string DrawName(int day_offset) {
  return "the draw of " + DateText(day_offset) + " (draw " + GroupedNumber(day_offset + 1) + ")";
}

// The counters in plain words: the place of the latest draw among the recent ones and the
// completed rounds of them.
std::string CountersText(int ring_head, int ring_wraps, int total) {
  return "its first two bytes say it holds " + GroupedNumber(total) + " draws (" +
         std::to_string(ring_wraps) + " rounds of " + std::to_string(DrawStore::kRingSlots) +
         " and " + std::to_string(ring_head) + ")";
}

// Checks what row 0 and the size must agree on, before any draw is read.
std::string LayoutProblem(std::size_t size, int ring_head, int ring_wraps) {
  if (size % kRowSize != 0) {
    return "the size, " + GroupedNumber(static_cast<long long>(size)) +
           " bytes, is not a whole number of 20-byte rows";
  }
  const auto rows = static_cast<long long>(size / kRowSize);
  if (rows < DrawStore::kLeadingRows) {
    return "it holds " + GroupedNumber(rows) + " rows, fewer than the " +
           std::to_string(DrawStore::kLeadingRows) + " that come before the first draw";
  }
  if (ring_head < 1 || ring_head > DrawStore::kRingSlots) {
    return "its first byte, the place of the latest draw among the " +
           std::to_string(DrawStore::kRingSlots) + " recent ones, is " + std::to_string(ring_head) +
           ", outside 1.." + std::to_string(DrawStore::kRingSlots);
  }
  const int total = ring_wraps * DrawStore::kRingSlots + ring_head;
  const std::string counters = CountersText(ring_head, ring_wraps, total);
  if (total > DrawStore::kMaxDraws) {
    return counters + ", more than the " + GroupedNumber(DrawStore::kMaxDraws) +
           " the calendar can date";
  }
  const long long archive_rows = rows - DrawStore::kLeadingRows;
  if (archive_rows != total) {
    return counters + " but it has rows for " + GroupedNumber(archive_rows);
  }
  return {};
}

DrawStore LoadShipped() {
  const std::span<const std::uint8_t> image(kDrawHistoryImageBytes, kDrawHistoryImageBytesSize);
  std::string problem;
  std::optional<DrawStore> store = DrawStore::FromImage(image, &problem);
  if (store && store->total_draws() != DrawStore::kShippedDraws) {
    problem = "it holds " + std::to_string(store->total_draws()) + " draws instead of " +
              std::to_string(DrawStore::kShippedDraws);
    store.reset();
  }
  if (!store) {
    std::fprintf(stderr, "The draw history built into this program is damaged: %s.\n",
                 problem.c_str());
    std::abort();
  }
  return *std::move(store);
}

}  // namespace

DrawStore DrawStore::Shipped() {
  static const DrawStore shipped = LoadShipped();
  return shipped;
}

std::optional<DrawStore> DrawStore::FromImage(std::span<const std::uint8_t> image,
                                              std::string* problem) {
  const int ring_head = image.empty() ? 0 : image[0];
  const int ring_wraps = image.size() < 2 ? 0 : image[1];
  if (std::string why = LayoutProblem(image.size(), ring_head, ring_wraps); !why.empty()) {
    Fail(problem, std::move(why));
    return std::nullopt;
  }
  DrawStore store;
  store.ring_head_ = ring_head;
  store.ring_wraps_ = ring_wraps;
  std::copy_n(image.begin() + 2, store.reserved_.size(), store.reserved_.begin());
  const int total = store.total_draws();
  store.archive_.reserve(static_cast<std::size_t>(total));
  for (int offset = 0; offset < total; ++offset) {
    const Draw draw = ReadRow(image, kLeadingRows + offset);
    if (!IsValidDraw(draw)) {
      Fail(problem, DrawName(offset) + ": " + DrawProblem(draw));
      return std::nullopt;
    }
    store.archive_.push_back(draw);
  }
  for (int slot = 1; slot <= kRingSlots; ++slot) {
    const Draw draw = ReadRow(image, slot);
    // Counting back from RingHead finds the one draw of the last 182 that belongs in the slot.
    const int draw_number = total - (ring_head - slot + kRingSlots) % kRingSlots;
    if (draw_number < 1) {
      if (draw != Draw{}) {
        Fail(problem, "its copy of the recent draws holds numbers at place " +
                          std::to_string(slot) + ", which no draw has reached yet");
        return std::nullopt;
      }
    } else if (draw != store.archive_[static_cast<std::size_t>(draw_number - 1)]) {
      Fail(problem, "its copy of the recent draws, at place " + std::to_string(slot) +
                        ", differs from " + DrawName(draw_number - 1) + ", which it should repeat");
      return std::nullopt;
    }
    store.ring_[static_cast<std::size_t>(slot - 1)] = draw;
  }
  store.BuildRecentWindow();
  return store;
}

std::vector<std::uint8_t> DrawStore::ToImage() const {
  std::vector<std::uint8_t> image(static_cast<std::size_t>(kLeadingRows + total_draws()) *
                                  kRowSize);
  image[0] = static_cast<std::uint8_t>(ring_head_);
  image[1] = static_cast<std::uint8_t>(ring_wraps_);
  std::copy(reserved_.begin(), reserved_.end(), image.begin() + 2);
  for (int slot = 1; slot <= kRingSlots; ++slot) WriteRow(image, slot, RingSlot(slot));
  for (int offset = 0; offset < total_draws(); ++offset) {
    WriteRow(image, kLeadingRows + offset, ArchiveRow(offset));
  }
  return image;
}

void DrawStore::BuildRecentWindow() {
  int slot = ring_head_;
  for (int k = 1; k <= kRingSlots; ++k) {
    ++slot;
    if (slot > kRingSlots) slot = 1;
    recent_[static_cast<std::size_t>(k - 1)] = RingSlot(slot);
  }
  recent_[static_cast<std::size_t>(kNewDrawSlot - 1)] = Draw{};
}

bool DrawStore::StoreDraw(int record, const Draw& draw, std::string* problem) {
  if (!IsValidDraw(draw)) {
    return Fail(problem, "The draw is not valid: " + DrawProblem(draw) + ".");
  }
  if (record < 1 || record > kNewDrawSlot) {
    return Fail(problem, "Record " + std::to_string(record) +
                             " is neither one of the last 182 draws (1..182) nor the new draw "
                             "(183).");
  }
  if (record == kNewDrawSlot) return AddDraw(draw, problem);
  return ReplaceRecentDraw(record, draw, problem);
}

bool DrawStore::ReplaceRecentDraw(int record, const Draw& draw, std::string* problem) {
  const int day_offset = DayOffsetOfRecord(record);
  if (day_offset < 0) {
    return Fail(problem, "Record " + std::to_string(record) + " holds no draw yet: the store has " +
                             GroupedNumber(total_draws()) + " draws.");
  }
  const int slot = (ring_head_ + record - 1) % kRingSlots + 1;
  ring_[static_cast<std::size_t>(slot - 1)] = draw;
  archive_[static_cast<std::size_t>(day_offset)] = draw;
  recent_[static_cast<std::size_t>(record - 1)] = draw;
  return true;
}

bool DrawStore::AddDraw(const Draw& draw, std::string* problem) {
  const int total = total_draws();
  if (total >= kMaxDraws) {
    return Fail(problem, "The store is full: the calendar ends at draw " +
                             GroupedNumber(kMaxDraws) + " (" + DateText(kMaxDraws - 1) + ").");
  }
  const int slot = RingSlotOfDraw(total + 1);
  ring_[static_cast<std::size_t>(slot - 1)] = draw;
  archive_.push_back(draw);
  ring_head_ = slot;
  ring_wraps_ = total / kRingSlots;
  BuildRecentWindow();
  return true;
}

bool DrawStore::ReplaceDraw(int day_offset, const Draw& draw, std::string* problem) {
  if (!IsValidDraw(draw)) {
    return Fail(problem, "The draw is not valid: " + DrawProblem(draw) + ".");
  }
  if (day_offset < 0 || day_offset >= total_draws()) {
    return Fail(problem, "Day " + std::to_string(day_offset) + " holds no draw: the store has " +
                             GroupedNumber(total_draws()) + " draws.");
  }
  archive_[static_cast<std::size_t>(day_offset)] = draw;
  if (day_offset >= total_draws() - kRingSlots) {
    ring_[static_cast<std::size_t>(RingSlotOfDraw(day_offset + 1) - 1)] = draw;
    BuildRecentWindow();
  }
  return true;
}

}  // namespace data
