#include "exchange/csv_reader.h"

#include <cstdio>
#include <cstdlib>

namespace exchange {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// A start of spaces alone longer than this is fed on without waiting for more.
constexpr std::size_t kMaxStartBytes = 4096;

// libcsv grows its field buffer through this; refusing makes csv_parse stop with CSV_ENOMEM, so
// that one endless field (an unclosed quote in a huge file) cannot take all memory.
void* BoundedRealloc(void* block, std::size_t size) {
  if (size > CsvReader::kMaxFieldBytes + 1024) return nullptr;
  return std::realloc(block, size);  // NOLINT(cppcoreguidelines-no-malloc): libcsv frees it
}

// The first byte that no text file holds, or npos.
std::size_t FindControlByte(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') return i;
  }
  return std::string_view::npos;
}

// What a file that starts so is instead of a CSV file, said so that the user knows what to do;
// empty when it may be one.
std::string NotCsvFile(std::string_view start) {
  if (start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF")) {
    return "is written in UTF-16, not as a CSV file of plain text; save it as CSV (UTF-8) and "
           "import that";
  }
  // No CSV of draws starts a line with a bracket; the program's own JSON export does.
  const std::size_t first = start.find_first_not_of(" \t\r\n");
  if (first != std::string_view::npos && (start[first] == '[' || start[first] == '{')) {
    return "is JSON, not CSV; import reads CSV files (export --format csv writes one)";
  }
  if (start.starts_with("PK\x03\x04")) {
    return "is a ZIP archive, such as a spreadsheet (.xlsx, .ods), not a CSV file; save it as CSV "
           "from the spreadsheet program and import that";
  }
  return {};
}

}  // namespace

CsvReader::CsvReader(char delimiter, RecordHandler handler) : handler_(std::move(handler)) {
  csv_init(&parser_, CSV_APPEND_NULL);
  csv_set_delim(&parser_, static_cast<unsigned char>(delimiter));
  csv_set_realloc_func(&parser_, BoundedRealloc);
}

CsvReader::~CsvReader() { csv_free(&parser_); }

bool CsvReader::Stop(int line, const std::string& why) {
  if (problem_.empty()) {
    problem_ = why;
    problem_line_ = line;
  }
  return false;
}

void CsvReader::OnField(void* text, std::size_t size, void* reader) {
  auto& self = *static_cast<CsvReader*>(reader);
  if (!self.in_record_) {
    self.in_record_ = true;
    self.record_.fields.clear();
    self.record_.field_count = 0;
  }
  ++self.record_.field_count;
  if (self.record_.field_count <= kMaxFields) {
    self.record_.fields.emplace_back(static_cast<const char*>(text), size);
  }
}

void CsvReader::OnRecordEnd(int /*terminator*/, void* reader) {
  auto& self = *static_cast<CsvReader*>(reader);
  if (!self.in_record_) return;
  self.in_record_ = false;
  // A line of spaces alone makes a record of one empty field.
  if (self.record_.line == 0) self.record_.line = self.line_;
  self.handler_(self.record_);
  self.record_.line = 0;
}

bool CsvReader::ParseLine(std::string_view line) {
  if (csv_parse(&parser_, line.data(), line.size(), OnField, OnRecordEnd, this) != line.size()) {
    const int error = csv_error(&parser_);
    if (error == CSV_ENOMEM || error == CSV_ETOOBIG) {
      return Stop(record_.line, "a field is longer than " + std::to_string(kMaxFieldBytes >> 20) +
                                    " MB; is a quote opened there and never closed?");
    }
    return Stop(line_, csv_strerror(error));
  }
  return true;
}

bool CsvReader::Feed(std::string_view bytes) {
  if (!problem_.empty()) return false;
  if (!at_start_) return FeedLines(bytes);
  // The byte-order mark and the signs of another kind of file may come split over pieces: the
  // start is held until it tells.
  start_.append(bytes);
  const std::size_t text = start_.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  const bool known = start_.size() >= kByteOrderMark.size() + 1 &&
                     start_.find_first_not_of(" \t\r\n", text) != std::string::npos;
  if (!known && start_.size() < kMaxStartBytes) return true;
  return FeedStart();
}

bool CsvReader::FeedStart() {
  at_start_ = false;
  std::string start;
  start.swap(start_);
  std::string_view bytes = start;
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    bytes.remove_prefix(kByteOrderMark.size());
  }
  if (const std::string what = NotCsvFile(bytes); !what.empty()) return Stop(1, what);
  return FeedLines(bytes);
}

bool CsvReader::FeedLines(std::string_view bytes) {
  while (!bytes.empty()) {
    if (!line_open_) ++line_;
    const std::size_t end = bytes.find('\n');
    const std::string_view piece =
        bytes.substr(0, end == std::string_view::npos ? bytes.size() : end + 1);
    line_open_ = end == std::string_view::npos;
    bytes.remove_prefix(piece.size());
    if (const std::size_t bad = FindControlByte(piece); bad != std::string_view::npos) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned char>(piece[bad]));
      return Stop(line_, std::string("holds the byte ") + hex +
                             ", which no text file holds; is it the right file?");
    }
    // A record starts on the first line that holds anything after the last one ended.
    if (record_.line == 0 && piece.find_first_not_of(" \t\r\n") != std::string_view::npos) {
      record_.line = line_;
    }
    if (!ParseLine(piece)) return false;
  }
  return true;
}

bool CsvReader::Finish() {
  if (!problem_.empty()) return false;
  if (at_start_ && !FeedStart()) return false;
  // libcsv reports a quote left open at the end only in its strict mode, which also refuses a
  // quote inside an unquoted field (37°36'37.8"N); its public state tells the open quote.
  constexpr int kFieldBegun = 2;
  if (parser_.quoted != 0 && parser_.pstate == kFieldBegun) {
    return Stop(record_.line == 0 ? line_ : record_.line,
                "a quote opened on this line is never closed");
  }
  csv_fini(&parser_, OnField, OnRecordEnd, this);
  return true;
}

}  // namespace exchange
