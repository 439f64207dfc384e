#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "exchange/csv_reader.h"
#include "exchange/draw_file_layout.h"

namespace exchange {

// Counts, over every record of a file read with one delimiter, what each column looks like
// (dates of which shape, single numbers, lists of numbers), so that the date and number columns
// and the date form can be told apart with the whole file in view, in bounded memory.
class ColumnSurvey {
 public:
  ColumnSurvey(char delimiter, const data::Game& game) : game_(game), delimiter_(delimiter) {}

  void Add(const CsvRecord& record);
  // Ends the survey: records still held back while the table's first row was looked for are
  // counted as they would have been.
  void Finish();

  // The layout the counts leave no doubt about, with the user's choices taking precedence.
  // Without one, `problem` says what is unclear and which option settles it.
  std::optional<DrawFileLayout> Resolve(const LayoutChoices& choices, std::string* problem) const;

  // Rows in which some column holds a date: how well this delimiter splits the file.
  int dated_rows() const { return dated_rows_; }

 private:
  data::Game game_;
  struct Column {
    int dates = 0;
    std::array<int, DateShape::kKinds> shapes{};  // rows by DateShape::Kind
    int day_first_evidence = 0;                   // slashes whose first number is above 12
    int month_first_evidence = 0;                 // slashes whose second number is above 12
    int numbers = 0;                              // one whole number of one or two digits
    int number_lists = 0;                         // several such numbers in one field
    int example_line = 0;                         // the first row with slashes here
    std::string example_text;
    int first_line = 0;  // the first row with something here
    std::string first_text;
  };

  void CountField(Column& column, const std::string& field, const DateShape& shape,
                  const CsvRecord& record);
  void CountRow(const CsvRecord& record);
  void SettleLeadingRecords(const CsvRecord* first_row);
  bool IsDated(const CsvRecord& record);
  std::optional<int> FindDateColumn(const LayoutChoices& choices, std::string* problem) const;
  bool FindNumberColumns(const LayoutChoices& choices, DrawFileLayout& layout,
                         std::string* problem) const;
  std::optional<DateForm> FindDateForm(int column, std::string* problem) const;
  // Half the rows suffice, so that in a small file one bad row does not hide the layout.
  bool Most(int count) const { return count > 0 && count * 2 >= data_rows_; }
  std::string JoinFields(const CsvRecord& record) const;

  char delimiter_;
  int records_ = 0;  // records with something in them
  int blank_records_ = 0;
  bool header_ = false;
  // The records before the first that reads as a row of draws, held back until it comes: only
  // then is it known which of them are a title, comments, the header, or bad rows.
  std::vector<CsvRecord> leading_;
  bool leading_settled_ = false;
  int rows_from_line_ = 0;
  int table_line_ = 0;  // the header's line, or the first row's without one
  std::vector<std::string> names_;
  int data_rows_ = 0;
  int dated_rows_ = 0;
  std::vector<Column> columns_;
  std::map<int, int> field_counts_;  // fields per row -> rows
  std::vector<DateShape> shapes_;    // of the record being added
};

}  // namespace exchange
