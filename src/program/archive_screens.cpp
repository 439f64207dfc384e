#include "program/archive_screens.h"

#include "archive/chart_date_window.h"
#include "archive/data_entry_window.h"
#include "archive/date_selection.h"
#include "archive/entry_date_window.h"
#include "archive/frequency_chart_window.h"
#include "archive/graph_date_window.h"
#include "archive/trend_graph_window.h"
#include "program/screen_factory.h"

namespace program {

void RegisterArchiveScreens(app::ScreenRegistry& screens) {
  screens.Register(archive::kChartDateState, MakeScreen<archive::ChartDateWindow>());
  screens.Register(archive::kEntryDateState, MakeScreen<archive::EntryDateWindow>());
  screens.Register(archive::kGraphDateState, MakeScreen<archive::GraphDateWindow>());
  screens.Register(archive::kFrequencyChartState, MakeScreen<archive::FrequencyChartWindow>());
  screens.Register(archive::kTrendGraphState, MakeScreen<archive::TrendGraphWindow>());
  screens.Register(archive::kDataEntryState, MakeScreen<archive::DataEntryWindow>());
}

}  // namespace program
