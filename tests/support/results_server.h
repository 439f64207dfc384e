#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace test_support {

// A results server of tests/support/results_server.py on a free port of the loopback, serving
// `folder`'s files; with a certificate and its key, over https. Stopped when the object goes.
class ResultsServer {
 public:
  explicit ResultsServer(const std::filesystem::path& folder,
                         const std::filesystem::path& certificate = {},
                         const std::filesystem::path& key = {}) {
    std::vector<std::string> args = {
        "python3", std::string(KELDO_SOURCE_DIR) + "/tests/support/results_server.py",
        folder.string()};
    if (!certificate.empty()) {
      args.insert(args.end(), {"--tls", certificate.string(), key.string()});
    }
    https_ = !certificate.empty();
    int out[2];
    if (::pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    if (::posix_spawnp(&pid_, "python3", &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    FILE* reading = ::fdopen(out[0], "r");
    if (reading == nullptr || std::fscanf(reading, "%d", &port_) != 1) port_ = 0;
    if (reading != nullptr) std::fclose(reading);
  }
  ~ResultsServer() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  ResultsServer(const ResultsServer&) = delete;
  ResultsServer& operator=(const ResultsServer&) = delete;

  bool started() const { return port_ > 0; }
  // The address of `path` on this server, by the name its certificate holds.
  std::string Address(const std::string& path) const {
    return std::string(https_ ? "https" : "http") + "://localhost:" + std::to_string(port_) + path;
  }

 private:
  pid_t pid_ = 0;
  int port_ = 0;
  bool https_ = false;
};

// Makes a self-signed certificate for localhost with openssl; true when both files were written.
inline bool MakeLocalCertificate(const std::filesystem::path& certificate,
                                 const std::filesystem::path& key) {
  const std::string command =
      "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=localhost "
      "-addext subjectAltName=DNS:localhost,IP:127.0.0.1 -keyout " +
      key.string() + " -out " + certificate.string() + " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0 && std::filesystem::exists(certificate);
}

}  // namespace test_support
