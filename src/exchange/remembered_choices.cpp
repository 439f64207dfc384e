/*
 * Keeps one line per list of column names in a file beside the store and reads it back when a file
 * with the same names comes again. KeyOf turns the names into the tail of a line, and KeyOfLine
 * cuts that same tail from a stored line, so a lookup is a plain comparison of strings. Lines run
 * from oldest to newest: RememberChoices appends at the end and drops from the front, while
 * RememberedChoices searches from the end. Both find the file through RememberedChoicesFileOf.
 */
#include "exchange/remembered_choices.h"

#include <fstream>
#include <sstream>

#include "data/user_file.h"

namespace exchange {
namespace {

// A line: the delimiter's code, the day's column, the first and last number columns (0 where
// not chosen), the date form's name or "-", then the names; fields apart by tabs.
constexpr char kApart = '\t';

// A tab or line break inside a name would shift the fields or split the line, so each becomes a
// space. Writing and looking up both pass through here, so such a name still matches itself.
std::string Plain(std::string text) {
  for (char& c : text) {
    if (c == kApart || c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

// Each name is preceded by a tab, the first too: {"Date", "N1"} gives "\tDate\tN1". KeyOfLine
// returns its part with that leading tab, so the two compare equal.
std::string KeyOf(const std::vector<std::string>& names) {
  std::string key;
  for (const std::string& name : names) key.append(1, kApart).append(Plain(name));
  return key;
}

std::string LineOf(const std::vector<std::string>& names, const LayoutChoices& choices) {
  std::ostringstream line;
  // The code goes through unsigned char so that a delimiter above 127 is written as 128 to 255,
  // not as a negative number.
  line << (choices.delimiter ? static_cast<int>(static_cast<unsigned char>(*choices.delimiter)) : 0)
       << kApart << choices.date_column.value_or(0) << kApart
       << choices.first_number_column.value_or(0) << kApart
       << choices.last_number_column.value_or(0) << kApart
       << (choices.date_form ? std::string(DateFormName(*choices.date_form)) : "-") << KeyOf(names);
  return line.str();
}

std::optional<int> Chosen(int value) {
  return value > 0 ? std::optional<int>(value) : std::nullopt;
}

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

// The line's names part, from the fifth tab on.
std::string KeyOfLine(const std::string& line) {
  // The first search starts at 0, the later ones one past the last tab found. In
  // "59\t1\t2\t7\t-\tDate\tN1" the fifth tab is the one before "Date". A line with fewer tabs
  // gives an empty key, which no list of names has.
  std::size_t at = 0;
  for (int i = 0; i < 5 && at != std::string::npos; ++i) at = line.find(kApart, at + (i > 0));
  return at == std::string::npos ? std::string() : line.substr(at);
}

}  // namespace

std::filesystem::path RememberedChoicesFileOf(const std::filesystem::path& store) {
  return store.string() + ".import-columns";
}

std::optional<LayoutChoices> RememberedChoices(const std::filesystem::path& store,
                                               const std::vector<std::string>& names) {
  if (names.empty()) return std::nullopt;
  const std::string key = KeyOf(names);
  const std::vector<std::string> lines = ReadLines(RememberedChoicesFileOf(store));
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    if (KeyOfLine(*line) != key) continue;
    std::istringstream fields(line->substr(0, line->size() - key.size()));
    int delimiter = 0, date_column = 0, first = 0, last = 0;
    std::string form;
    // A line whose numbers do not parse ends the search with nothing; no older line is tried.
    if (!(fields >> delimiter >> date_column >> first >> last >> form)) return std::nullopt;
    LayoutChoices choices;
    if (delimiter > 0 && delimiter < 256) choices.delimiter = static_cast<char>(delimiter);
    choices.date_column = Chosen(date_column);
    choices.first_number_column = Chosen(first);
    // A last number column counts only together with a first one: 0 and 7 read back as neither.
    choices.last_number_column = first > 0 ? Chosen(last) : std::nullopt;
    if (form != "-") choices.date_form = DateFormNamed(form);
    return choices;
  }
  return std::nullopt;
}

bool RememberChoices(const std::filesystem::path& store, const std::vector<std::string>& names,
                     const LayoutChoices& choices, std::string* error) {
  if (names.empty()) return true;
  const std::string key = KeyOf(names);
  std::vector<std::string> lines = ReadLines(RememberedChoicesFileOf(store));
  // Removing the old line before appending leaves one line per key and makes this one the newest,
  // so it is the last to be dropped.
  std::erase_if(lines, [&key](const std::string& line) { return KeyOfLine(line) == key; });
  lines.push_back(LineOf(names, choices));
  const std::size_t keep = kRememberedHeaders;
  std::string text;
  // With 51 lines and 50 kept, copying starts at index 1 and the oldest line falls away.
  for (std::size_t i = lines.size() > keep ? lines.size() - keep : 0; i < lines.size(); ++i) {
    text += lines[i] + "\n";
  }
  // Before the first import the data folder may not be there yet.
  std::error_code made;
  std::filesystem::create_directories(RememberedChoicesFileOf(store).parent_path(), made);
  return data::WriteUserFile(RememberedChoicesFileOf(store), text, error);
}

}  // namespace exchange
