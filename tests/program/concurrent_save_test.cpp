// Several running copies of the real executable saving into one store file.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "data/store_file.h"
#include "support/running_copy.h"
#include "support/screen_calls.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using test_support::ClickOn;
using test_support::RunningCopy;

std::string ClicksOn(const std::vector<int>& numbers) {
  std::string script;
  for (const int n : numbers) script += ClickOn(n);
  return script;
}

std::string DialogText(const nlohmann::json& state) {
  std::string text;
  if (state["dialog"].is_object()) {
    for (const auto& t : state["dialog"]["texts"]) text += t.get<std::string>() + "\n";
  }
  return text;
}

const std::vector<int> kFirstDraw = {1,  4,  7,  10, 13, 16, 19, 22, 25, 28,
                                     31, 34, 37, 40, 43, 46, 49, 52, 55, 58};
const std::vector<int> kSecondDraw = {2,  5,  8,  11, 14, 17, 20, 23, 26, 29,
                                      32, 35, 38, 41, 44, 47, 50, 53, 56, 59};

class TwoCopies : public ::testing::Test {
 protected:
  fs::path data_home() const { return dir_.path() / "data"; }
  fs::path store() const { return data_home() / "keldo-analyzer" / "draws.img"; }
  fs::path marker(const std::string& name) const { return dir_.path() / (name + ".json"); }

  // Runs a whole script in a copy of its own, to its end.
  void RunCopy(const std::string& name, const std::string& script) {
    RunningCopy copy(data_home(), dir_.path(), name);
    copy.Send(script);
    ASSERT_EQ(copy.Finish(), 0) << copy.err();
  }

  test_support::TempDir dir_;
};

TEST_F(TwoCopies, TheLaterSaveOfTheSameDayIsRefusedNotWrittenOver) {
  RunningCopy late(data_home(), dir_.path(), "late");
  // The late copy has read the store and entered its draw before the other copy starts.
  late.RunAndWait("press 1006\npress 1025\npress 1023\n" + ClicksOn(kSecondDraw),
                  marker("late-ready"));
  RunCopy("early", "press 1006\npress 1025\npress 1023\n" + ClicksOn(kFirstDraw) + "press 1000\n");

  late.Send("press 1000\nstate\n");
  ASSERT_EQ(late.Finish(), 0) << late.err();
  const nlohmann::json state = nlohmann::json::parse(late.out());
  EXPECT_NE(DialogText(state).find("changed on disk"), std::string::npos) << DialogText(state);
  EXPECT_EQ(state["total_draws"], 421);

  const data::LoadOutcome saved = data::LoadStoreFile(store());
  ASSERT_EQ(saved.kind, data::LoadOutcome::Kind::kLoaded) << saved.message;
  ASSERT_EQ(saved.store->total_draws(), 421);
  EXPECT_EQ(saved.store->Archive(420, 1), 1) << "the early copy's draw stays";
}

TEST_F(TwoCopies, ACorrectionMadeMeanwhileIsSavedOnTopOfTheOtherCopysDraw) {
  RunningCopy late(data_home(), dir_.path(), "late");
  // Replaces 3 by 2 in the last shipped draw, but saves only after the other copy added a draw.
  late.RunAndWait("press 1006\npress 1023\n" + ClickOn(3) + ClickOn(2), marker("late-ready"));
  RunCopy("early", "press 1006\npress 1025\npress 1023\n" + ClicksOn(kFirstDraw) + "press 1000\n");

  late.Send("press 1000\nstate\n");
  ASSERT_EQ(late.Finish(), 0) << late.err();
  const nlohmann::json state = nlohmann::json::parse(late.out());
  EXPECT_TRUE(state["dialog"].is_null()) << DialogText(state);
  EXPECT_EQ(state["total_draws"], 421);

  const data::LoadOutcome saved = data::LoadStoreFile(store());
  ASSERT_EQ(saved.kind, data::LoadOutcome::Kind::kLoaded) << saved.message;
  ASSERT_EQ(saved.store->total_draws(), 421);
  EXPECT_EQ(saved.store->Archive(419, 1), 2) << "the correction";
  EXPECT_EQ(saved.store->Archive(420, 1), 1) << "the other copy's new draw";
}

}  // namespace
