/*
 * Checks the panel computed from a draw store, a date selection and a screen state: its date
 * texts, the six-week calendar with its framed and gray days, and the boxes with the numbers
 * drawn. Each test starts a selection with StartSelection, changes it by hand, by Navigate or by
 * PickNewDrawDay, and computes the panel anew. In the fixture's store a draw's row equals its day
 * number; the second history breaks that with two days left out, so a mix-up of rows and days
 * shows there. The last test checks the prompt text and position chosen for a screen state.
 */
#include "archive/date_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/calendar.h"
#include "platform/text/number_to_width.h"
#include "resources/command_ids.h"
#include "support/archive_store_fixture.h"

namespace archive {
namespace {

using testing::MakeStore;
using testing::RotatingDraws;

class DatePanelTest : public ::testing::Test {
 protected:
  // 420 draws: the ring's records 1..182 are rows 238..419.
  data::DrawStore store_ = MakeStore(RotatingDraws(420));

  static std::vector<std::string> BoxTexts(const DatePanel& panel) {
    std::vector<std::string> texts;
    for (const DatePanelBox& box : panel.boxes) texts.push_back(box.text);
    return texts;
  }
  // Builds the box texts in the order of the draw, four characters each: 7 gives "  7 " and 12
  // gives " 12 ".
  static std::vector<std::string> Expected(const data::Draw& draw) {
    std::vector<std::string> texts;
    for (const int v : draw) texts.push_back((v < 10 ? "  " : " ") + std::to_string(v) + " ");
    return texts;
  }
  static int FramedCount(const DatePanel& panel) {
    return static_cast<int>(std::count_if(panel.cells.begin(), panel.cells.end(),
                                          [](const DatePanelCell& c) { return c.framed; }));
  }
  // Row and column count from 1, and column 1 is Sunday. Row 4, column 7 is cells[3 * 7 + 6],
  // index 27.
  static const DatePanelCell& Cell(const DatePanel& panel, int row, int column) {
    return panel.cells[static_cast<std::size_t>((row - 1) * 7 + column - 1)];
  }
};

TEST_F(DatePanelTest, LastDrawOfTheChartSelector) {
  // The last two arguments are the number of draws and the day after the last draw. Both are 420
  // here, since the rows 0..419 lie on the days 0..419.
  const DatePanel panel = ComputeDatePanel(store_, StartSelection(app::kChartDateScreen, 420, 420),
                                           app::kChartDateScreen);
  EXPECT_EQ(panel.selected_date_text, "Saturday December 28, 1996");
  // The count starts after 30 characters: this date has 26 and gets 4 spaces, while the 24 of
  // "Friday February  6, 2004" further down get 6.
  EXPECT_EQ(panel.selected_count_text, "Saturday December 28, 1996    (420 Draws)");
  EXPECT_EQ(panel.centered_date_text,
            std::string(12, ' ') + "Saturday December 28, 1996" + std::string(12, ' '));
  EXPECT_EQ(panel.month_title, "        December  1996        ");
  // December 1996 starts on a Sunday, so the 28th is the Saturday of the fourth week.
  EXPECT_EQ(Cell(panel, 1, 1).text, "  1 ");
  EXPECT_TRUE(Cell(panel, 4, 7).framed);
  EXPECT_EQ(Cell(panel, 4, 7).text, " 28 ");
  EXPECT_EQ(FramedCount(panel), 1);
  // A cell outside the month holds five spaces, one more than the four characters of a cell with a
  // day.
  EXPECT_EQ(Cell(panel, 6, 1).text, "     ");
  EXPECT_EQ(BoxTexts(panel), Expected(store_.ArchiveRow(419)));
}

TEST_F(DatePanelTest, GeometryOfCellsAndBoxes) {
  const DatePanel panel = ComputeDatePanel(store_, StartSelection(app::kGraphDateScreen, 420, 420),
                                           app::kGraphDateScreen);
  const DatePanelCell& cell = Cell(panel, 2, 3);
  // The text starts 3 right of and 5 below the frame's corner; in the number boxes the offsets are
  // 7 and 11.
  EXPECT_EQ(cell.text_position, (platform::Point{108, 132}));
  EXPECT_EQ(cell.frame_from, (platform::Point{105, 127}));
  EXPECT_EQ(cell.frame_to, (platform::Point{134, 152}));
  const DatePanelBox& box = panel.boxes[13];
  EXPECT_EQ(box.text_position, (platform::Point{501, 216}));
  EXPECT_EQ(box.frame_from, (platform::Point{494, 205}));
  EXPECT_EQ(box.frame_to, (platform::Point{530, 241}));
}

TEST_F(DatePanelTest, MonthChangeMovesTheFrameToTheNewMonth) {
  app::DateSelectionState s = StartSelection(app::kGraphDateScreen, 420, 420);
  // Row 0 is November 5, 1995, so December 1 is row 26 and December 31 is row 56.
  s.selected_draw = 56;
  const DatePanel december = ComputeDatePanel(store_, s, app::kGraphDateScreen);
  EXPECT_EQ(december.month_title, "        December  1995        ");
  // December 1995 starts on a Friday: the 31st is the Sunday of the sixth row.
  EXPECT_TRUE(Cell(december, 6, 1).framed);
  EXPECT_EQ(Cell(december, 6, 1).text, " 31 ");

  // Moves s itself to row 57, January 1, 1996, a Monday and so column 2.
  ASSERT_TRUE(Navigate(s, resources::kOneDrawAhead, app::kGraphDateScreen));
  const DatePanel january = ComputeDatePanel(store_, s, app::kGraphDateScreen);
  EXPECT_EQ(january.month_title, "         January  1996         ");
  EXPECT_EQ(Cell(january, 1, 1).text, "     ");
  EXPECT_TRUE(Cell(january, 1, 2).framed);
  EXPECT_EQ(Cell(january, 1, 2).text, "  1 ");
  EXPECT_FALSE(Cell(january, 6, 1).framed);
  EXPECT_EQ(FramedCount(january), 1);
  EXPECT_EQ(BoxTexts(january), Expected(store_.ArchiveRow(57)));
}

TEST_F(DatePanelTest, EntrySelectorReadsTheRecentWindow) {
  app::DateSelectionState s = StartSelection(app::kEntryDateScreen, 420, 420);
  // Record and draw must name the same draw: record 1 is row 238, the first of the last 182.
  s.selected_record = 1;
  s.selected_draw = 238;
  EXPECT_EQ(BoxTexts(ComputeDatePanel(store_, s, app::kEntryDateScreen)),
            Expected(store_.RecentRecord(1)));

  // The slot for the next draw is empty until a draw is entered, and lies a day past the store.
  s.selected_record = 183;
  // Record 183 is one past the 182 recent ones, and day 420 is one past the last draw.
  s.selected_draw = 420;
  for (const int state : {app::kEntryDateScreen, app::kDataEntryScreen}) {
    const DatePanel panel = ComputeDatePanel(store_, s, state);
    EXPECT_EQ(panel.selected_date_text, "Sunday December 29, 1996");
    EXPECT_EQ(BoxTexts(panel), std::vector<std::string>(20, "  0 "));
  }
}

// A history from Monday February 2, 2004 (day 3011) without a draw on February 4 and 5.
TEST(DatePanelOtherHistory, DatesDrawsByTheirDaysAndGraysDaysWithoutADraw) {
  data::DrawStore store;
  const std::vector<data::Draw> draws = RotatingDraws(200);
  int day = 3011;
  for (const data::Draw& draw : draws) {
    // The first two draws take days 3011 and 3012, and the third skips to 3015. From there on a
    // row r lies on day r + 3013, so the last, row 199, is on day 3212.
    if (day == 3013) day = 3015;
    ASSERT_TRUE(store.AddDrawOnDay(day++, draw, nullptr));
  }
  app::DateSelectionState s =
      StartSelection(app::kGraphDateScreen, store.total_draws(), store.last_day() + 1);
  // A row, not a day: row 2 is the third draw, hence "(3 Draws)" and February 6.
  s.selected_draw = 2;
  const DatePanel panel = ComputeDatePanel(store, s, app::kGraphDateScreen);
  EXPECT_EQ(panel.selected_date_text, "Friday February  6, 2004");
  EXPECT_EQ(panel.selected_count_text, "Friday February  6, 2004      (3 Draws)");
  EXPECT_EQ(panel.boxes[0].text, " " + platform::NumberToWidth(draws[2][0], 2) + " ");
  std::vector<int> gray;
  for (const DatePanelCell& cell : panel.cells) {
    // Turns a day number into a date in February: 3013 - 3011 + 2 = 4. The day is read just for
    // gray cells, as a cell outside the month may have none.
    if (cell.without_draw) gray.push_back(*cell.day - 3011 + 2);
  }
  // February 2004 starts on a Sunday: only the 4th and 5th are gray, not the days before the
  // first draw or after the last.
  EXPECT_EQ(gray, (std::vector<int>{4, 5}));

  // On the entry selector a later day picked for the new draw grays the days before it.
  app::DateSelectionState entry =
      StartSelection(app::kEntryDateScreen, store.total_draws(), store.last_day() + 1);
  // The new draw goes on day 3215, which leaves 3213 and 3214 without one. All three fall in
  // August 2004, so the month shown holds both gray days.
  ASSERT_TRUE(PickNewDrawDay(entry, store.last_day() + 3, store, app::kEntryDateScreen));
  const DatePanel next = ComputeDatePanel(store, entry, app::kEntryDateScreen);
  EXPECT_EQ(next.selected_date_text, data::DateText(store.last_day() + 3));
  int grayed = 0;
  for (const DatePanelCell& cell : next.cells) grayed += cell.without_draw ? 1 : 0;
  EXPECT_EQ(grayed, 2);
  // Refused because the last draw already has this day; the next pick is refused for its screen,
  // although its day is free.
  EXPECT_FALSE(PickNewDrawDay(entry, store.last_day(), store, app::kEntryDateScreen));
  EXPECT_FALSE(PickNewDrawDay(entry, store.last_day() + 5, store, app::kGraphDateScreen));
}

TEST(DatePrompt, FollowsTheSelectorBeneathTheOpenScreen) {
  struct Case {
    int state;
    std::string_view text;
    platform::Point position;
  };
  // The states come in pairs with one prompt each: 7 and 13, for instance, share text and
  // position. Between the pairs x changes while y stays 290.
  const Case cases[] = {
      {5, "Select End-Date for the Chart using Calendar", {330, 290}},
      {11, "Select End-Date for the Chart using Calendar", {330, 290}},
      {7, "Please use Calendar to Select the Date", {350, 290}},
      {13, "Please use Calendar to Select the Date", {350, 290}},
      {8, "Select Start-Date for the Graph using Calendar", {324, 290}},
      {12, "Select Start-Date for the Graph using Calendar", {324, 290}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PromptFor(c.state).text, c.text) << c.state;
    EXPECT_EQ(PromptFor(c.state).position, c.position) << c.state;
  }
  // A state without a date selector gets an empty text.
  EXPECT_TRUE(PromptFor(1).text.empty());
}

}  // namespace
}  // namespace archive
