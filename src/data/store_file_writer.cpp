#include "data/store_file_writer.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "data/atomic_file.h"
#include "data/file_descriptor.h"
#include "data/store_check_value.h"

namespace data {

namespace fs = std::filesystem;

namespace {

// Links a path may pass through before it is taken for a loop, as the system counts them.
constexpr int kMaxLinks = 40;
constexpr const char* kTemporaryInfix = ".tmp-";
// mkostemp's six replaced characters.
constexpr std::size_t kTemporarySuffixLength = 6;

bool Fail(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
  return false;
}

std::string ErrnoText() { return std::strerror(errno); }

fs::path FolderOf(const fs::path& path) {
  return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// ".<name>.tmp-": every temporary file of a save of `target` starts so.
std::string TemporaryPrefix(const fs::path& target) {
  return "." + target.filename().string() + kTemporaryInfix;
}

bool IsTemporaryName(const std::string& name, const std::string& prefix) {
  if (name.size() != prefix.size() + kTemporarySuffixLength || !name.starts_with(prefix)) {
    return false;
  }
  for (std::size_t i = prefix.size(); i < name.size(); ++i) {
    const char c = name[i];
    const bool alphanumeric =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alphanumeric) return false;
  }
  return true;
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
  AtomicSave(const fs::path& path, const fs::path& target, const SaveFaults& faults)
      : path_(path), target_(target), folder_(FolderOf(target)), faults_(faults) {}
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

  bool renamed() const { return renamed_; }

 private:
  bool Done(SaveStep step, std::string* error) const {
    if (faults_.stop_after != step) return true;
    return Fail(error, std::string("The save of ") + target_.string() + " stopped after " +
                           StepText(step) + " (an injected fault).");
  }

  bool CreateDirectory(std::string* error) {
    // Only the store's own folder is made: a link's target folder is the user's to provide.
    if (!CreatePrivateFolders(FolderOf(path_), error)) return false;
    std::error_code code;
    if (!fs::is_directory(folder_, code)) {
      return Fail(error, "Could not save the draws in " + target_.string() + ": the folder " +
                             folder_.string() + " does not exist.");
    }
    return Done(SaveStep::kCreateDirectory, error);
  }

  bool CreateTemporary(std::string* error) {
    std::string name = (folder_ / (TemporaryPrefix(target_) + "XXXXXX")).string();
    // mkostemp opens with O_CREAT | O_EXCL and mode 0600, so no other file is ever reused.
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
      return Fail(error, "Could not create a temporary file in " + folder_.string() + ": " +
                             ErrnoText() + ".");
    }
    fd_.Reset(fd);
    temporary_ = name;
    // The new file keeps the permissions the user gave the old one.
    struct stat old {};
    if (::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
      ::fchmod(fd, old.st_mode & 07777);
    }
    return Done(SaveStep::kCreateTemporary, error);
  }

  bool WriteTemporary(const std::vector<std::uint8_t>& image, std::string* error) {
    const std::string_view bytes(reinterpret_cast<const char*>(image.data()), image.size());
    if (!WriteAll(fd_.get(), bytes)) {
      return Fail(error, "Could not write the draws to " + temporary_ + ": " + ErrnoText() + ".");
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
    if (!SyncFolder(folder_)) {
      return Fail(error, "The draws were written to " + target_.string() +
                             ", but flushing the folder " + folder_.string() + " to disk failed: " +
                             ErrnoText() + "; they may be lost if the computer stops now.");
    }
    return Done(SaveStep::kSyncDirectory, error);
  }

  fs::path path_;
  fs::path target_;
  fs::path folder_;
  SaveFaults faults_;
  FileDescriptor fd_{-1};
  std::string temporary_;
  bool renamed_ = false;
};

}  // namespace

bool CreatePrivateFolders(const fs::path& folder, std::string* error) {
  std::error_code code;
  std::vector<fs::path> missing;
  fs::path p = folder;
  for (; !p.empty() && !fs::exists(p, code); p = p.parent_path()) {
    missing.push_back(p);
    if (p == p.parent_path()) break;
  }
  // A file where a folder belongs is the user's to move: say so rather than how mkdir failed.
  if (!p.empty() && fs::exists(p, code) && !fs::is_directory(p, code)) {
    return Fail(error, "Could not make the folder " + folder.string() +
                           " for the draws: " + p.string() + " is a file, not a folder.");
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
      return Fail(error, "Could not make the folder " + it->string() +
                             " for the draws: " + ErrnoText() + ".");
    }
  }
  if (!fs::is_directory(folder, code)) {
    return Fail(error, "Could not make the folder " + folder.string() +
                           " for the draws: something other than a folder stands there.");
  }
  return true;
}

bool ResolveStoreTarget(const fs::path& path, fs::path* target, std::string* error) {
  fs::path current = path;
  for (int hops = 0; hops <= kMaxLinks; ++hops) {
    struct stat status {};
    if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
      *target = current;
      return true;
    }
    std::error_code code;
    const fs::path next = fs::read_symlink(current, code);
    if (code) {
      return Fail(error,
                  "Could not read the link " + current.string() + ": " + code.message() + ".");
    }
    current = next.is_absolute() ? next : FolderOf(current) / next;
  }
  return Fail(error, "Could not follow the link " + path.string() +
                         ": it leads through more than " + std::to_string(kMaxLinks) +
                         " links, probably in a loop.");
}

std::vector<std::uint8_t> StoreFileBytes(const DrawStore& store) {
  std::vector<std::uint8_t> image = store.ToImage();
  StampCheckValue(image);
  return image;
}

bool SaveStoreFile(const fs::path& path, const DrawStore& store, std::string* error,
                   const SaveFaults& faults, bool* in_place) {
  if (in_place != nullptr) *in_place = false;
  if (path.empty()) {
    return Fail(error, "There is no folder to save the draws in: set HOME or XDG_DATA_HOME.");
  }
  if (store.total_draws() == 0) return Fail(error, "There are no draws to save.");
  fs::path target;
  if (!ResolveStoreTarget(path, &target, error)) return false;
  AtomicSave save(path, target, faults);
  const bool saved = save.Run(StoreFileBytes(store), error);
  if (in_place != nullptr) *in_place = save.renamed();
  return saved;
}

int RemoveSaveLeftovers(const fs::path& path) {
  fs::path target;
  if (!ResolveStoreTarget(path, &target, nullptr)) return 0;
  const fs::path folder = FolderOf(target);
  const std::string prefix = TemporaryPrefix(target);
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) return 0;
  int removed = 0;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string name = entry->d_name;
    if (!IsTemporaryName(name, prefix)) continue;
    struct stat status {};
    if (::fstatat(::dirfd(listing), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(status.st_mode) || status.st_uid != ::geteuid()) continue;
    if (::unlinkat(::dirfd(listing), name.c_str(), 0) == 0) ++removed;
  }
  ::closedir(listing);
  return removed;
}

}  // namespace data
