/*
 * Carries a record from one store to another by way of its calendar day, because the same draw
 * gets a lower record number once later draws are added.
 */
#include "data/same_day_record.h"

namespace data {

std::optional<int> SameDayRecord(const DrawStore& shown, int record, const DrawStore& current) {
  if (record == DrawStore::kNewDrawSlot) {
    // Another draw after the last would put the new one after other days than those shown.
    if (current.total_draws() != shown.total_draws() || current.last_day() != shown.last_day()) {
      return std::nullopt;
    }
    return record;
  }
  if (record < 1 || record > DrawStore::kRingSlots) return std::nullopt;
  const int row = shown.DrawOfRecord(record);
  if (row < 0) return std::nullopt;
  const std::optional<int> current_row = current.DrawOnDay(shown.DayOfDraw(row));
  if (!current_row) return std::nullopt;
  // The last draw, at row total_draws() - 1, is record 182. If current has gained two draws since,
  // what was record 182 in shown is now 180.
  const int current_record = *current_row - current.total_draws() + DrawStore::kNewDrawSlot;
  if (current_record < 1 || current_record > DrawStore::kRingSlots) return std::nullopt;
  if (current.ArchiveRow(*current_row) != shown.ArchiveRow(row)) return std::nullopt;
  return current_record;
}

}  // namespace data
