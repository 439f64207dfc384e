/*
 * Enters the window classes of the analyses namespace in a screen registry that the caller owns,
 * each under its state constant and by way of a factory from MakeScreen.
 */
#include "program/analyses_screens.h"

#include "analyses/conjunction_window.h"
#include "analyses/frequency_analyzer_window.h"
#include "analyses/overdue_window.h"
#include "analyses/patterns_window.h"
#include "analyses/random_generator_window.h"
#include "analyses/regression_window.h"
#include "analyses/skipping_habit_window.h"
#include "app/screen_state.h"
#include "program/screen_factory.h"

namespace program {

// AllScreens pairs the same states with the same window classes, so changing a pair here leaves
// that table as it was.
void RegisterAnalysesScreens(app::ScreenRegistry& screens) {
  screens.Register(app::kFrequencyAnalyzerScreen, MakeScreen<analyses::FrequencyAnalyzerWindow>());
  screens.Register(app::kRegressionScreen, MakeScreen<analyses::RegressionWindow>());
  screens.Register(app::kConjunctionScreen, MakeScreen<analyses::ConjunctionWindow>());
  screens.Register(app::kOverdueScreen, MakeScreen<analyses::OverdueWindow>());
  screens.Register(app::kPatternsScreen, MakeScreen<analyses::PatternsWindow>());
  screens.Register(app::kSkippingHabitScreen, MakeScreen<analyses::SkippingHabitWindow>());
  screens.Register(app::kRandomGeneratorScreen, MakeScreen<analyses::RandomGeneratorWindow>());
}

}  // namespace program
