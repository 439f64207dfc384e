/*
 * Builds the table of the program's screens, where a row ties a screen's state to its caption,
 * menu, help commands, place on the main window and the factory of its window. Two lists hold the
 * screens that have a button there, and a third holds those opened over a date selector.
 * AllScreens joins the three into one ScreenTable, and the order of the rows carries meaning. No
 * window is opened here; the rows only carry the factories.
 */
#include "program/all_screens.h"

#include <utility>
#include <vector>

#include "analyses/conjunction_window.h"
#include "analyses/frequency_analyzer_window.h"
#include "analyses/overdue_window.h"
#include "analyses/patterns_window.h"
#include "analyses/random_generator_window.h"
#include "analyses/regression_window.h"
#include "analyses/skipping_habit_window.h"
#include "app/screen_state.h"
#include "archive/chart_date_window.h"
#include "archive/data_entry_window.h"
#include "archive/entry_date_window.h"
#include "archive/frequency_chart_window.h"
#include "archive/graph_date_window.h"
#include "archive/trend_graph_window.h"
#include "program/screen_factory.h"
#include "resources/command_ids.h"

namespace program {
namespace {

using app::MainButton;
using platform::Rect;
namespace ids = resources;

// The main window's buttons are 229 by 35, in two columns of five.
constexpr Rect ButtonAt(int x, int y) { return Rect::FromSize(x, y, 229, 35); }

// The left column of the main window's buttons, from the top.
std::vector<app::ScreenRow> LeftColumn() {
  // Each button sits 20 further right and 35 lower than the one before, 35 being its height, so
  // the column steps down with no gap between rows. The last starts at 90 and is 229 wide, so it
  // ends at 319, just where the right column's last button starts; a wider button would overlap
  // there. The initializers name their fields and must keep the order in which ScreenRow declares
  // them. Where a row leaves out `charts_counts` or `opened_over`, the default of ScreenRow holds.
  return {
      {.state = app::kFrequencyAnalyzerScreen,
       .caption = "Frequency Analyzer",
       .menu = "menu1",
       .button = MainButton{ids::kFrequencyAnalysesButton, "Frequency Analyses", ButtonAt(10, 260)},
       .help_command = ids::kFrequencyAnalyzerHelp,
       .menu_help = ids::kFrequencyAnalyzerHelp,
       .charts_counts = true,
       .factory = MakeScreen<analyses::FrequencyAnalyzerWindow>()},
      {.state = app::kRegressionScreen,
       .caption = "Regression Analyzer",
       .menu = "menu2",
       .button =
           MainButton{ids::kRegressionAnalysesButton, "Regression Analyses", ButtonAt(30, 295)},
       .help_command = ids::kRegressionAnalyzerHelp,
       .menu_help = ids::kRegressionAnalyzerHelp,
       .factory = MakeScreen<analyses::RegressionWindow>()},
      {.state = app::kConjunctionScreen,
       .caption = "Conjunction Analyzer",
       .menu = "menu3",
       .button =
           MainButton{ids::kConjunctionAnalysesButton, "Conjunction Analyses", ButtonAt(50, 330)},
       .help_command = ids::kConjunctionAnalyzerHelp,
       .menu_help = ids::kConjunctionAnalyzerHelp,
       .charts_counts = true,
       .factory = MakeScreen<analyses::ConjunctionWindow>()},
      {.state = app::kOverdueScreen,
       .caption = "'OVERDUE' Chart",
       .menu = "menu4",
       .button = MainButton{ids::kOverdueChartButton, "'OVERDUE' Chart", ButtonAt(70, 365)},
       .help_command = ids::kOverdueChartHelp,
       .menu_help = ids::kOverdueChartHelp,
       .factory = MakeScreen<analyses::OverdueWindow>()},
      {.state = app::kChartDateScreen,
       .caption = "Frequency Chart - Select Date",
       .menu = "menu5",
       .button = MainButton{ids::kFrequencyChartButton, "Frequency Chart", ButtonAt(90, 400)},
       .help_command = ids::kChartDateHelp,
       .menu_help = ids::kChartSelectorHelp,
       .factory = MakeScreen<archive::ChartDateWindow>()},
  };
}

// The right column, from the top.
std::vector<app::ScreenRow> RightColumn() {
  // The mirror of the left column: x goes from 399 down to 319 in steps of 20, on the same five
  // heights. The menu names do not follow the rows here (6, 9, 8, 7, 0), so a row's menu cannot be
  // worked out from its place. The two date selectors have different commands in `help_command`
  // and `menu_help`, while the other three rows use one command for both.
  return {
      {.state = app::kPatternsScreen,
       .caption = "Patterns",
       .menu = "menu6",
       .button = MainButton{ids::kPatternsButton, "Patterns", ButtonAt(399, 260)},
       .help_command = ids::kPatternsHelp,
       .menu_help = ids::kPatternsHelp,
       .factory = MakeScreen<analyses::PatternsWindow>()},
      {.state = app::kSkippingHabitScreen,
       .caption = "Skipping Habit Table",
       .menu = "menu9",
       .button = MainButton{ids::kSkippingHabitButton, "Skipping Habit Table", ButtonAt(379, 295)},
       .help_command = ids::kSkippingHabitHelp,
       .menu_help = ids::kSkippingHabitHelp,
       .factory = MakeScreen<analyses::SkippingHabitWindow>()},
      {.state = app::kGraphDateScreen,
       .caption = "Archives - Trend Graph Select Date",
       .menu = "menu8",
       .button =
           MainButton{ids::kArchivesButton, "Archives and Trend Analyses", ButtonAt(359, 330)},
       .help_command = ids::kGraphDateHelp,
       .menu_help = ids::kGraphSelectorHelp,
       .factory = MakeScreen<archive::GraphDateWindow>()},
      {.state = app::kEntryDateScreen,
       .caption = "Enter New or Change Old Data - Select Date",
       .menu = "menu7",
       .button =
           MainButton{ids::kEnterDataButton, "Enter New or Change Old Data", ButtonAt(339, 365)},
       .help_command = ids::kEntryDateHelp,
       .menu_help = ids::kEntrySelectorHelp,
       .factory = MakeScreen<archive::EntryDateWindow>()},
      {.state = app::kRandomGeneratorScreen,
       .caption = "Random Numbers Generator",
       .menu = "menu0",
       .button = MainButton{ids::kRandomGeneratorButton, "Random Generator", ButtonAt(319, 400)},
       .help_command = ids::kRandomGeneratorHelp,
       .menu_help = ids::kRandomGeneratorHelp,
       .factory = MakeScreen<analyses::RandomGeneratorWindow>()},
  };
}

// Opened over the date selectors, with no button or help item of the main window.
std::vector<app::ScreenRow> SecondLevelScreens() {
  // Each `opened_over` names a date selector that has its own row in one of the two columns: the
  // chart's in the left, the graph's and the entry's in the right. The menu names differ from the
  // first column's by the underscore alone: "menu_1" belongs to the Frequency Chart, "menu1" to
  // the Frequency Analyzer.
  return {
      {.state = app::kFrequencyChartScreen,
       .caption = "Frequency Chart",
       .menu = "menu_1",
       .button = std::nullopt,
       .help_command = 0,
       .menu_help = ids::kChartHelp,
       .opened_over = app::kChartDateScreen,
       .charts_counts = true,
       .factory = MakeScreen<archive::FrequencyChartWindow>()},
      {.state = app::kTrendGraphScreen,
       .caption = "Trend Graph",
       .menu = "menu_2",
       .button = std::nullopt,
       .help_command = 0,
       .menu_help = ids::kGraphHelp,
       .opened_over = app::kGraphDateScreen,
       .factory = MakeScreen<archive::TrendGraphWindow>()},
      {.state = app::kDataEntryScreen,
       .caption = "Enter New Data",
       .menu = "menu_3",
       .button = std::nullopt,
       .help_command = 0,
       .menu_help = ids::kEntryHelp,
       .opened_over = app::kEntryDateScreen,
       .factory = MakeScreen<archive::DataEntryWindow>()},
  };
}

}  // namespace

// Each call builds the thirteen rows anew and returns the table by value. A new screen with a
// button belongs in one of the columns, at the place its button has.
app::ScreenTable AllScreens() {
  // In the order of the main window's buttons and of its Help menu: the left column from the
  // top, then the right one.
  std::vector<app::ScreenRow> rows = LeftColumn();
  // The elements of a braced list are const, so `part` is taken by value: the copy is what lets
  // the rows be moved out below. The second-level screens come last, which keeps the ten button
  // rows together at the front.
  for (std::vector<app::ScreenRow> part : {RightColumn(), SecondLevelScreens()}) {
    for (app::ScreenRow& row : part) rows.push_back(std::move(row));
  }
  return app::ScreenTable(std::move(rows));
}

}  // namespace program
