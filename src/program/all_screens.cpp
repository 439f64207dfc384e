/*
 * Builds the table that ties each screen's state to its window caption, its button and help
 * command in the main window, and the factory that MakeScreen supplies for its window class. A
 * screen that the main window does not offer has std::nullopt for its button and 0 for its help
 * command. The caption and the button text are separate strings and often differ: the button
 * "Frequency Analyses" belongs to the screen captioned "Frequency Analyzer". The fields of a row
 * are named, but C++ still requires them in the order in which the row's type declares them, so a
 * new row should copy the layout of its neighbours.
 */
#include "program/all_screens.h"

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

}  // namespace

// The first ten rows have a button and a help command, the last three neither. The button
// positions form two slanting columns. Going down, y grows by 35, the height of a button, so
// neighbours touch; the left column moves right by 20 a row, from 10 to 90, and the right one
// moves left by 20, from 399 to 319. The gap between them therefore shrinks from 399 - (10 + 229)
// = 160 pixels in the top row to 319 - (90 + 229) = 0 in the bottom one. A wider button or a sixth
// row with the same steps would make the columns overlap. Each call builds a new table.
app::ScreenTable AllScreens() {
  // In the order of the main window's buttons and of its Help menu: the left column from the
  // top, then the right one.
  return app::ScreenTable({
      {.state = app::kFrequencyAnalyzerScreen,
       .caption = "Frequency Analyzer",
       .button = MainButton{ids::kFrequencyAnalysesButton, "Frequency Analyses", ButtonAt(10, 260)},
       .help_command = ids::kFrequencyAnalyzerHelp,
       .factory = MakeScreen<analyses::FrequencyAnalyzerWindow>()},
      {.state = app::kRegressionScreen,
       .caption = "Regression Analyzer",
       .button =
           MainButton{ids::kRegressionAnalysesButton, "Regression Analyses", ButtonAt(30, 295)},
       .help_command = ids::kRegressionAnalyzerHelp,
       .factory = MakeScreen<analyses::RegressionWindow>()},
      {.state = app::kConjunctionScreen,
       .caption = "Conjunction Analyzer",
       .button =
           MainButton{ids::kConjunctionAnalysesButton, "Conjunction Analyses", ButtonAt(50, 330)},
       .help_command = ids::kConjunctionAnalyzerHelp,
       .factory = MakeScreen<analyses::ConjunctionWindow>()},
      {.state = app::kOverdueScreen,
       .caption = "'OVERDUE' Chart",
       .button = MainButton{ids::kOverdueChartButton, "'OVERDUE' Chart", ButtonAt(70, 365)},
       .help_command = ids::kOverdueChartHelp,
       .factory = MakeScreen<analyses::OverdueWindow>()},
      {.state = app::kChartDateScreen,
       .caption = "Frequency Chart - Select Date",
       .button = MainButton{ids::kFrequencyChartButton, "Frequency Chart", ButtonAt(90, 400)},
       .help_command = ids::kChartDateHelp,
       .factory = MakeScreen<archive::ChartDateWindow>()},
      {.state = app::kPatternsScreen,
       .caption = "Patterns",
       .button = MainButton{ids::kPatternsButton, "Patterns", ButtonAt(399, 260)},
       .help_command = ids::kPatternsHelp,
       .factory = MakeScreen<analyses::PatternsWindow>()},
      {.state = app::kSkippingHabitScreen,
       .caption = "Skipping Habit Table",
       .button = MainButton{ids::kSkippingHabitButton, "Skipping Habit Table", ButtonAt(379, 295)},
       .help_command = ids::kSkippingHabitHelp,
       .factory = MakeScreen<analyses::SkippingHabitWindow>()},
      {.state = app::kGraphDateScreen,
       .caption = "Archives - Trend Graph Select Date",
       .button =
           MainButton{ids::kArchivesButton, "Archives and Trend Analyses", ButtonAt(359, 330)},
       .help_command = ids::kGraphDateHelp,
       .factory = MakeScreen<archive::GraphDateWindow>()},
      {.state = app::kEntryDateScreen,
       .caption = "Enter New or Change Old Data - Select Date",
       .button =
           MainButton{ids::kEnterDataButton, "Enter New or Change Old Data", ButtonAt(339, 365)},
       .help_command = ids::kEntryDateHelp,
       .factory = MakeScreen<archive::EntryDateWindow>()},
      {.state = app::kRandomGeneratorScreen,
       .caption = "Random Numbers Generator",
       .button = MainButton{ids::kRandomGeneratorButton, "Random Generator", ButtonAt(319, 400)},
       .help_command = ids::kRandomGeneratorHelp,
       .factory = MakeScreen<analyses::RandomGeneratorWindow>()},
      // Opened from the date selectors, with no button or help item of the main window.
      {.state = app::kFrequencyChartScreen,
       .caption = "Frequency Chart",
       .button = std::nullopt,
       .help_command = 0,
       .factory = MakeScreen<archive::FrequencyChartWindow>()},
      {.state = app::kTrendGraphScreen,
       .caption = "Trend Graph",
       .button = std::nullopt,
       .help_command = 0,
       .factory = MakeScreen<archive::TrendGraphWindow>()},
      {.state = app::kDataEntryScreen,
       .caption = "Enter New Data",
       .button = std::nullopt,
       .help_command = 0,
       .factory = MakeScreen<archive::DataEntryWindow>()},
  });
}

}  // namespace program
