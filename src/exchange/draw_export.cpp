#include "exchange/draw_export.h"

#include "data/iso_date.h"

namespace exchange {
namespace {

void AppendNumber(std::string& out, int number) {
  if (number >= 10) out += static_cast<char>('0' + number / 10);
  out += static_cast<char>('0' + number % 10);
}

std::string ExportCsv(const data::DrawStore& store) {
  std::string out = "date";
  for (int position = 1; position <= data::kNumbersPerDraw; ++position) {
    out += ",n" + std::to_string(position);
  }
  out += '\n';
  // A row is at most 10 + 20 * 3 + 1 characters.
  out.reserve(out.size() + static_cast<std::size_t>(store.total_draws()) * 72);
  // Days without a draw have no row, so that an import of the file gives the same store.
  for (int row = 0; row < store.total_draws(); ++row) {
    out += IsoDateOfOffset(store.DayOfDraw(row));
    for (std::uint8_t number : store.ArchiveRow(row)) {
      out += ',';
      AppendNumber(out, number);
    }
    out += '\n';
  }
  return out;
}

std::string ExportJson(const data::DrawStore& store) {
  std::string out = "[";
  out.reserve(static_cast<std::size_t>(store.total_draws()) * 100 + 4);
  for (int row = 0; row < store.total_draws(); ++row) {
    out += row == 0 ? "\n" : ",\n";
    out += R"(  {"date": ")" + IsoDateOfOffset(store.DayOfDraw(row)) + R"(", "numbers": [)";
    const data::Draw& draw = store.ArchiveRow(row);
    for (std::size_t i = 0; i < draw.size(); ++i) {
      if (i > 0) out += ", ";
      AppendNumber(out, draw[i]);
    }
    out += "]}";
  }
  out += "\n]\n";
  return out;
}

}  // namespace

std::string ExportDraws(const data::DrawStore& store, ExportFormat format) {
  return format == ExportFormat::kCsv ? ExportCsv(store) : ExportJson(store);
}

}  // namespace exchange
