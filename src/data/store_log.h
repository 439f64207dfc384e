#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace data {

// One change of the store, as the log beside it keeps it: what was done, from where, and what
// it did to the draws.
struct StoreLogEntry {
  std::string kind = {};    // "import", "update", "entry", "delete", "undo", "start-over"
  std::string source = {};  // a file's name or a web address as shown (no query), or empty
  std::string sha256 = {};  // of the bytes an import read; empty for other changes
  std::string what = {};    // "added 7 draws, changed 1, kept 8,353"
};

// The log keeps the last changes only, so that it stays small however long the store is used.
inline constexpr int kKeptStoreLogEntries = 1000;

// "<store>.log" beside the store file.
std::filesystem::path StoreLogPath(const std::filesystem::path& store);

// The entry as one line of the log, without its end of line: the local time with its offset
// from UTC, then the entry's fields, separated by tabs (a field's own tabs and line ends become
// spaces).
std::string StoreLogLine(const StoreLogEntry& entry, std::time_t when);

// Adds the entry to the log of `store`, keeping the last kKeptStoreLogEntries lines, by the one
// write rule; the caller holds the store's lock, so that two copies never lose each other's line.
// False with the reason in `error`; the store itself is never touched.
bool AppendStoreLog(const std::filesystem::path& store, const StoreLogEntry& entry,
                    std::string* error, std::time_t when = std::time(nullptr));

// A line of the log in a few words, for a dialog: "2027-01-05 03:40 import of daily.csv: added
// 7 draws, changed 0, kept 8,353" (the minute, without the seconds, offset and digest).
std::string StoreLogBrief(const std::string& line);

// The log's lines, oldest first; none when there is no log yet. False with the reason in `error`
// when it cannot be read.
bool ReadStoreLog(const std::filesystem::path& store, std::vector<std::string>* lines,
                  std::string* error);

}  // namespace data
