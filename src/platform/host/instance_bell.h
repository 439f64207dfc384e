#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace platform {

// How a second start reaches the running copy: a Unix socket "<name>.socket" beside the
// instance lock, in the same private folder. The running copy listens on a thread of its own
// and answers every caller once it has handed the request on; a second start rings and waits a
// little for the answer. A ring may carry a short message of what the second start asks for
// besides the front (its words are the program's: "game lotto").
class InstanceBell {
 public:
  // Listens at the socket; `on_ring` runs on the listening thread for each ring, with the ring's
  // message (empty for none), so it must be safe to call from there. Only the holder of the
  // instance lock may listen: a socket of the user's left behind by a copy that died (one nobody
  // answers at) is replaced; anything else at the path is left alone. Null, with `error` set, when
  // it cannot listen.
  static std::unique_ptr<InstanceBell> Listen(const std::filesystem::path& folder,
                                              std::string_view name,
                                              std::function<void(const std::string&)> on_ring,
                                              std::string* error);
  // Rings the running copy's bell with `message` (printable characters, up to kMessageLimit;
  // anything else is not sent); true once it answered. False at once when nobody listens.
  static bool Ring(const std::filesystem::path& folder, std::string_view name,
                   std::string_view message = {});
  static constexpr std::size_t kMessageLimit = 64;

  InstanceBell(const InstanceBell&) = delete;
  InstanceBell& operator=(const InstanceBell&) = delete;
  // Stops listening and removes the socket, when it is still the one it made.
  ~InstanceBell();

 private:
  InstanceBell(int socket, int stop_read, int stop_write, std::filesystem::path path,
               std::function<void(const std::string&)> on_ring);
  void Serve();
  void Answer(int caller);

  int socket_;
  int stop_read_;
  int stop_write_;
  std::filesystem::path path_;
  dev_t device_ = 0;
  ino_t inode_ = 0;
  std::function<void(const std::string&)> on_ring_;
  std::thread thread_;
};

}  // namespace platform
