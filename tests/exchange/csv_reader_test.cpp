// Our CSV reading: the csv-spectrum cases, and the line numbers and limits the import relies on.
#include "exchange/csv_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace exchange {
namespace {

namespace fs = std::filesystem;

// Feeds the text whole when piece is 0, otherwise in pieces of that many bytes, and returns the
// records delivered up to the end or the first problem. The problem comes back as "line N: ..."
// and is empty on success, so a test that passes no pointer does not learn of a failure except
// through the records.
std::vector<CsvRecord> ReadAll(std::string_view text, char delimiter = ',',
                               std::string* problem = nullptr, std::size_t piece = 0) {
  std::vector<CsvRecord> records;
  CsvReader reader(delimiter, [&](const CsvRecord& record) { records.push_back(record); });
  bool ok = true;
  if (piece == 0) {
    ok = reader.Feed(text);
  } else {
    for (std::size_t at = 0; ok && at < text.size(); at += piece)
      ok = reader.Feed(text.substr(at, piece));
  }
  // Finish runs only when each Feed succeeded; it is the step that tells the reader no more text
  // follows, as after a last line without a line end.
  ok = ok && reader.Finish();
  if (problem != nullptr) {
    *problem = ok ? "" : "line " + std::to_string(reader.problem_line()) + ": " + reader.problem();
  }
  return records;
}

std::string FileText(const fs::path& path) {
  // Binary mode hands the line ends to the reader as they stand in the file.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every case of the csv-spectrum test data: the header row names the keys of each object of
// the matching JSON file.
TEST(CsvReader, ReadsEveryCsvSpectrumCase) {
  const fs::path spectrum = fs::path(KELDO_SOURCE_DIR) / "tests/node/node_modules/csv-spectrum";
  ASSERT_TRUE(fs::is_directory(spectrum / "csvs"))
      << spectrum << " is missing: scripts/setup.sh installs it with npm ci";
  int cases = 0;
  for (const auto& entry : fs::directory_iterator(spectrum / "csvs")) {
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    nlohmann::json expected = nlohmann::json::parse(FileText(spectrum / "json" / (name + ".json")));
    // A case with a single row may have a bare object as its JSON; wrapping it lets the loop below
    // treat it as a list of one.
    if (expected.is_object()) expected = nlohmann::json::array({expected});
    if (name == "location_coordinates") {
      // The data's own slip: its JSON gives another phone number than its CSV holds. What the
      // case tests, quotes inside an unquoted field, is checked all the same.
      expected[0]["Contact Phone Number"] = "2095257564";
    }
    // Reading in pieces of 3 bytes makes quotes, delimiters and line ends fall on the border
    // between two Feed calls; the records must not change.
    for (std::size_t piece : {std::size_t{0}, std::size_t{3}}) {
      std::string problem;
      const std::vector<CsvRecord> records = ReadAll(FileText(entry.path()), ',', &problem, piece);
      ASSERT_EQ(problem, "");
      // One record more than the JSON has objects, for the header row.
      ASSERT_EQ(records.size(), expected.size() + 1);
      for (std::size_t row = 0; row < expected.size(); ++row) {
        nlohmann::json got = nlohmann::json::object();
        for (std::size_t i = 0; i < records[0].fields.size(); ++i) {
          // A row shorter than the header makes at() throw, which fails the test instead of
          // reading past the end.
          got[records[0].fields[i]] = records[row + 1].fields.at(i);
        }
        EXPECT_EQ(got, expected[row]) << "row " << row + 1 << ", read in pieces of " << piece;
      }
    }
    ++cases;
  }
  // Keeps the test from passing when the folder is there but holds few or no cases.
  EXPECT_GE(cases, 12);
}

TEST(CsvReader, EachRecordKnowsTheLineItStartsOn) {
  const std::string text =
      "\xEF\xBB\xBF"
      "a,b\r\n\r\n\"two\nlines\",x\n  \nlast,\"q\"\"q\"";
  // Whatever the pieces, the byte-order mark is found and dropped.
  for (std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{4}}) {
    EXPECT_EQ(ReadAll(text, ',', nullptr, piece)[0].fields, (std::vector<std::string>{"a", "b"}));
  }
  std::string problem;
  // JSON must be recognised behind the byte-order mark and the spaces, even when the bytes arrive
  // one by one.
  ReadAll("\xEF\xBB\xBF  [{\"date\": 1}]", ',', &problem, 1);
  EXPECT_NE(problem.find("is JSON"), std::string::npos) << problem;
  const std::vector<CsvRecord> records = ReadAll(text);
  ASSERT_EQ(records.size(), 3U);
  EXPECT_EQ(records[0].line, 1);
  EXPECT_EQ(records[0].fields, (std::vector<std::string>{"a", "b"})) << "no byte-order mark";
  EXPECT_EQ(records[1].line, 3);
  EXPECT_EQ(records[1].fields[0], "two\nlines");
  EXPECT_EQ(records[2].line, 6) << "blank lines and lines of spaces hold no record";
  EXPECT_EQ(records[2].fields[1], "q\"q");
}

TEST(CsvReader, TabsAndSemicolonsDelimitWhenAsked) {
  // Spaces around a field are dropped, those between the numbers stay.
  EXPECT_EQ(ReadAll("1995-11-05\t3 15 16\t x \n", '\t')[0].fields,
            (std::vector<std::string>{"1995-11-05", "3 15 16", "x"}));
  // Once the semicolon delimits, a comma is ordinary text, and a quoted semicolon splits nothing.
  EXPECT_EQ(ReadAll("a;\"b;c\";3,4\n", ';')[0].fields,
            (std::vector<std::string>{"a", "b;c", "3,4"}));
}

// The text is a std::string because one case holds a zero byte; problem is a part of the expected
// message.
struct BadCsv {
  std::string text;
  const char* problem;
};

class BadCsvs : public ::testing::TestWithParam<BadCsv> {};

TEST_P(BadCsvs, StopWithTheLine) {
  std::string problem;
  ReadAll(GetParam().text, ',', &problem);
  EXPECT_NE(problem.find(GetParam().problem), std::string::npos) << problem;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadCsvs,
    ::testing::Values(BadCsv{"a,b\nc,\"open\nd,e\n", "line 2: a quote opened on this line"},
                      BadCsv{std::string("a,b\nc,d\x00\x01,e\n", 12),
                             "line 2: holds the byte 0x00"},
                      BadCsv{"a\n\"" + std::string(2 * CsvReader::kMaxFieldBytes, 'x'),
                             "line 2: a field is longer than 1 MB"}));

// 2000 commas separate 2001 fields. The reader stores only the first kMaxFields of them, but
// field_count still gives the true width of the row.
TEST(CsvReader, KeepsAtMostItsLimitOfFieldsButCountsThemAll) {
  const std::vector<CsvRecord> records = ReadAll(std::string(2000, ',') + "\n");
  ASSERT_EQ(records.size(), 1U);
  EXPECT_EQ(records[0].field_count, 2001);
  EXPECT_EQ(records[0].fields.size(), static_cast<std::size_t>(CsvReader::kMaxFields));
}

}  // namespace
}  // namespace exchange
