/*
 * Enters the window classes of the archive namespace in the caller's screen registry, each as a
 * factory under its state constant.
 */
#include "program/archive_screens.h"

#include "app/screen_state.h"
#include "archive/chart_date_window.h"
#include "archive/data_entry_window.h"
#include "archive/entry_date_window.h"
#include "archive/frequency_chart_window.h"
#include "archive/graph_date_window.h"
#include "archive/trend_graph_window.h"
#include "program/screen_factory.h"

namespace program {

// The same pairs also stand in AllScreens. The date selectors come first here, then the screens
// that are opened from them.
void RegisterArchiveScreens(app::ScreenRegistry& screens) {
  screens.Register(app::kChartDateScreen, MakeScreen<archive::ChartDateWindow>());
  screens.Register(app::kEntryDateScreen, MakeScreen<archive::EntryDateWindow>());
  screens.Register(app::kGraphDateScreen, MakeScreen<archive::GraphDateWindow>());
  screens.Register(app::kFrequencyChartScreen, MakeScreen<archive::FrequencyChartWindow>());
  screens.Register(app::kTrendGraphScreen, MakeScreen<archive::TrendGraphWindow>());
  screens.Register(app::kDataEntryScreen, MakeScreen<archive::DataEntryWindow>());
}

}  // namespace program
