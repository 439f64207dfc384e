#pragma once

#include <optional>

#include "exchange/date_form.h"

namespace exchange {

// Where a file of draws keeps what an import needs. Columns count from 0 here and from 1 in
// every message and option.
struct DrawFileLayout {
  char delimiter = ',';
  bool header = false;  // the first record names the columns
  int date_column = 0;
  int first_number_column = 1;
  int last_number_column = 20;  // equal to the first when one field holds all 20
  DateForm date_form = DateForm::kIso;
  int usual_field_count = 21;  // the number of fields most rows have

  bool numbers_in_one_field() const { return first_number_column == last_number_column; }
};

// What the user settled on the command line; the rest is found from the file. Columns from 1.
struct LayoutChoices {
  std::optional<char> delimiter;
  std::optional<DateForm> date_form;
  std::optional<int> date_column;
  std::optional<int> first_number_column;
  std::optional<int> last_number_column;
};

}  // namespace exchange
