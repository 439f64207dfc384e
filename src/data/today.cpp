/*
 * Finds today's day offset, first from the environment setting and otherwise from the local clock.
 */
#include "data/today.h"

#include <cstdlib>
#include <ctime>

#include "data/calendar.h"
#include "data/draw_store.h"

namespace data {
namespace {

// Signs and spaces are refused too; the callers pass at most four characters, so the value cannot
// overflow.
std::optional<int> DigitsValue(std::string_view text) {
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

int ClockTodayOffset() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (::localtime_r(&now, &local) == nullptr) return DrawStore::kLastDay;
  // `tm` counts years from 1900 and months from 0, so 127, 0, 5 becomes 2027, 1, 5. A date without
  // an offset gives kLastDay.
  return OffsetOfDate({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday})
      .value_or(DrawStore::kLastDay);
}

}  // namespace

std::optional<int> OffsetOfIsoText(std::string_view text) {
  // The length is checked first, so that the fixed positions read here and below exist.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const std::optional<int> year = DigitsValue(text.substr(0, 4));
  const std::optional<int> month = DigitsValue(text.substr(5, 2));
  const std::optional<int> day = DigitsValue(text.substr(8, 2));
  if (!year || !month || !day) return std::nullopt;
  return OffsetOfDate({*year, *month, *day});
}

int TodayOffset() {
  // A setting that names no date is ignored rather than taken for a day it does not say.
  if (const char* setting = std::getenv(kTodaySetting); setting != nullptr) {
    if (const std::optional<int> day = OffsetOfIsoText(setting)) return *day;
  }
  return ClockTodayOffset();
}

}  // namespace data
