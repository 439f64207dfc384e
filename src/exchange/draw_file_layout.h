#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/date_form.h"
#include "data/game.h"

namespace exchange {

// Where a file of draws keeps what an import needs. Columns count from 0 here and from 1 in
// every message and option.
struct DrawFileLayout {
  // The game whose draws the rows hold: its numbers, then its bonus numbers.
  data::Game game = data::BuiltInGame();
  char delimiter = ',';
  bool header = false;  // the first record names the columns
  int date_column = 0;
  int first_number_column = 1;
  int last_number_column = 20;  // equal to the first when one field holds all 20
  DateForm date_form = DateForm::kIso;
  int usual_field_count = 21;  // the number of fields most rows have
  // Records that start before this line are no rows of draws: lines before the header (a
  // title, a comment), and the header itself. 0 reads from the first line.
  int rows_from_line = 0;
  int lines_before_header = 0;     // of them, the lines skipped before the header or rows
  std::vector<std::string> names;  // the header's cells, when there is a header
  int latest_year = 0;             // that a two-digit year may name

  bool numbers_in_one_field() const { return first_number_column == last_number_column; }
  // The numbers a row holds for one draw: the game's, then its bonus numbers.
  int numbers_of_draw() const { return game.drawn + game.bonus; }
  bool IsNumberColumn(int column) const {
    return column >= first_number_column && column <= last_number_column;
  }
  // The columns of a usual row that are neither the day nor the draw's numbers.
  std::vector<int> LeftOutColumns() const;
  // "day from column 2 (DD/MM/YYYY), numbers from columns 3 to 22, column 23 "Bonus" left out".
  std::string ColumnsText() const;
  // The header's name of a column, or "" without one.
  std::string NameOf(int column) const {
    return column < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(column)] : "";
  }
};

// What the user settled on the command line; the rest is found from the file. Columns from 1.
struct LayoutChoices {
  data::Game game = data::BuiltInGame();  // the store's, whose draws the file holds
  std::optional<char> delimiter;
  std::optional<DateForm> date_form;
  std::optional<int> date_column;
  std::optional<int> first_number_column;
  std::optional<int> last_number_column;

  // Whether anything was chosen: a file read with no choice needs none kept.
  bool Any() const { return delimiter || date_form || date_column || first_number_column; }
};

}  // namespace exchange
