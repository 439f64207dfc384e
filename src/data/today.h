#pragma once

#include <optional>
#include <string_view>

namespace data {

// The environment variable that fixes today (YYYY-MM-DD), so that tests and pictures of "after
// today" do not depend on the day they run.
inline constexpr const char* kTodaySetting = "KELDO_TODAY";

// Today's day offset: the day KELDO_TODAY names, else today by the local calendar.
int TodayOffset();

// The day offset of a YYYY-MM-DD text; nothing for any other text or a date that does not exist.
std::optional<int> OffsetOfIsoText(std::string_view text);

}  // namespace data
