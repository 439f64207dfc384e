#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/date_selection.h"
#include "data/draw_store.h"
#include "platform/gfx/point.h"

namespace archive {

// One cell of the 7 by 6 month calendar.
struct DatePanelCell {
  std::string text;     // " " + day text + " " for a day, five spaces for a blank cell
  bool framed = false;  // the selected day, framed in red; other cells get a light-gray frame
  // A day between two draws (or between the last draw and the new one) that holds no draw; its
  // text is gray instead of black.
  bool without_draw = false;
  // Today, whose frame is dark green unless it is the selected day.
  bool today = false;
  std::optional<int> day;  // the day offset of a day cell
  platform::Point text_position;
  platform::Point frame_from;
  platform::Point frame_to;
};

// One of the boxes with the numbers of the selected draw: twenty for the built-in game, the
// game's count and its bonus numbers for another.
struct DatePanelBox {
  std::string text;    // " " + number to width 2 + " "
  bool bonus = false;  // a bonus number, framed in red in a sixth column
  platform::Point text_position;
  platform::Point frame_from;
  platform::Point frame_to;
};

inline constexpr int kCalendarRows = 6;
inline constexpr int kCalendarColumns = 7;
inline constexpr std::size_t kCalendarCells = std::size_t{kCalendarRows} * kCalendarColumns;

// Everything the changing part of a selector's panel shows for one selection.
struct DatePanel {
  std::string centered_date_text;   // yellow, at kCenteredDatePosition
  std::string selected_date_text;   // kept for the chart, graph and entry screens
  std::string selected_count_text;  // kept for the frequency chart's "To:" line
  std::string month_title;          // black, at kMonthTitlePosition
  // Row-major: cells[(row - 1) * 7 + (column - 1)], row 1..6, column 1 (Sunday)..7.
  std::array<DatePanelCell, kCalendarCells> cells;
  std::vector<DatePanelBox> boxes;
};

// The frame of box i = 0..19 of the numbers, five to a row; bonus box i = 0..1 stands right of
// row i, in a sixth column.
platform::Point DateBoxFrameFrom(int i, bool bonus = false);
platform::Point DateBoxFrameTo(int i, bool bonus = false);

inline constexpr platform::Point kCenteredDatePosition{320, 96};
inline constexpr platform::Point kMonthTitlePosition{82, 24};

// The day on display: the selected draw's, or the new draw's on the slot for the next draw.
int SelectedDay(const data::DrawStore& store, const app::DateSelectionState& selection);

// The panel of `selection`, today marked as data::TodayOffset() gives it. The numbers come from the
// recent-window record on the entry selector and the entry screen over it (states 7 and 13), and
// from the archive row otherwise.
DatePanel ComputeDatePanel(const data::DrawStore& store, const app::DateSelectionState& selection,
                           int screen_state);

// The calendar prompt under the numbers, which follows the selector beneath a screen opened over
// it (5/11, 7/13, 8/12). Other states give an empty text.
struct DatePrompt {
  std::string_view text;
  platform::Point position;
};
DatePrompt PromptFor(int screen_state);

}  // namespace archive
