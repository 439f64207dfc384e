/*
 * Builds the chance report from the store's draws, then sets its first and last day from the store
 * itself.
 */
#include "program/whole_history_report.h"

namespace program {

report::ChanceReport WholeHistoryReport(const data::DrawStore& store, unsigned seed) {
  report::ChanceReport chance = report::BuildChanceReport(report::DrawsOf(store), {.seed = seed});
  chance.first_day = store.first_day();
  chance.last_day = store.last_day();
  return chance;
}

}  // namespace program
