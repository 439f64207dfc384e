/*
 * Keeps the store's change log as text, one tab-separated line per change. Adding an entry is a
 * whole rewrite: the old lines are read back, the new one joins them, and the newest are written
 * out again. The brief form splits a line at its tabs, so the field order set when a line is built
 * must match the one read there.
 */
#include "data/store_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "data/file_descriptor.h"
#include "data/user_file.h"

namespace data {
namespace {

namespace fs = std::filesystem;

// More than kKeptStoreLogEntries lines of any length the program writes; only the end of a
// longer file, grown by hand, is read.
constexpr off_t kMaxLogBytes = off_t{1} << 20;

std::string Field(std::string text) {
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
  return text;
}

std::string LocalTime(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[40];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S %z", &local);
  return text;
}

// The end of the file, at most kMaxLogBytes, from the start of a line. A path that holds no
// regular file (a named pipe would block the read) is refused.
bool ReadLogText(const fs::path& path, std::string* text, std::string* error) {
  // O_NONBLOCK lets the open of a named pipe return at once, so that the file type can be checked
  // below.
  const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) {
    // No log yet is success with empty text, so the first entry starts the file.
    if (errno == ENOENT) return true;
    *error = "cannot read the change log " + path.string() + ": " + std::strerror(errno);
    return false;
  }
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    *error = "the change log " + path.string() + " is not a file; it was left as it is";
    return false;
  }
  // With the limit of 1,048,576 bytes, a file of 1,048,676 is read from byte 100.
  const off_t start = std::max<off_t>(0, status.st_size - kMaxLogBytes);
  text->resize(static_cast<std::size_t>(status.st_size - start));
  std::size_t got = 0;
  // One read may return less than asked, so the next goes on from `got`; a file that shrank
  // meanwhile ends the loop early, and the text is cut to what arrived.
  while (got < text->size()) {
    const ssize_t count =
        ::pread(fd.get(), text->data() + got, text->size() - got, start + static_cast<off_t>(got));
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    got += static_cast<std::size_t>(count);
  }
  text->resize(got);
  if (start > 0) text->erase(0, text->find('\n') + 1);
  return true;
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    if (end > begin) lines.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  return lines;
}

}  // namespace

fs::path StoreLogPath(const fs::path& store) {
  fs::path log = store;
  log += ".log";
  return log;
}

std::string StoreLogLine(const StoreLogEntry& entry, std::time_t when) {
  std::string line = LocalTime(when) + "\t" + Field(entry.kind) + "\t" + Field(entry.source) +
                     "\t" + Field(entry.what);
  if (!entry.sha256.empty()) line += "\tsha256 " + Field(entry.sha256);
  return line;
}

bool AppendStoreLog(const fs::path& store, const StoreLogEntry& entry, std::string* error,
                    std::time_t when) {
  std::vector<std::string> lines;
  // A log that cannot be read stops here, before the write below could replace its lines with the
  // new one alone.
  if (!ReadStoreLog(store, &lines, error)) return false;
  lines.push_back(StoreLogLine(entry, when));
  // With 1,000 old lines and one new, `keep` is 1,000 and the loop starts at index 1, dropping the
  // oldest.
  const std::size_t keep = std::min<std::size_t>(lines.size(), kKeptStoreLogEntries);
  std::string text;
  for (std::size_t i = lines.size() - keep; i < lines.size(); ++i) text += lines[i] + "\n";
  return WriteUserFile(StoreLogPath(store), text, error);
}

std::string StoreLogBrief(const std::string& line) {
  std::vector<std::string> fields;
  for (std::size_t begin = 0;;) {
    const std::size_t tab = line.find('\t', begin);
    fields.push_back(line.substr(begin, tab - begin));
    if (tab == std::string::npos) break;
    begin = tab + 1;
  }
  // A line with too few fields, such as one typed by hand, is shown as it stands.
  if (fields.size() < 4) return line;
  // The first 16 characters of "2027-01-05 03:40:12 +0100" are "2027-01-05 03:40".
  std::string brief = fields[0].substr(0, 16) + " " + fields[1];
  if (!fields[2].empty()) brief += " of " + fields[2];
  return brief + ": " + fields[3];
}

bool ReadStoreLog(const fs::path& store, std::vector<std::string>* lines, std::string* error) {
  std::string text;
  if (!ReadLogText(StoreLogPath(store), &text, error)) return false;
  *lines = LinesOf(text);
  return true;
}

}  // namespace data
