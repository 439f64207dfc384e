#include "data/results_source.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "data/file_descriptor.h"
#include "data/user_file.h"

namespace data {
namespace {

// Far more than any address; a longer file is not one the program wrote.
constexpr std::size_t kMaxSourceBytes = 8192;

}  // namespace

std::filesystem::path ResultsSourcePath(const std::filesystem::path& store) {
  std::filesystem::path source = store;
  source += ".source";
  return source;
}

bool RememberResultsSource(const std::filesystem::path& store, const std::string& address,
                           std::string* error) {
  // The store's folder may not be there yet, before the first import: it is made as the store's
  // lock makes it, for the user alone.
  const std::filesystem::path folder = store.parent_path();
  std::error_code ignored;  // a folder that cannot be made is named by the mkdir below
  if (folder.has_parent_path()) std::filesystem::create_directories(folder.parent_path(), ignored);
  if (!folder.empty() && ::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    *error = "cannot make the folder " + folder.string() + ": " + std::strerror(errno);
    return false;
  }
  return WriteUserFile(ResultsSourcePath(store), address + "\n", error);
}

std::optional<std::string> RememberedResultsSource(const std::filesystem::path& store,
                                                   std::string* error) {
  const std::filesystem::path path = ResultsSourcePath(store);
  const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) {
    if (errno != ENOENT) *error = "cannot read " + path.string() + ": " + std::strerror(errno);
    return std::nullopt;
  }
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
      static_cast<std::size_t>(status.st_size) > kMaxSourceBytes) {
    *error = path.string() + " is not an address the program kept; it was left as it is";
    return std::nullopt;
  }
  std::string text(static_cast<std::size_t>(status.st_size), '\0');
  const ssize_t got = ::read(fd.get(), text.data(), text.size());
  text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
    text.pop_back();
  }
  if (text.empty()) return std::nullopt;
  return text;
}

}  // namespace data
