#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/application.h"
#include "platform/ui/desktop.h"
#include "program/started_program.h"
#include "support/temp_dir.h"

namespace test_support {

struct ScriptResult {
  int exit_code = 0;
  std::string out;
  std::string err;
};

// The whole program with every screen, started in-process with no display, a fixed random seed
// and its store file in a temporary directory, driven by script lines as a user would.
class ProgramFixture {
 public:
  struct Options {
    unsigned seed = 1;
    // The store file; by default one in a fresh temporary directory.
    std::optional<std::filesystem::path> store_path = {};
    // Makes reading the store file fail at start.
    data::ReadFaults read_faults = {};
    // The settings file; with none, the settings start at their defaults and are not kept.
    std::optional<std::filesystem::path> settings_path = {};
  };

  ProgramFixture() : ProgramFixture(Options{}) {}
  explicit ProgramFixture(Options options);
  ~ProgramFixture();

  // Runs script lines on the running program (state carries over between calls).
  ScriptResult Run(const std::string& script);
  // Runs the lines and fails the test unless they all ran.
  void Do(const std::string& script);
  // The `state` object after the lines that came before.
  nlohmann::json State();
  // Every drawing call since the last time, as a script's `calls` writes them.
  nlohmann::json Calls();
  // The calls of the last group drawn for the window with this caption.
  nlohmann::json CallsOf(const std::string& caption);

  app::Application& app() { return program_->application(); }
  platform::Desktop& desktop() { return program_->desktop(); }
  const std::filesystem::path& store_path() const { return store_path_; }
  const std::filesystem::path& dir() const { return dir_.path(); }

 private:
  TempDir dir_;
  std::filesystem::path store_path_;
  std::unique_ptr<program::StartedProgram> program_;
};

// The text calls of a group, in order, as "x,y:text".
std::vector<std::string> TextsOf(const nlohmann::json& calls);

}  // namespace test_support
