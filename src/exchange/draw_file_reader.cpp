/*
 * Turns a file of draws into one draw a day, in two passes over bytes held in memory. The first
 * pass splits the bytes with each likely delimiter and surveys the columns until a layout is
 * settled; the second reads the rows by that layout. DayTable gathers the second pass's rows by
 * day, catching repeats and conflicts. Problems pile up in one ImportErrors, and draws are handed
 * over only when it is empty at the end.
 */
#include "exchange/draw_file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/calendar.h"
#include "data/draw_store.h"
#include "data/grouped_number.h"
#include "exchange/column_survey.h"
#include "exchange/csv_reader.h"
#include "exchange/draw_row_reader.h"

namespace exchange {
namespace {

// The order matters: the comma is tried even when the file holds none, and on equal results the
// earlier delimiter wins.
constexpr char kCandidateDelimiters[] = {',', ';', '\t'};

std::string SizeLimitText() { return std::to_string(kMaxDrawFileBytes >> 20) + " MB"; }

}  // namespace

// Refused at once when it is larger than kMaxDrawFileBytes, so that memory stays bounded; a pipe
// or device is read up to that size.
std::optional<std::string> ReadBoundedFile(const std::filesystem::path& path, std::string* why) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    *why = std::string("cannot be read: ") + std::strerror(errno);
    return std::nullopt;
  }
  // Closes the descriptor on every return below; copying is deleted so that it can't be closed
  // twice.
  struct Closer {
    explicit Closer(int f) : fd(f) {}
    Closer(const Closer&) = delete;
    Closer& operator=(const Closer&) = delete;
    ~Closer() { ::close(fd); }
    int fd;
  } const closer(fd);
  struct stat status {};
  // Opening a folder for reading succeeds, so it has to be caught here to get a clear message. If
  // fstat fails, the zeroed status matches neither check and the loop below still keeps the limit.
  if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
    *why = "is a folder, not a file";
    return std::nullopt;
  }
  const std::string too_large = "is larger than any history of draws (more than " +
                                SizeLimitText() + "); is it the right file?";
  // Only a regular file has a size worth checking up front. The message starts with its own "is",
  // so substr(3) drops the "is " of the shared text.
  if (S_ISREG(status.st_mode) && static_cast<std::size_t>(status.st_size) > kMaxDrawFileBytes) {
    *why = "is " + data::GroupedNumber(status.st_size) + " bytes, " + too_large.substr(3);
    return std::nullopt;
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    // A signal interrupted the read before any byte came; nothing is lost by trying again.
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      *why = std::string("cannot be read: ") + std::strerror(errno);
      return std::nullopt;
    }
    if (count == 0) return bytes;
    // Checked before appending, so `bytes` never passes the limit, even for a pipe or a file that
    // grows meanwhile. A file of exactly the limit is accepted.
    if (bytes.size() + static_cast<std::size_t>(count) > kMaxDrawFileBytes) {
      *why = too_large;
      return std::nullopt;
    }
    bytes.append(buffer, static_cast<std::size_t>(count));
  }
}

// The line is no record: it is taken out whole.
std::optional<char> TakeSeparatorLine(std::string* bytes) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  constexpr std::string_view kKey = "sep=";
  const std::size_t start =
      std::string_view(*bytes).starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  const std::string_view rest = std::string_view(*bytes).substr(start);
  // The length check makes sure that there is a character after "sep=" to take as the delimiter.
  if (rest.size() < kKey.size() + 1 || !rest.starts_with(kKey)) return std::nullopt;
  const char delimiter = rest[kKey.size()];
  const std::string_view after = rest.substr(kKey.size() + 1);
  const bool line_ends = after.empty() || after.starts_with('\n') || after.starts_with("\r\n");
  // With "sep=" and nothing more on the line, the character taken is the line break itself. A
  // quote can't separate fields, as it encloses them, and "sep=;x" is ordinary text.
  if (delimiter == '\n' || delimiter == '\r' || delimiter == '"' || !line_ends) {
    return std::nullopt;
  }
  // Removes the five characters of "sep=;" and leaves a byte-order mark before them in place. This
  // comes last because `rest` and `after` are views into these bytes.
  bytes->erase(start, kKey.size() + 1);
  return delimiter;
}

namespace {

// One way of splitting the file into fields, surveyed in full.
struct DelimiterTrial {
  // The reader's handler holds `this`, so a trial must stay at one address; FindLayout keeps each
  // behind a unique_ptr. The survey is declared before the reader that feeds it, and so outlives
  // it.
  DelimiterTrial(char delimiter, const data::Game& game)
      : survey(delimiter, game), reader(delimiter, [this](const CsvRecord& r) { survey.Add(r); }) {}
  ColumnSurvey survey;
  CsvReader reader;
  bool read = false;
};

// Tries every candidate delimiter (or the one given) and keeps the layout of the one that splits
// the file into dates and numbers; when none does, says why for the one that came closest.
std::optional<DrawFileLayout> FindLayout(std::string_view bytes, const LayoutChoices& choices,
                                         const std::string& delimiter_source,
                                         ImportErrors* errors) {
  std::vector<std::unique_ptr<DelimiterTrial>> trials;
  if (choices.delimiter) {
    trials.push_back(std::make_unique<DelimiterTrial>(*choices.delimiter, choices.game));
  } else {
    // A delimiter the file never holds leaves one field a row, which cannot hold a draw.
    for (char delimiter : kCandidateDelimiters) {
      // Always trying the comma also means that `trials` is never empty, which the use of
      // trials.front() below relies on.
      if (bytes.find(delimiter) != std::string_view::npos || delimiter == kCandidateDelimiters[0]) {
        trials.push_back(std::make_unique<DelimiterTrial>(delimiter, choices.game));
      }
    }
  }
  for (auto& trial : trials) {
    trial->read = trial->reader.Feed(bytes) && trial->reader.Finish();
    trial->survey.Finish();
  }
  std::optional<DrawFileLayout> best;
  const DelimiterTrial* closest = nullptr;
  std::string closest_problem;
  for (const auto& trial : trials) {
    // A trial whose reading stopped surveyed only part of the file, so it offers no layout.
    if (!trial->read) continue;
    std::string problem;
    std::optional<DrawFileLayout> layout = trial->survey.Resolve(choices, &problem);
    // More fields in a usual row mean a better split: 21 fields by ';' beat 2 by ','.
    if (layout && (!best || layout->usual_field_count > best->usual_field_count)) best = layout;
    // Of the delimiters that fail, the one with the most dated rows gives the message, as it came
    // nearest to splitting the file properly.
    if (!layout &&
        (closest == nullptr || trial->survey.dated_rows() > closest->survey.dated_rows())) {
      closest = trial.get();
      closest_problem = problem;
    }
  }
  if (best) return best;
  // Neither a layout nor a failed one means that every trial stopped while reading, so the first
  // one's reading problem is reported with its line.
  if (closest == nullptr) {
    const CsvReader& reader = trials.front()->reader;
    errors->Add(reader.problem_line(), 0, reader.problem());
  } else {
    // With the user's delimiter the likelier mistake is the delimiter, not the columns.
    if (choices.delimiter) {
      // Adds, for example, "; or is ';', the --delimiter given, not the file's?" to the survey's
      // problem.
      closest_problem +=
          "; or is " +
          (*choices.delimiter == '\t' ? std::string("tab")
                                      : "'" + std::string(1, *choices.delimiter) + "'") +
          ", " + delimiter_source + ", not the file's?";
    }
    errors->Add(0, 0, closest_problem);
  }
  return std::nullopt;
}

// Keeps one draw a day while the rows are read, in memory bounded by the calendar.
class DayTable {
 public:
  // One slot for each day of the calendar, allocated once, so that repeated rows take no more
  // memory.
  DayTable() : lines_(kDays), draws_(kDays), bonus_(kDays) {}

  void Add(const RowReading& row, int line, int date_column, DrawFileContents* contents,
           ImportErrors* errors) {
    // The day must lie between kFirstDay and kLastDay, as the index is not checked. Callers pass
    // only rows read without problems.
    const auto day = static_cast<std::size_t>(row.day_offset - data::DrawStore::kFirstDay);
    // Record lines count from 1, which leaves 0 free to mark an empty day.
    if (lines_[day] == 0) {
      lines_[day] = line;
      draws_[day] = row.draw;
      bonus_[day] = row.bonus;
    } else if (draws_[day] == row.draw && bonus_[day] == row.bonus) {
      ++contents->repeated_rows;
    } else {
      // The first row of the day stays in the table, so later rows are compared with it and each
      // conflict names its line.
      errors->Add(line, date_column,
                  data::PlainDateText(row.day_offset) + " is also on line " +
                      std::to_string(lines_[day]) + ", with other numbers");
    }
  }

  // Walking the slots in order yields the draws sorted by day, whatever order the file had.
  void CollectInto(DrawFileContents* contents) const {
    for (std::size_t day = 0; day < lines_.size(); ++day) {
      if (lines_[day] != 0) {
        contents->draws.push_back({static_cast<int>(day) + data::DrawStore::kFirstDay, draws_[day],
                                   lines_[day], bonus_[day]});
      }
    }
  }

 private:
  // Both end days count, hence the 1 added.
  static constexpr std::size_t kDays = data::DrawStore::kLastDay - data::DrawStore::kFirstDay + 1;

  std::vector<int> lines_;  // 0 while the day has no row
  std::vector<data::Draw> draws_;
  std::vector<data::Bonus> bonus_;
};

// A row of bare delimiters such as ",,," counts as blank too, as does a record without fields.
bool IsBlank(const CsvRecord& record) {
  for (const std::string& field : record.fields) {
    if (!field.empty()) return false;
  }
  return true;
}

}  // namespace

bool ReadDrawFile(const std::filesystem::path& file, const LayoutChoices& choices,
                  DrawFileContents* contents, ImportErrors* errors, int today) {
  std::string why;
  std::optional<std::string> bytes = ReadBoundedFile(file, &why);
  if (!bytes) {
    errors->Add(0, 0, why);
    return false;
  }
  return ReadDrawBytes(std::move(*bytes), choices, today, contents, errors);
}

bool ReadDrawBytes(std::string bytes, const LayoutChoices& choices, int today,
                   DrawFileContents* contents, ImportErrors* errors) {
  LayoutChoices settled = choices;
  std::string delimiter_source = "the --delimiter given";
  const std::optional<char> named = TakeSeparatorLine(&bytes);
  // The line is taken out even when the user gave a delimiter, since it must not be read as a row;
  // the user's choice still wins.
  if (named && !choices.delimiter) {
    settled.delimiter = named;
    delimiter_source = "the one its first line names";
  }
  std::optional<DrawFileLayout> layout = FindLayout(bytes, settled, delimiter_source, errors);
  if (!layout) return false;
  // Has to be set before the row reader is built from the layout. With a day in 2024 it is 2025,
  // so "25" names 2025 and "26" names 1926.
  layout->latest_year = data::OffsetToDate(today).year + 1;
  // The spreadsheet's line naming the delimiter is no line of the user's.
  if (named && layout->lines_before_header > 0) --layout->lines_before_header;

  const DrawRowReader row_reader(*layout);
  DayTable days;
  // Filled in before any row is read, so a caller can tell how the file was understood even when
  // its rows fail.
  contents->header = layout->header;
  contents->lines_skipped = layout->lines_before_header;
  contents->layout = *layout;
  contents->layout_found = true;
  // A bad row doesn't stop this pass: its problems are added and the next row is read, so the user
  // sees them all at once.
  CsvReader reader(layout->delimiter, [&](const CsvRecord& record) {
    if (IsBlank(record) || record.line < layout->rows_from_line) return;
    ++contents->rows;
    const RowReading row = row_reader.Read(record);
    for (const RowProblem& problem : row.problems)
      errors->Add(record.line, problem.column, problem.what);
    if (row.problems.empty()) {
      days.Add(row, record.line, layout->date_column + 1, contents, errors);
      if (row.short_year) {
        const int year = data::OffsetToDate(row.day_offset).year;
        // 0 stands for no such year yet, so the first one found has to replace it; the maximum
        // below needs no such check.
        if (contents->first_short_year == 0 || year < contents->first_short_year) {
          contents->first_short_year = year;
        }
        contents->last_short_year = std::max(contents->last_short_year, year);
      }
    }
  });
  if (!reader.Feed(bytes) || !reader.Finish()) {
    errors->Add(reader.problem_line(), 0, reader.problem());
  }
  // Looks at the whole list, so `errors` must come in empty. On failure the draws stay
  // uncollected, though the row counts and the layout are already set.
  if (!errors->empty()) return false;
  days.CollectInto(contents);
  return true;
}

}  // namespace exchange
