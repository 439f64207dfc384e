#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/host/web_host.h"
#include "program/started_program.h"

namespace program {

struct WebProgramOptions {
  std::optional<unsigned> seed;
  // The store file, in the folder the page keeps in the browser's storage.
  std::filesystem::path store_path;
  // A folder outside that storage for a file the user loads while it is checked.
  std::filesystem::path scratch_folder;
};

// The whole program as the web page runs it: started as every host starts it, driven through
// the web host, plus the page's own ways in and out of the store file.
class WebProgram {
 public:
  explicit WebProgram(WebProgramOptions options);

  platform::WebHost& host() { return *host_; }
  StartedProgram& started() { return *started_; }

  // The store file as the page offers it for download: the saved file, or the draws in use
  // in the same layout when nothing was saved yet.
  std::vector<std::uint8_t> StoreFileBytes() const;

  // A store file the user picked in the page, under its own name. It is checked exactly as the
  // saved file is at start; a damaged one is refused in the program's message box with the same
  // message and nothing changes. A sound one becomes the saved store, and the program starts
  // again on it. Returns whether the file was taken.
  bool LoadStoreFile(const std::string& name, std::span<const std::uint8_t> bytes);

 private:
  void Start();
  void Refuse(const std::string& message);

  WebProgramOptions options_;
  std::unique_ptr<StartedProgram> started_;
  std::unique_ptr<platform::WebHost> host_;
};

}  // namespace program
