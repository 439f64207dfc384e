/*
 * Works out which columns of a draw file go unused and describes the chosen columns in words,
 * turning the layout's 0-based columns into the 1-based ones a user sees.
 */
#include "exchange/draw_file_layout.h"

namespace exchange {

std::vector<int> DrawFileLayout::LeftOutColumns() const {
  std::vector<int> left_out;
  // Only columns of a usual row are looked at, so extra fields in a longer row are not listed.
  for (int column = 0; column < usual_field_count; ++column) {
    if (column != date_column && !IsNumberColumn(column)) left_out.push_back(column);
  }
  return left_out;
}

std::string DrawFileLayout::ColumnsText() const {
  std::string text = "day from column " + std::to_string(date_column + 1) + " (" +
                     std::string(DateFormName(date_form)) + "), numbers from ";
  text += numbers_in_one_field() ? "column " + std::to_string(first_number_column + 1)
                                 : "columns " + std::to_string(first_number_column + 1) + " to " +
                                       std::to_string(last_number_column + 1);
  const std::vector<int> left_out = LeftOutColumns();
  for (std::size_t i = 0; i < left_out.size(); ++i) {
    // Three left out columns without names read ", columns 22, 23 and 24 left out"; a single one
    // reads ", column 22 left out".
    text += i == 0 ? (left_out.size() == 1 ? ", column " : ", columns ")
                   : (i + 1 == left_out.size() ? " and " : ", ");
    text += std::to_string(left_out[i] + 1);
    const std::string name = NameOf(left_out[i]);
    if (!name.empty()) text += " \"" + name + "\"";
  }
  if (!left_out.empty()) text += " left out";
  return text;
}

}  // namespace exchange
