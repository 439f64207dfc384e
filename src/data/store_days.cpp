/*
 * Keeps the first day of a history in row 0 and its days without a draw in a table behind the
 * archive rows. Writing appends at the image's current end, so the archive rows must already be in
 * place. Reading depends on order: HasDayMarker tells whether there are days to read, DayTableRows
 * vets the count, and ReadStoreDays then takes that count as it stands.
 */
#include "data/store_days.h"

#include <algorithm>
#include <array>

#include "data/grouped_number.h"

namespace data {

namespace {

constexpr std::size_t kRowBytes = 20;
constexpr std::size_t kMarkerAt = 10;
constexpr std::array<std::uint8_t, 4> kMarker = {'D', 'A', 'Y', 'S'};
constexpr std::size_t kFirstDayAt = kMarkerAt + kMarker.size();
constexpr std::size_t kValueBytes = 4;

int ReadValue(std::span<const std::uint8_t> bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < kValueBytes; ++i) {
    value |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
  }
  // The value is signed because days before November 5, 1995 have negative offsets: FF FF FF FF
  // reads as -1.
  return static_cast<int>(static_cast<std::int32_t>(value));
}

void WriteValue(int value, std::vector<std::uint8_t>& bytes, std::size_t at) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < kValueBytes; ++i) {
    bytes[at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
  }
}

std::size_t TableStart(int archive_end_row) {
  return static_cast<std::size_t>(archive_end_row) * kRowBytes;
}

bool Fail(std::string* problem, std::string message) {
  if (problem != nullptr) *problem = std::move(message);
  return false;
}

}  // namespace

bool HasDayMarker(std::span<const std::uint8_t> image) {
  return image.size() >= kRowBytes &&
         std::equal(kMarker.begin(), kMarker.end(), image.begin() + kMarkerAt);
}

void WriteStoreDays(const StoreDays& days, std::vector<std::uint8_t>& image) {
  std::copy(kMarker.begin(), kMarker.end(), image.begin() + kMarkerAt);
  WriteValue(days.first_day, image, kFirstDayAt);
  image[kFirstDayAt + kValueBytes] = 0;
  image[kFirstDayAt + kValueBytes + 1] = 0;
  const std::size_t values = days.without_draw.size() + 1;
  // The count takes one value itself. Five days make six values, so (6 + 4) / 5 = 2 rows, the last
  // four values staying zero.
  const std::size_t rows = (values + kDayTableValuesPerRow - 1) / kDayTableValuesPerRow;
  std::size_t at = image.size();
  image.resize(at + rows * kRowBytes, 0);
  WriteValue(static_cast<int>(days.without_draw.size()), image, at);
  // The position moves on before each write, so the first day lands just behind the count.
  for (const int day : days.without_draw) WriteValue(day, image, at += kValueBytes);
}

// Only the count has to fit in the image here; the rows it declares are not compared with the
// image's size.
std::optional<int> DayTableRows(std::span<const std::uint8_t> image, int archive_end_row) {
  const std::size_t start = TableStart(archive_end_row);
  if (image.size() < start + kValueBytes) return std::nullopt;
  const int count = ReadValue(image, start);
  // The upper bound also limits how much ReadStoreDays reserves for the list.
  if (count < 0 || count > kMaxDayTableRows * kDayTableValuesPerRow) return std::nullopt;
  // This rounds count + 1 values up to whole rows: a count of 0 or 4 gives one row, 5 gives two.
  return (count + kDayTableValuesPerRow) / kDayTableValuesPerRow;
}

// The caller must have made sure that row 0 and the whole declared table lie within the image.
std::optional<StoreDays> ReadStoreDays(std::span<const std::uint8_t> image, int archive_end_row,
                                       std::string* problem) {
  StoreDays days;
  days.first_day = ReadValue(image, kFirstDayAt);
  if (days.first_day < kFirstCalendarOffset || days.first_day > kLastCalendarOffset) {
    Fail(problem, "its first draw's day, " + GroupedNumber(days.first_day) +
                      " days from November 5, 1995, lies outside the calendar");
    return std::nullopt;
  }
  const std::size_t start = TableStart(archive_end_row);
  const int count = ReadValue(image, start);
  days.without_draw.reserve(static_cast<std::size_t>(count));
  for (int i = 1; i <= count; ++i) {
    const int day = ReadValue(image, start + static_cast<std::size_t>(i) * kValueBytes);
    // The first entry is compared with first_day, which has a draw itself. Equal days fail too:
    // after first day 10, the list 12, 12 is refused at entry 2.
    const int after = days.without_draw.empty() ? days.first_day : days.without_draw.back();
    if (day <= after) {
      Fail(problem, "its list of days without a draw is out of order at entry " + GroupedNumber(i) +
                        " (" + GroupedNumber(day) + ")");
      return std::nullopt;
    }
    days.without_draw.push_back(day);
  }
  return days;
}

}  // namespace data
