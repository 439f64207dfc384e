#pragma once

namespace app {

// ScreenState: which screen is in front. The main window's buttons open 1..10; the date
// selectors 5, 7 and 8 open the second-level screens 11..13 over themselves (each screen's row
// in the screen table says which, and what else the shell knows of it).
enum ScreenState : int {
  kMainScreen = 0,
  kFrequencyAnalyzerScreen = 1,
  kRegressionScreen = 2,
  kConjunctionScreen = 3,
  kOverdueScreen = 4,
  kChartDateScreen = 5,
  kPatternsScreen = 6,
  kEntryDateScreen = 7,
  kGraphDateScreen = 8,
  kSkippingHabitScreen = 9,
  kRandomGeneratorScreen = 10,
  kFrequencyChartScreen = 11,
  kTrendGraphScreen = 12,
  kDataEntryScreen = 13,
};

}  // namespace app
