#include "platform/host/instance_bell.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

namespace platform {
namespace {

namespace fs = std::filesystem;

// A ring is "raise\n", or "raise MESSAGE\n" with a message.
constexpr std::string_view kRing = "raise";
constexpr std::string_view kAnswer = "raised\n";
// How long either side waits for the other's few bytes: a running copy answers at once, and a
// caller that says nothing must not hold the bell.
constexpr int kWaitMilliseconds = 3000;

// The socket's address; false when the path does not fit one.
bool AddressOf(const fs::path& path, sockaddr_un* address) {
  *address = sockaddr_un{};
  address->sun_family = AF_UNIX;
  const std::string& text = path.native();
  // The terminating zero needs a byte too, so a path exactly as long as the array is refused.
  if (text.size() >= sizeof address->sun_path) return false;
  std::memcpy(address->sun_path, text.c_str(), text.size() + 1);
  return true;
}

fs::path SocketPath(const fs::path& folder, std::string_view name) {
  return folder / (std::string(name) + ".socket");
}

// Reads one line of at most `limit` characters, its newline left out; nothing when the other
// side went quiet, closed or sent more.
std::optional<std::string> ReceiveLine(int fd, std::size_t limit) {
  std::string got;
  char buffer[16];
  while (got.find('\n') == std::string::npos) {
    if (got.size() > limit) return std::nullopt;
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, kWaitMilliseconds) <= 0) return std::nullopt;
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return std::nullopt;
    got.append(buffer, static_cast<std::size_t>(n));
  }
  if (got.find('\n') + 1 != got.size()) return std::nullopt;
  got.pop_back();
  return got;
}

// Reads until `expected` has come or the other side went quiet; whether it came.
bool Receive(int fd, std::string_view expected) {
  const std::optional<std::string> line = ReceiveLine(fd, expected.size());
  return line && *line + "\n" == expected;
}

bool IsPrintable(std::string_view message) {
  return std::all_of(message.begin(), message.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

// The message of a ring line, or nothing when the line is no ring.
std::optional<std::string> MessageOfRing(const std::string& line) {
  if (line == kRing) return std::string();
  const std::string opening = std::string(kRing) + " ";
  if (!line.starts_with(opening)) return std::nullopt;
  std::string message = line.substr(opening.size());
  if (message.empty() || !IsPrintable(message)) return std::nullopt;
  return message;
}

bool Send(int fd, std::string_view text) {
  // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE that could end the
  // process. A partial send counts as failure.
  return send(fd, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
}

// Only the user's own processes may ring, whatever the socket's mode.
bool IsOwnUser(int fd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

// Whether something accepts a connection at `address` now: a copy that listens there.
bool Answers(const sockaddr_un& address) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool connected =
      connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return connected;
}

// Clears the way for the bell: only a socket of this user's that nobody answers any more (left
// by a copy that died) is removed; anything else that stands there is left alone, and the
// reason is given.
bool ClearStaleSocket(const fs::path& path, const sockaddr_un& address, std::string* error) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) return errno == ENOENT;
  if (!S_ISSOCK(status.st_mode)) {
    *error = path.string() + " is not a socket of this program; it was left as it is";
    return false;
  }
  if (status.st_uid != geteuid()) {
    *error = path.string() + " is another user's socket; it was left as it is";
    return false;
  }
  if (Answers(address)) {
    *error = "another program answers at " + path.string() + "; it was left as it is";
    return false;
  }
  unlink(path.c_str());
  return true;
}

}  // namespace

std::unique_ptr<InstanceBell> InstanceBell::Listen(const fs::path& folder, std::string_view name,
                                                   std::function<void(const std::string&)> on_ring,
                                                   std::string* error) {
  const fs::path path = SocketPath(folder, name);
  sockaddr_un address{};
  if (!AddressOf(path, &address)) {
    *error = "the path " + path.string() + " is too long for a socket";
    return nullptr;
  }
  if (!ClearStaleSocket(path, address, error)) return nullptr;
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    *error = std::string("cannot make a socket: ") + std::strerror(errno);
    return nullptr;
  }
  // A bind that fails made nothing, and what then stands at the path is not ours to remove.
  if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    *error = "cannot listen at " + path.string() + ": " + std::strerror(errno);
    close(fd);
    return nullptr;
  }
  struct stat bound {};
  int stop[2] = {-1, -1};
  if (lstat(path.c_str(), &bound) != 0 || chmod(path.c_str(), 0600) != 0 || listen(fd, 4) != 0 ||
      pipe2(stop, O_CLOEXEC) != 0) {
    *error = "cannot listen at " + path.string() + ": " + std::strerror(errno);
    close(fd);
    unlink(path.c_str());
    return nullptr;
  }
  auto bell = std::unique_ptr<InstanceBell>(
      new InstanceBell(fd, stop[0], stop[1], path, std::move(on_ring)));
  bell->device_ = bound.st_dev;
  bell->inode_ = bound.st_ino;
  return bell;
}

bool InstanceBell::Ring(const fs::path& folder, std::string_view name, std::string_view message) {
  sockaddr_un address{};
  if (!AddressOf(SocketPath(folder, name), &address)) return false;
  if (message.size() > kMessageLimit || !IsPrintable(message)) return false;
  // Appended part by part: g++ 12 warns falsely (-Wrestrict) of " " + std::string(message).
  std::string ring(kRing);
  if (!message.empty()) ring.append(1, ' ').append(message);
  ring += '\n';
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool answered =
      connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
      Send(fd, ring) && Receive(fd, kAnswer);
  close(fd);
  return answered;
}

InstanceBell::InstanceBell(int socket, int stop_read, int stop_write, fs::path path,
                           std::function<void(const std::string&)> on_ring)
    : socket_(socket),
      stop_read_(stop_read),
      stop_write_(stop_write),
      path_(std::move(path)),
      on_ring_(std::move(on_ring)),
      thread_([this] { Serve(); }) {}

InstanceBell::~InstanceBell() {
  // Closing the pipe's writing end wakes the thread's poll.
  close(stop_write_);
  thread_.join();
  close(socket_);
  close(stop_read_);
  // Only our own socket goes: something put in its place meanwhile is left.
  struct stat status {};
  if (lstat(path_.c_str(), &status) == 0 && status.st_dev == device_ && status.st_ino == inode_) {
    unlink(path_.c_str());
  }
}

void InstanceBell::Serve() {
  for (;;) {
    pollfd waits[2] = {{socket_, POLLIN, 0}, {stop_read_, POLLIN, 0}};
    if (poll(waits, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    // Checked before the socket, so a stop wins over a waiting caller. Any event counts, since
    // closing the writing end shows up as a hang-up and not as data.
    if (waits[1].revents != 0) return;
    if ((waits[0].revents & POLLIN) == 0) continue;
    const int caller = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
    if (caller < 0) continue;
    Answer(caller);
    close(caller);
  }
}

void InstanceBell::Answer(int caller) {
  if (!IsOwnUser(caller)) return;
  const std::optional<std::string> line = ReceiveLine(caller, kRing.size() + 1 + kMessageLimit);
  if (!line) return;
  const std::optional<std::string> message = MessageOfRing(*line);
  if (!message) return;
  on_ring_(*message);
  Send(caller, kAnswer);
}

}  // namespace platform
