#pragma once

#include <csv.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace exchange {

// One record of a CSV file: its fields, with the line it starts on (quoted fields may hold line
// breaks, so a record can span several lines).
struct CsvRecord {
  int line = 0;
  std::vector<std::string> fields;  // at most CsvReader::kMaxFields
  int field_count = 0;              // all fields of the record, kept or not
};

// Reads CSV as RFC 4180 has it (quoted fields, doubled quotes, line breaks in quotes, CRLF or
// LF, a UTF-8 byte-order mark) through libcsv, fed in pieces, handing over each record as it
// ends. Spaces around unquoted fields are dropped and blank lines skipped. Memory stays bounded
// whatever the input: a field longer than kMaxFieldBytes or a byte that no text holds (a NUL or
// another control character) stops the reading with a problem naming the line.
class CsvReader {
 public:
  static constexpr std::size_t kMaxFieldBytes = 1 << 20;
  static constexpr int kMaxFields = 1000;
  using RecordHandler = std::function<void(const CsvRecord&)>;

  CsvReader(char delimiter, RecordHandler handler);
  CsvReader(const CsvReader&) = delete;
  CsvReader& operator=(const CsvReader&) = delete;
  ~CsvReader();

  // Both return false once the reading has stopped; `problem()` then says why.
  bool Feed(std::string_view bytes);
  bool Finish();

  // What stopped the reading, and on which line.
  const std::string& problem() const { return problem_; }
  int problem_line() const { return problem_line_; }

 private:
  static void OnField(void* text, std::size_t size, void* reader);
  static void OnRecordEnd(int terminator, void* reader);
  bool ParseLine(std::string_view line);
  bool FeedStart();
  bool FeedLines(std::string_view bytes);
  bool Stop(int line, const std::string& why);

  csv_parser parser_{};
  RecordHandler handler_;
  CsvRecord record_;
  bool at_start_ = true;    // for the byte-order mark
  std::string start_;       // the first bytes, held until they tell what the file is
  int line_ = 0;            // the line being fed, from 1
  bool in_record_ = false;  // a field of the current record has ended
  bool line_open_ = false;  // the last piece fed ended inside a line
  std::string problem_;
  int problem_line_ = 0;
};

}  // namespace exchange
