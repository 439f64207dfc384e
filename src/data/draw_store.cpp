/*
 * Keeps a draw history in memory, reads it from a byte image and writes it back. The full history
 * lives in three parallel vectors, days_, archive_ and bonus_, where one row number means the same
 * draw. The latest draws are held again in ring_, laid out as in the image, and in recent_, the
 * same draws from oldest to newest, while counts_ is told of each change to the archive. Loading
 * checks the layout first, then the days, the draws and the ring copy. Every edit validates its
 * input before it touches anything, then brings all these copies into step.
 */
#include "data/draw_store.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "data/calendar.h"
#include "data/game_store_layout.h"
#include "data/grouped_number.h"
#include "data/store_days.h"

// The shipped history, generated into the build from draw_history.img.
extern const unsigned char kDrawHistoryImageBytes[];
extern const std::size_t kDrawHistoryImageBytesSize;

namespace data {

namespace {

constexpr std::size_t kRowSize = DrawStore::kRowBytes;

// Always returns false, so a bool method can report and leave in one statement. A null problem
// drops the message.
bool Fail(std::string* problem, std::string message) {
  if (problem != nullptr) *problem = std::move(message);
  return false;
}

// Does no bounds check: the row must lie inside the image, which LayoutProblem establishes before
// the first call.
Draw ReadRow(std::span<const std::uint8_t> image, int row) {
  Draw draw;
  std::memcpy(draw.data(), image.data() + static_cast<std::size_t>(row) * kRowSize, kRowSize);
  return draw;
}

void WriteRow(std::vector<std::uint8_t>& image, int row, const Draw& draw) {
  std::memcpy(image.data() + static_cast<std::size_t>(row) * kRowSize, draw.data(), kRowSize);
}

// A draw as a user knows it: by its date and number.
std::string DrawName(int day, int draw) {
  // The draw argument counts from 0, while users count from 1.
  return "the draw of " + DateText(day) + " (draw " + GroupedNumber(draw + 1) + ")";
}

// The counters in plain words: the place of the latest draw among the recent ones and the
// completed rounds of them.
std::string CountersText(int ring_head, int ring_wraps, int total) {
  return "its first two bytes say it holds " + GroupedNumber(total) + " draws (" +
         std::to_string(ring_wraps) + " rounds of " + std::to_string(DrawStore::kRingSlots) +
         " and " + std::to_string(ring_head) + ")";
}

// Checks what row 0 and the size must agree on, before any draw is read.
std::string LayoutProblem(std::span<const std::uint8_t> image, int ring_head, int ring_wraps) {
  // Each check relies on the ones before it: the row count needs a whole number of rows, and the
  // total needs a head within its range.
  const std::size_t size = image.size();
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
  // The head runs from 1 to 182 and not from 0, so a full ring is head 182 with 0 rounds, and 365
  // draws are 2 rounds and head 1.
  const int total = ring_wraps * DrawStore::kRingSlots + ring_head;
  const std::string counters = CountersText(ring_head, ring_wraps, total);
  if (total > DrawStore::kMaxDraws) {
    return counters + ", more than the " + GroupedNumber(DrawStore::kMaxDraws) +
           " the calendar can date";
  }
  // What remains after the leading rows must be exactly one row per draw, once the rows of the
  // list of days without a draw, if there is one, are taken off.
  long long archive_rows = rows - DrawStore::kLeadingRows;
  if (HasDayMarker(image)) {
    const std::optional<int> table_rows = DayTableRows(image, DrawStore::kLeadingRows + total);
    if (!table_rows) return counters + " but its list of days without a draw cannot be read";
    archive_rows -= *table_rows;
  }
  if (archive_rows != total) {
    return counters + " but it has rows for " + GroupedNumber(archive_rows);
  }
  return {};
}

DrawStore LoadShipped() {
  const std::span<const std::uint8_t> image(kDrawHistoryImageBytes, kDrawHistoryImageBytesSize);
  std::string problem;
  std::optional<DrawStore> store = DrawStore::FromImage(image, &problem);
  // The image must parse and also hold the expected number of draws; anything else ends the
  // program, as there is no history to fall back on.
  if (store && store->total_draws() == DrawStore::kShippedDraws) return *std::move(store);
  if (store) {
    problem = "it holds " + GroupedNumber(store->total_draws()) + " draws instead of " +
              GroupedNumber(DrawStore::kShippedDraws);
  }
  std::fprintf(stderr, "The draw history built into this program is damaged: %s.\n",
               problem.c_str());
  std::abort();
}

}  // namespace

DrawStore DrawStore::Shipped() {
  // The image is parsed and checked on the first call only. Callers get a copy, so their edits do
  // not reach the shared store.
  static const DrawStore shipped = LoadShipped();
  return shipped;
}

DrawStore DrawStore::Empty(const Game& game, int first_day) {
  DrawStore store;
  store.game_ = game;
  store.empty_first_day_ = first_day;
  return store;
}

std::optional<DrawStore> DrawStore::FromImage(std::span<const std::uint8_t> image,
                                              std::string* problem) {
  // An image without a game header is plain draw rows and belongs to the built-in game.
  if (HasGameHeader(image)) return FromGameImage(image, problem);
  return FromDrawRows(image, BuiltInGame(), problem);
}

std::optional<DrawStore> DrawStore::FromGameImage(std::span<const std::uint8_t> image,
                                                  std::string* problem) {
  const std::optional<GameImageParts> parts = ReadGameImage(image, problem);
  if (!parts) return std::nullopt;
  std::optional<DrawStore> store;
  // A game without draws has no rows at all, not even the counters, so it cannot go through
  // FromDrawRows.
  if (parts->draws.empty()) {
    store.emplace(Empty(parts->game, parts->empty_first_day));
  } else {
    store = FromDrawRows(parts->draws, parts->game, problem);
    if (!store) return std::nullopt;
    // FromDrawRows does not know this day; it is kept so that ToImage can write it back.
    store->empty_first_day_ = parts->empty_first_day;
  }
  const auto per_draw = static_cast<std::size_t>(parts->game.bonus);
  const std::size_t used = per_draw * static_cast<std::size_t>(store->total_draws());
  // When the bonus bytes are too few, the end is used instead of an iterator past it.
  const auto padding = parts->bonus.size() < used ? parts->bonus.end()
                                                  : parts->bonus.begin() + static_cast<long>(used);
  // The bonus bytes may be followed by less than one row of zeros. With 1 bonus number and 45
  // draws, 45 bytes are used and 60 are accepted if the last 15 are 0. The size test comes first,
  // so the unsigned subtraction cannot wrap.
  if (parts->bonus.size() < used || parts->bonus.size() - used >= kRowSize ||
      std::any_of(padding, parts->bonus.end(), [](std::uint8_t b) { return b != 0; })) {
    Fail(problem, "its bonus numbers take " +
                      GroupedNumber(static_cast<long long>(parts->bonus.size())) +
                      " bytes where its " + GroupedNumber(store->total_draws()) + " draws need " +
                      GroupedNumber(static_cast<long long>(used)));
    return std::nullopt;
  }
  for (int row = 0; row < store->total_draws(); ++row) {
    Bonus& bonus = store->bonus_[static_cast<std::size_t>(row)];
    std::copy_n(parts->bonus.begin() + static_cast<long>(per_draw * static_cast<std::size_t>(row)),
                per_draw, bonus.begin());
    // The draw is needed as well, because a bonus number from the same pool must not repeat one of
    // its numbers.
    if (std::string why = BonusProblem(bonus, store->ArchiveRow(row), store->game_); !why.empty()) {
      Fail(problem, DrawName(store->DayOfDraw(row), row) + ": " + why);
      return std::nullopt;
    }
  }
  return store;
}

std::optional<DrawStore> DrawStore::FromDrawRows(std::span<const std::uint8_t> image,
                                                 const Game& game, std::string* problem) {
  // LayoutProblem is called even for an image too short to hold counters, so missing bytes are
  // read as 0; such an image is then refused for its size.
  const int ring_head = image.empty() ? 0 : image[0];
  const int ring_wraps = image.size() < 2 ? 0 : image[1];
  if (std::string why = LayoutProblem(image, ring_head, ring_wraps); !why.empty()) {
    Fail(problem, std::move(why));
    return std::nullopt;
  }
  DrawStore store;
  store.game_ = game;
  store.ring_head_ = ring_head;
  store.ring_wraps_ = ring_wraps;
  // These bytes are kept so that DrawRowsImage can write them back. The copy comes before
  // ReadDays, which clears the part used by the day marker.
  std::copy_n(image.begin() + 2, store.reserved_.size(), store.reserved_.begin());
  const int total = store.total_draws();
  // The days are read before the draws because the messages below name a faulty draw by its date.
  if (!store.ReadDays(image, total, problem)) return std::nullopt;
  store.archive_.reserve(static_cast<std::size_t>(total));
  for (int row = 0; row < total; ++row) {
    const Draw draw = ReadRow(image, kLeadingRows + row);
    if (!IsValidDraw(draw, game)) {
      Fail(problem, DrawName(store.DayOfDraw(row), row) + ": " + DrawProblem(draw, game));
      return std::nullopt;
    }
    store.archive_.push_back(draw);
  }
  store.bonus_.resize(store.archive_.size());
  store.counts_.ChangedFrom(store.archive_, 0);
  // The ring repeats draws that the archive also holds, so each slot can be checked against its
  // original. With 187 draws and head 5, slot 5 must hold draw 187, slot 1 draw 183 and slot 6
  // draw 6.
  for (int slot = 1; slot <= kRingSlots; ++slot) {
    const Draw draw = ReadRow(image, slot);
    // Counting back from RingHead finds the one draw of the last 182 that belongs in the slot.
    const int draw_number = total - (ring_head - slot + kRingSlots) % kRingSlots;
    // With 5 draws, slot 6 works out as draw -176: nothing has been written there, so it must be
    // all zeros.
    if (draw_number < 1) {
      if (draw != Draw{}) {
        Fail(problem, "its copy of the recent draws holds numbers at place " +
                          std::to_string(slot) + ", which no draw has reached yet");
        return std::nullopt;
      }
    } else if (draw != store.archive_[static_cast<std::size_t>(draw_number - 1)]) {
      Fail(problem, "its copy of the recent draws, at place " + std::to_string(slot) +
                        ", differs from " +
                        DrawName(store.DayOfDraw(draw_number - 1), draw_number - 1) +
                        ", which it should repeat");
      return std::nullopt;
    }
    store.ring_[static_cast<std::size_t>(slot - 1)] = draw;
  }
  // Must follow the loop, since the window is copied from the ring's slots.
  store.BuildRecentWindow();
  return store;
}

bool DrawStore::ReadDays(std::span<const std::uint8_t> image, int total, std::string* problem) {
  days_.clear();
  days_.reserve(static_cast<std::size_t>(total));
  // Without a marker the draws lie on consecutive days from day 0.
  if (!HasDayMarker(image)) {
    for (int day = 0; day < total; ++day) days_.push_back(day);
    return true;
  }
  // The marker's bytes are the layout's, not reserved ones to carry along.
  std::fill(reserved_.begin() + 8, reserved_.end(), std::uint8_t{0});
  std::optional<StoreDays> days = ReadStoreDays(image, kLeadingRows + total, problem);
  if (!days) return false;
  auto gap = days->without_draw.begin();
  // Rebuilds the days by walking the calendar and stepping over the listed gaps. A first day of
  // 10, a gap at 12 and 3 draws give 10, 11 and 13.
  for (int day = days->first_day; static_cast<int>(days_.size()) < total; ++day) {
    if (day > kLastDay) {
      return Fail(problem, "its " + GroupedNumber(total) + " draws from " +
                               PlainDateText(days->first_day) +
                               " run past the calendar's last day");
    }
    if (gap != days->without_draw.end() && *gap == day) {
      ++gap;
      continue;
    }
    days_.push_back(day);
  }
  // The walk stops at the last draw, so a gap still unused does not lie between draws and the list
  // does not fit them.
  if (gap != days->without_draw.end()) {
    return Fail(problem, "its list of days without a draw names " + PlainDateText(*gap) +
                             ", after its last draw");
  }
  return true;
}

std::vector<std::uint8_t> DrawStore::ToImage() const {
  // The built-in game is written as plain rows without a header, which is how FromImage recognizes
  // it.
  if (game_.IsBuiltIn()) return DrawRowsImage();
  // Rows for no draws would have a head of 0, which LayoutProblem refuses; an empty part is what
  // FromGameImage takes for an empty history.
  const std::vector<std::uint8_t> draws =
      total_draws() == 0 ? std::vector<std::uint8_t>{} : DrawRowsImage();
  std::vector<std::uint8_t> bonus;
  for (const Bonus& numbers : bonus_) {
    // Only the places the game uses are written, matching the per_draw step in FromGameImage.
    bonus.insert(bonus.end(), numbers.begin(), numbers.begin() + game_.bonus);
  }
  return WriteGameImage(game_, empty_first_day_, draws, bonus);
}

std::vector<std::uint8_t> DrawStore::DrawRowsImage() const {
  std::vector<std::uint8_t> image(static_cast<std::size_t>(kLeadingRows + total_draws()) *
                                  kRowSize);
  image[0] = static_cast<std::uint8_t>(ring_head_);
  image[1] = static_cast<std::uint8_t>(ring_wraps_);
  std::copy(reserved_.begin(), reserved_.end(), image.begin() + 2);
  for (int slot = 1; slot <= kRingSlots; ++slot) WriteRow(image, slot, RingSlot(slot));
  for (int row = 0; row < total_draws(); ++row)
    WriteRow(image, kLeadingRows + row, ArchiveRow(row));
  // The list of days is written only when the draws are not consecutive from day 0. It comes after
  // the reserved bytes, since copying those later would overwrite the marker in row 0.
  if (!HasShippedCalendar()) WriteStoreDays({first_day(), DaysWithoutDraw()}, image);
  return image;
}

// Starts on the day after the last draw and moves on until the weekday is one the game is drawn
// on.
int DrawStore::NextDrawDay() const {
  int day = last_day() + 1;
  // A game is drawn on one weekday at least, so a week holds its next day.
  for (int step = 0; step < 7 && !game_.DrawnOnWeekday(WeekdayOfOffset(day)); ++step) ++day;
  return day;
}

// A binary search, which relies on days_ staying in ascending order; the result is the draw's row.
std::optional<int> DrawStore::DrawOnDay(int day) const {
  const auto at = std::lower_bound(days_.begin(), days_.end(), day);
  if (at == days_.end() || *at != day) return std::nullopt;
  return static_cast<int>(at - days_.begin());
}

// Counts a draw on the day itself. With draws on days 0, 1 and 3, day 2 gives 2 and day 3 gives 3.
int DrawStore::DrawsUpToDay(int day) const {
  return static_cast<int>(std::upper_bound(days_.begin(), days_.end(), day) - days_.begin());
}

// Lists the gaps between the first and the last draw, the inverse of the walk in ReadDays. Days 0,
// 1 and 4 give 2 and 3.
std::vector<int> DrawStore::DaysWithoutDraw() const {
  std::vector<int> without;
  for (std::size_t i = 1; i < days_.size(); ++i) {
    for (int day = days_[i - 1] + 1; day < days_[i]; ++day) without.push_back(day);
  }
  return without;
}

bool DrawStore::HasShippedCalendar() const {
  // Days ascend, so a last day equal to the count minus one from day 0 leaves no day out.
  if (days_.empty()) return empty_first_day_ == 0;
  return days_.front() == 0 && days_.back() == total_draws() - 1;
}

// Unrolls the ring into time order. The slot after the head is the oldest, so with head 5 record 1
// is slot 6, record 177 is slot 182, record 178 is slot 1 and record 182 is slot 5, the latest
// draw. In a short history the first records are empty.
void DrawStore::BuildRecentWindow() {
  int slot = ring_head_;
  for (int k = 1; k <= kRingSlots; ++k) {
    ++slot;
    if (slot > kRingSlots) slot = 1;
    recent_[static_cast<std::size_t>(k - 1)] = RingSlot(slot);
  }
  // The place after the latest draw is left blank for a new one.
  recent_[static_cast<std::size_t>(kNewDrawSlot - 1)] = Draw{};
}

// Returns true when the numbers are refused, the opposite sense of Fail. The bonus numbers are
// judged only once the draw itself is valid.
bool DrawStore::FailsGame(const Draw& draw, const Bonus& bonus, std::string* problem) const {
  std::string why = DrawProblem(draw, game_);
  if (why.empty()) why = BonusProblem(bonus, draw, game_);
  if (why.empty()) return false;
  Fail(problem, "The draw is not valid: " + why + ".");
  return true;
}

bool DrawStore::StoreDraw(int record, const Draw& draw, std::string* problem, const Bonus& bonus) {
  if (FailsGame(draw, bonus, problem)) return false;
  if (record < 1 || record > kNewDrawSlot) {
    return Fail(problem, "Record " + std::to_string(record) +
                             " is neither one of the last 182 draws (1..182) nor the new draw "
                             "(183).");
  }
  // A new draw is put on the day right after the last one; AddDrawOnDay makes the remaining
  // checks.
  if (record == kNewDrawSlot) return AddDrawOnDay(last_day() + 1, draw, problem, bonus);
  return ReplaceRecentDraw(record, draw, bonus, problem);
}

bool DrawStore::ReplaceRecentDraw(int record, const Draw& draw, const Bonus& bonus,
                                  std::string* problem) {
  const int row = DrawOfRecord(record);
  // In a history shorter than the ring, the early records have no draw behind them and cannot be
  // replaced.
  if (row < 0) {
    return Fail(problem, "Record " + std::to_string(record) + " holds no draw yet: the store has " +
                             GroupedNumber(total_draws()) + " draws.");
  }
  // The same mapping as in BuildRecentWindow, worked out directly: with head 5, record 1 gives
  // slot 6 and record 182 gives slot 5.
  const int slot = (ring_head_ + record - 1) % kRingSlots + 1;
  ring_[static_cast<std::size_t>(slot - 1)] = draw;
  // The old numbers are kept because counts_ is given them along with the changed row.
  const Draw before = std::exchange(archive_[static_cast<std::size_t>(row)], draw);
  counts_.Replaced(archive_, row, before);
  bonus_[static_cast<std::size_t>(row)] = bonus;
  recent_[static_cast<std::size_t>(record - 1)] = draw;
  return true;
}

bool DrawStore::AddDrawOnDay(int day, const Draw& draw, std::string* problem, const Bonus& bonus) {
  // All refusals come before the first change, so a failed call leaves the store as it was.
  if (FailsGame(draw, bonus, problem)) return false;
  const int total = total_draws();
  if (total >= kMaxDraws) {
    return Fail(problem, "The store is full: it holds " + GroupedNumber(kMaxDraws) +
                             " draws, the most it can.");
  }
  if (day < kFirstDay || day > kLastDay) {
    return Fail(problem, "The calendar runs from " + PlainDateText(kFirstDay) + " to " +
                             PlainDateText(kLastDay) + ".");
  }
  if (DrawOnDay(day)) return Fail(problem, PlainDateText(day) + " already holds a draw.");
  // Finds the row that keeps days_ ascending. The three inserts below use the same row, so a draw,
  // its day and its bonus numbers stay together.
  const auto at = std::upper_bound(days_.begin(), days_.end(), day);
  const auto row = at - days_.begin();
  days_.insert(at, day);
  archive_.insert(archive_.begin() + row, draw);
  bonus_.insert(bonus_.begin() + row, bonus);
  if (row == total) {
    counts_.Appended(archive_);
    // The common case, a draw after the last, moves only the ring's head.
    const int slot = RingSlotOfDraw(total + 1);
    ring_[static_cast<std::size_t>(slot - 1)] = draw;
    ring_head_ = slot;
    // Here total is still the count before the insert: at 182 the new draw is number 183 and
    // begins round 1, the same result as (183 - 1) / 182 in RebuildRing.
    ring_wraps_ = total / kRingSlots;
    BuildRecentWindow();
  } else {
    // An insert in the middle moves each later draw up one row, so counts_ is told from that row
    // on, and the ring is filled afresh because draw numbers have shifted against its slots.
    counts_.ChangedFrom(archive_, static_cast<int>(row));
    RebuildRing();
  }
  return true;
}

bool DrawStore::DeleteDrawOnDay(int day, std::string* problem) {
  const std::optional<int> draw = DrawOnDay(day);
  if (!draw) {
    // Days outside the history get a message of their own, with its limits, while a gap inside it
    // is reported as a day without a draw.
    if (day < first_day() || day > last_day()) {
      return Fail(problem, PlainDateText(day) + " is outside the history, which runs from " +
                               PlainDateText(first_day()) + " to " + PlainDateText(last_day()) +
                               ".");
    }
    return Fail(problem, PlainDateText(day) + " holds no draw.");
  }
  // A delete leaves at least one draw behind, so RebuildRing does not meet an empty archive from
  // here.
  if (total_draws() == 1) {
    return Fail(problem, "The draw of " + PlainDateText(day) +
                             " is the history's only draw and cannot be deleted; start the "
                             "history over with an import instead.");
  }
  const auto row = static_cast<std::ptrdiff_t>(*draw);
  days_.erase(days_.begin() + row);
  archive_.erase(archive_.begin() + row);
  // The bonus numbers go with their draw, so that every later draw keeps its own.
  bonus_.erase(bonus_.begin() + row);
  // The draws after the deleted one have moved down a row, so everything from that row on counts
  // as changed.
  counts_.ChangedFrom(archive_, *draw);
  RebuildRing();
  return true;
}

void DrawStore::RebuildRing() {
  const int total = static_cast<int>(archive_.size());
  // Cleared first, so that slots no draw has reached are all zeros, as FromDrawRows requires on
  // loading.
  std::fill(ring_.begin(), ring_.end(), Draw{});
  // Draw numbers count from 1 here. With 200 draws the loop covers 19 to 200; with fewer than 182
  // it starts at 1.
  for (int n = std::max(1, total - kRingSlots + 1); n <= total; ++n) {
    ring_[static_cast<std::size_t>(RingSlotOfDraw(n) - 1)] =
        archive_[static_cast<std::size_t>(n - 1)];
  }
  ring_head_ = total == 0 ? 0 : RingSlotOfDraw(total);
  // Subtracting 1 keeps a ring that is exactly full in its round: 182 draws give 0 rounds, and 183
  // give 1.
  ring_wraps_ = total == 0 ? 0 : (total - 1) / kRingSlots;
  BuildRecentWindow();
}

// Works on any draw by its row, where ReplaceRecentDraw takes a place in the recent window. The
// day of the draw stays the same.
bool DrawStore::ReplaceDraw(int draw_index, const Draw& draw, std::string* problem,
                            const Bonus& bonus) {
  if (FailsGame(draw, bonus, problem)) return false;
  if (draw_index < 0 || draw_index >= total_draws()) {
    return Fail(problem, "Draw " + GroupedNumber(draw_index + 1) +
                             " is not stored: the store has " + GroupedNumber(total_draws()) +
                             " draws.");
  }
  const Draw before = std::exchange(archive_[static_cast<std::size_t>(draw_index)], draw);
  counts_.Replaced(archive_, draw_index, before);
  bonus_[static_cast<std::size_t>(draw_index)] = bonus;
  // Older draws are not in the ring. With 200 draws, index 18, which is draw 19, is the first that
  // is; below 182 draws the limit is negative and each draw qualifies.
  if (draw_index >= total_draws() - kRingSlots) {
    ring_[static_cast<std::size_t>(RingSlotOfDraw(draw_index + 1) - 1)] = draw;
    BuildRecentWindow();
  }
  return true;
}

}  // namespace data
