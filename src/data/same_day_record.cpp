#include "data/same_day_record.h"

namespace data {

std::optional<int> SameDayRecord(const DrawStore& shown, int record, const DrawStore& current) {
  if (record == DrawStore::kNewDrawSlot) {
    if (current.total_draws() != shown.total_draws()) return std::nullopt;
    return record;
  }
  if (record < 1 || record > DrawStore::kRingSlots) return std::nullopt;
  const int day_offset = shown.DayOffsetOfRecord(record);
  if (day_offset < 0) return std::nullopt;
  const int current_record = day_offset - current.total_draws() + DrawStore::kNewDrawSlot;
  if (current_record < 1 || current_record > DrawStore::kRingSlots) return std::nullopt;
  if (current.ArchiveRow(day_offset) != shown.ArchiveRow(day_offset)) return std::nullopt;
  return current_record;
}

}  // namespace data
