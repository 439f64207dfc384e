/*
 * Starts the program in-process and drives it with scripts whose output lands in strings. Run puts
 * a fresh script host over the same desktop each time, and Do and State go through it. Calls reads
 * the desktop's recorder instead and takes what it holds, so CallsOf uses up the recording for the
 * other windows too.
 */
#include "support/program_fixture.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/host/script_host.h"

namespace test_support {

ProgramFixture::ProgramFixture(Options options)
    : store_path_(options.store_path.value_or(dir_.path() / "keldo-analyzer" / "draws.img")) {
  program_ = std::make_unique<program::StartedProgram>(
      program::StartOptions{.seed = options.seed,
                            .store_path = store_path_,
                            .store_read_faults = options.read_faults,
                            .record_calls = true,
                            .settings_path = options.settings_path});
}

// program_ is declared last and so destroyed first, before dir_ removes the directory that holds
// the store file by default.
ProgramFixture::~ProgramFixture() = default;

ScriptResult ProgramFixture::Run(const std::string& script) {
  std::ostringstream out;
  std::ostringstream err;
  platform::ScriptHost host(
      desktop(), [this] { return app().StateJsonFields(); }, out, err);
  std::istringstream in(script);
  ScriptResult result;
  result.exit_code = host.Run(in, "test script");
  result.out = out.str();
  result.err = err.str();
  return result;
}

void ProgramFixture::Do(const std::string& script) {
  ScriptResult result = Run(script);
  // A failed ASSERT returns from Do alone, so the calling test runs on.
  ASSERT_EQ(result.exit_code, 0) << result.err;
}

nlohmann::json ProgramFixture::State() {
  ScriptResult result = Run("state\n");
  EXPECT_EQ(result.exit_code, 0) << result.err;
  return nlohmann::json::parse(result.out);
}

nlohmann::json ProgramFixture::Calls() {
  return nlohmann::json::parse(platform::DrawRecorder::ToJson(desktop().recorder().Take()));
}

nlohmann::json ProgramFixture::CallsOf(const std::string& caption) {
  nlohmann::json found = nlohmann::json::array();
  for (const nlohmann::json& group : Calls()) {
    // A later match replaces an earlier one; with no match the empty array stays.
    if (group["window"] == caption) found = group["calls"];
  }
  return found;
}

std::vector<std::string> TextsOf(const nlohmann::json& calls) {
  std::vector<std::string> texts;
  for (const nlohmann::json& call : calls) {
    if (call["op"] == "text") {
      texts.push_back(std::to_string(call["x"].get<int>()) + "," +
                      std::to_string(call["y"].get<int>()) + ":" + call["text"].get<std::string>());
    }
  }
  return texts;
}

}  // namespace test_support
