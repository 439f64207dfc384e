// The import's preview: the first rows and each column's role, the choices that make a file
// read, and the choices kept for the next file of the same column names.
#include "exchange/import_preview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/remembered_choices.h"
#include "support/temp_dir.h"

namespace exchange {
namespace {

// Rows of a date and 21 numbers: which 20 are the draw's the file does not say.
std::string WideRows(int rows) {
  std::string csv;
  for (int day = 1; day <= rows; ++day) {
    csv += "2026-10-" + std::string(day < 10 ? "0" : "") + std::to_string(day);
    for (int i = 1; i <= 21; ++i) csv += "," + std::to_string((day + i) % 70 + 1);
    csv += "\n";
  }
  return csv;
}

ImportPreview Preview(const std::string& bytes, const LayoutChoices& choices,
                      const std::filesystem::path& store) {
  ImportRequest request;
  request.file = "wide.csv";
  request.bytes = bytes;
  request.store = store;
  request.choices = choices;
  return PreviewImport(request);
}

TEST(ImportPreview, AFileThatNeedsAChoiceIsShownAndReadsOnceTheColumnsAreChosen) {
  test_support::TempDir dir;
  const std::filesystem::path store = dir.path() / "draws.img";
  const ImportPreview asked = Preview(WideRows(12), {}, store);
  EXPECT_FALSE(asked.dry_run.ok);
  EXPECT_TRUE(asked.Shown());
  EXPECT_EQ(asked.table.rows.size(), static_cast<std::size_t>(kPreviewRows));
  EXPECT_EQ(asked.table.columns, 22);
  EXPECT_TRUE(asked.table.names.empty());

  LayoutChoices choices;
  choices.first_number_column = 2;
  choices.last_number_column = 21;
  const ImportPreview read = Preview(WideRows(12), choices, store);
  ASSERT_TRUE(read.dry_run.ok) << read.dry_run.errors;
  EXPECT_EQ(read.roles[0], ColumnRole::kDay);
  EXPECT_EQ(read.roles[1], ColumnRole::kNumber);
  EXPECT_EQ(read.roles[21], ColumnRole::kLeftOut);
  // Toggling: the last number out shrinks the draw's columns, a column past them joins them.
  EXPECT_EQ(ToggleNumberColumn(choices, read.roles, 20).last_number_column, 20);
  const LayoutChoices grown = ToggleNumberColumn(choices, read.roles, 21);
  EXPECT_EQ(grown.first_number_column, 2);
  EXPECT_EQ(grown.last_number_column, 22);

  for (const std::string& bytes : {std::string(), std::string("\x01\x02\x03\x7f", 4)}) {
    EXPECT_FALSE(Preview(bytes, {}, store).Shown()) << "an empty or binary file is refused";
  }
}

TEST(ImportPreview, ChoicesAreKeptForTheSameColumnNamesOnly) {
  test_support::TempDir dir;
  const std::filesystem::path store = dir.path() / "data" / "draws.img";
  const std::vector<std::string> names = {"Date", "B1", "B2"};
  LayoutChoices choices;
  choices.delimiter = '\t';
  choices.date_form = DateForm::kDayMonthYear;
  choices.date_column = 1;
  choices.first_number_column = 3;
  choices.last_number_column = 22;
  std::string error;
  ASSERT_TRUE(RememberChoices(store, names, choices, &error)) << error;
  choices.first_number_column = 2;
  ASSERT_TRUE(RememberChoices(store, names, choices, &error)) << error;
  ASSERT_TRUE(RememberChoices(store, {"Other"}, {}, &error)) << error;

  const std::optional<LayoutChoices> kept = RememberedChoices(store, names);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->delimiter, '\t');
  EXPECT_EQ(kept->date_form, DateForm::kDayMonthYear);
  EXPECT_EQ(kept->date_column, 1);
  EXPECT_EQ(kept->first_number_column, 2) << "the later choice for the same names";
  EXPECT_EQ(kept->last_number_column, 22);
  EXPECT_FALSE(RememberedChoices(store, {"Date", "B1"}));
  EXPECT_FALSE(RememberedChoices(store, {}));
}

}  // namespace
}  // namespace exchange
