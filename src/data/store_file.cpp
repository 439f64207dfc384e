#include "data/store_file.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "data/grouped_number.h"

namespace data {

namespace fs = std::filesystem;

namespace {

constexpr const char* kProgramFolder = "keldo-analyzer";
constexpr const char* kStoreFileName = "draws.img";
// Bounds the counter added to a taken name, so that a folder full of copies ends with a message.
constexpr int kMaxAsideAttempts = 1000;

bool Fail(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
  return false;
}

std::string ErrnoText() { return std::strerror(errno); }

std::string HomeDirectory() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return home;
  const passwd* entry = getpwuid(getuid());
  if (entry != nullptr && entry->pw_dir != nullptr) return entry->pw_dir;
  return {};
}

LoadOutcome Damaged(std::string message) {
  LoadOutcome outcome;
  outcome.kind = LoadOutcome::Kind::kDamaged;
  outcome.message = std::move(message);
  return outcome;
}

// Owns an open descriptor, so that every early return closes it.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() { Close(); }
  int get() const { return fd_; }
  void Reset(int fd) {
    Close();
    fd_ = fd;
  }
  // Returns false with errno set when closing reports a failure.
  bool Close() {
    if (fd_ < 0) return true;
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0;
  }

 private:
  int fd_;
};

// Reads the whole file, refusing one larger than any store so that a stray huge file cannot
// exhaust memory.
std::optional<std::vector<std::uint8_t>> ReadSmallFile(int fd, std::string* problem) {
  std::vector<std::uint8_t> bytes;
  std::uint8_t buffer[65536];
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      *problem = ErrnoText();
      return std::nullopt;
    }
    if (count == 0) return bytes;
    if (bytes.size() + static_cast<std::size_t>(count) > DrawStore::kMaxImageBytes) {
      *problem = "it is larger than any store of draws (at most " +
                 GroupedNumber(static_cast<long long>(DrawStore::kMaxImageBytes)) + " bytes)";
      return std::nullopt;
    }
    bytes.insert(bytes.end(), buffer, buffer + count);
  }
}

const char* StepText(SaveStep step) {
  switch (step) {
    case SaveStep::kCreateDirectory:
      return "creating the folder";
    case SaveStep::kCreateTemporary:
      return "creating the temporary file";
    case SaveStep::kWriteTemporary:
      return "writing the temporary file";
    case SaveStep::kSyncTemporary:
      return "flushing the temporary file to disk";
    case SaveStep::kCloseTemporary:
      return "closing the temporary file";
    case SaveStep::kRenameOverTarget:
      return "renaming the temporary file over the store";
    case SaveStep::kSyncDirectory:
      return "flushing the folder to disk";
  }
  return "an unknown step";
}

// One save in progress: owns the temporary file and removes it unless it became the store.
class AtomicSave {
 public:
  AtomicSave(const fs::path& target, const SaveFaults& faults)
      : target_(target),
        folder_(target.has_parent_path() ? target.parent_path() : fs::path(".")),
        faults_(faults) {}
  AtomicSave(const AtomicSave&) = delete;
  AtomicSave& operator=(const AtomicSave&) = delete;
  ~AtomicSave() {
    fd_.Close();
    if (!temporary_.empty() && !renamed_) ::unlink(temporary_.c_str());
  }

  bool Run(const std::vector<std::uint8_t>& image, std::string* error) {
    return CreateDirectory(error) && CreateTemporary(error) && WriteTemporary(image, error) &&
           SyncTemporary(error) && CloseTemporary(error) && RenameOverTarget(error) &&
           SyncDirectory(error);
  }

 private:
  bool Done(SaveStep step, std::string* error) const {
    if (faults_.stop_after != step) return true;
    return Fail(error, std::string("The save of ") + target_.string() + " stopped after " +
                           StepText(step) + " (an injected fault).");
  }

  bool CreateDirectory(std::string* error) {
    // Missing folders are made private to the user, as the XDG rules ask.
    std::error_code code;
    std::vector<fs::path> missing;
    for (fs::path p = folder_; !p.empty() && !fs::exists(p, code); p = p.parent_path()) {
      missing.push_back(p);
      if (p == p.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
      if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
        return Fail(error,
                    "Could not create the folder " + it->string() + ": " + ErrnoText() + ".");
      }
    }
    if (!fs::is_directory(folder_, code)) {
      return Fail(error, "Could not create the folder " + folder_.string() +
                             ": something else stands at that path.");
    }
    return Done(SaveStep::kCreateDirectory, error);
  }

  bool CreateTemporary(std::string* error) {
    std::string name = (folder_ / ("." + target_.filename().string() + ".tmp-XXXXXX")).string();
    // mkostemp opens with O_CREAT | O_EXCL and mode 0600, so no other file is ever reused.
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
      return Fail(error, "Could not create a temporary file in " + folder_.string() + ": " +
                             ErrnoText() + ".");
    }
    fd_.Reset(fd);
    temporary_ = name;
    return Done(SaveStep::kCreateTemporary, error);
  }

  bool WriteTemporary(const std::vector<std::uint8_t>& image, std::string* error) {
    std::size_t written = 0;
    while (written < image.size()) {
      const ssize_t count = ::write(fd_.get(), image.data() + written, image.size() - written);
      if (count < 0 && errno == EINTR) continue;
      if (count < 0) {
        return Fail(error, "Could not write the draws to " + temporary_ + ": " + ErrnoText() + ".");
      }
      written += static_cast<std::size_t>(count);
    }
    return Done(SaveStep::kWriteTemporary, error);
  }

  bool SyncTemporary(std::string* error) {
    if (::fsync(fd_.get()) != 0) {
      return Fail(error, "Could not flush " + temporary_ + " to disk: " + ErrnoText() + ".");
    }
    return Done(SaveStep::kSyncTemporary, error);
  }

  bool CloseTemporary(std::string* error) {
    if (!fd_.Close()) {
      return Fail(error, "Could not close " + temporary_ + ": " + ErrnoText() + ".");
    }
    return Done(SaveStep::kCloseTemporary, error);
  }

  bool RenameOverTarget(std::string* error) {
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
      return Fail(error, "Could not replace " + target_.string() + " with " + temporary_ + ": " +
                             ErrnoText() + ".");
    }
    renamed_ = true;
    return Done(SaveStep::kRenameOverTarget, error);
  }

  bool SyncDirectory(std::string* error) {
    FileDescriptor folder(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0 || ::fsync(folder.get()) != 0) {
      return Fail(error, "The draws were written to " + target_.string() +
                             ", but flushing the folder " + folder_.string() + " to disk failed: " +
                             ErrnoText() + "; they may be lost if the computer stops now.");
    }
    return Done(SaveStep::kSyncDirectory, error);
  }

  fs::path target_;
  fs::path folder_;
  SaveFaults faults_;
  FileDescriptor fd_{-1};
  std::string temporary_;
  bool renamed_ = false;
};

std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Renames without ever replacing an existing file; false with errno EEXIST when `to` is taken.
bool RenameNoReplace(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
    return true;
  }
  if (errno != EINVAL && errno != ENOSYS) return false;
  // Some file systems cannot refuse to replace; a link fails with EEXIST when `to` exists.
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
}

}  // namespace

fs::path DefaultStorePath() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (data_home != nullptr && fs::path(data_home).is_absolute()) {
    return fs::path(data_home) / kProgramFolder / kStoreFileName;
  }
  const std::string home = HomeDirectory();
  if (home.empty()) return {};
  return fs::path(home) / ".local" / "share" / kProgramFolder / kStoreFileName;
}

LoadOutcome LoadStoreFile(const fs::path& path) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    if (errno == ENOENT) return {};
    return Damaged("Could not read the saved draws in " + path.string() + ": " + ErrnoText() + ".");
  }
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return Damaged("The saved draws in " + path.string() + " are damaged: it is not a file.");
  }
  std::string problem;
  const std::optional<std::vector<std::uint8_t>> image = ReadSmallFile(fd.get(), &problem);
  if (!image) {
    return Damaged("Could not read the saved draws in " + path.string() + ": " + problem + ".");
  }
  std::optional<DrawStore> store = DrawStore::FromImage(*image, &problem);
  if (!store) {
    return Damaged("The saved draws in " + path.string() + " are damaged: " + problem + ".");
  }
  LoadOutcome outcome;
  outcome.kind = LoadOutcome::Kind::kLoaded;
  outcome.store = std::move(store);
  return outcome;
}

std::optional<fs::path> MoveAsideDamaged(const fs::path& path, std::string* error) {
  const std::string base = path.filename().string() + ".damaged-" + TimeStamp();
  for (int attempt = 1; attempt <= kMaxAsideAttempts; ++attempt) {
    const std::string name = attempt == 1 ? base : base + "-" + std::to_string(attempt);
    const fs::path aside = path.parent_path() / name;
    if (RenameNoReplace(path, aside)) return aside;
    if (errno != EEXIST) {
      Fail(error, "Could not move " + path.string() + " aside to " + aside.string() + ": " +
                      ErrnoText() + ".");
      return std::nullopt;
    }
  }
  Fail(error, "Could not move " + path.string() + " aside: " + std::to_string(kMaxAsideAttempts) +
                  " damaged copies named " + base + " already exist.");
  return std::nullopt;
}

bool SaveStoreFile(const fs::path& path, const DrawStore& store, std::string* error) {
  return SaveStoreFile(path, store, error, SaveFaults{});
}

bool SaveStoreFile(const fs::path& path, const DrawStore& store, std::string* error,
                   const SaveFaults& faults) {
  if (path.empty()) {
    return Fail(error, "There is no folder to save the draws in: set HOME or XDG_DATA_HOME.");
  }
  if (store.total_draws() == 0) return Fail(error, "There are no draws to save.");
  AtomicSave save(path, faults);
  return save.Run(store.ToImage(), error);
}

}  // namespace data
