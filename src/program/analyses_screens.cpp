#include "program/analyses_screens.h"

#include "analyses/conjunction_window.h"
#include "analyses/frequency_analyzer_window.h"
#include "analyses/overdue_window.h"
#include "analyses/patterns_window.h"
#include "analyses/random_generator_window.h"
#include "analyses/regression_window.h"
#include "analyses/skipping_habit_window.h"
#include "program/screen_factory.h"

namespace program {

void RegisterAnalysesScreens(app::ScreenRegistry& screens) {
  screens.Register(1, MakeScreen<analyses::FrequencyAnalyzerWindow>());
  screens.Register(2, MakeScreen<analyses::RegressionWindow>());
  screens.Register(3, MakeScreen<analyses::ConjunctionWindow>());
  screens.Register(4, MakeScreen<analyses::OverdueWindow>());
  screens.Register(6, MakeScreen<analyses::PatternsWindow>());
  screens.Register(9, MakeScreen<analyses::SkippingHabitWindow>());
  screens.Register(10, MakeScreen<analyses::RandomGeneratorWindow>());
}

}  // namespace program
