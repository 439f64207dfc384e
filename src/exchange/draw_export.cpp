/*
 * Writes a whole store as one CSV or JSON string, built in memory row by row. Both writers walk
 * the rows by index, take the date from the row's day offset and let the store's game decide how
 * many numbers and bonus numbers a row has. The caller picks one of them through ExportDraws.
 */
#include "exchange/draw_export.h"

#include <span>

#include "data/iso_date.h"

namespace exchange {
namespace {

// Writes one or two digits without a leading zero: 7 gives "7", and 42 gives '4' (42 / 10) and '2'
// (42 % 10). The number must lie in 0 to 99, since the tens are written as a single character.
void AppendNumber(std::string& out, int number) {
  if (number >= 10) out += static_cast<char>('0' + number / 10);
  out += static_cast<char>('0' + number % 10);
}

// A game's numbers, then its bonus numbers: the columns an import of the file reads back.
std::string ExportCsv(const data::DrawStore& store) {
  const data::Game& game = store.game();
  const auto drawn = static_cast<std::size_t>(game.drawn);
  const auto bonus = static_cast<std::size_t>(game.bonus);
  std::string out = "date";
  for (std::size_t position = 1; position <= drawn; ++position) {
    out += ",n" + std::to_string(position);
  }
  for (std::size_t position = 1; position <= bonus; ++position) {
    // A lone bonus column is plain "bonus"; with two they are "bonus1" and "bonus2".
    out += ",bonus" + (bonus == 1 ? std::string() : std::to_string(position));
  }
  out += '\n';
  // A row is at most 10 + 20 * 3 + 1 characters.
  out.reserve(out.size() + static_cast<std::size_t>(store.total_draws()) * 72);
  // Days without a draw have no row, so that an import of the file gives the same store.
  for (int row = 0; row < store.total_draws(); ++row) {
    out += IsoDateOfOffset(store.DayOfDraw(row));
    // Only the first `drawn` places of the row belong to this game, which keeps the cells in step
    // with the header.
    for (const std::uint8_t number : std::span(store.ArchiveRow(row)).first(drawn)) {
      out += ',';
      AppendNumber(out, number);
    }
    for (const std::uint8_t number : std::span(store.BonusOf(row)).first(bonus)) {
      out += ',';
      AppendNumber(out, number);
    }
    out += '\n';
  }
  return out;
}

std::string ExportJson(const data::DrawStore& store) {
  const data::Game& game = store.game();
  std::string out = "[";
  out.reserve(static_cast<std::size_t>(store.total_draws()) * 100 + 4);
  for (int row = 0; row < store.total_draws(); ++row) {
    // The comma goes before each row but the first, so none trails the last one; a store without
    // rows gives "[\n]\n", still a valid array.
    out += row == 0 ? "\n" : ",\n";
    out += R"(  {"date": ")" + IsoDateOfOffset(store.DayOfDraw(row)) + R"(", "numbers": [)";
    const data::Draw& draw = store.ArchiveRow(row);
    for (int i = 0; i < game.drawn; ++i) {
      if (i > 0) out += ", ";
      AppendNumber(out, draw[static_cast<std::size_t>(i)]);
    }
    out += "]";
    // A game without bonus numbers gets no "bonus" member at all, rather than an empty array.
    if (game.bonus > 0) {
      out += R"(, "bonus": [)";
      for (int i = 0; i < game.bonus; ++i) {
        if (i > 0) out += ", ";
        AppendNumber(out, store.BonusOf(row)[static_cast<std::size_t>(i)]);
      }
      out += "]";
    }
    out += "}";
  }
  out += "\n]\n";
  return out;
}

}  // namespace

std::string ExportDraws(const data::DrawStore& store, ExportFormat format) {
  return format == ExportFormat::kCsv ? ExportCsv(store) : ExportJson(store);
}

}  // namespace exchange
