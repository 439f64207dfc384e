// Several running copies of the real executable saving into one store file.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <numeric>
#include <random>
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

// Three copies each enter and save the next draw, round after round, their lines fed at random
// moments so that their saves race. Every save either lands, on the day it was entered for, or
// is refused because another copy saved that day first: none is lost or written over, and the
// file stays whole.
TEST(ConcurrentSaves, ThreeCopiesLoseNoDraw) {
  constexpr int kCopies = 3;
  constexpr int kRounds = 20;
  test_support::TempDir dir;
  const fs::path data_home = dir.path() / "data";
  std::mt19937 rng(20261223);
  std::vector<std::vector<data::Draw>> entered(kCopies);
  std::vector<std::unique_ptr<RunningCopy>> copies;
  for (int c = 0; c < kCopies; ++c) {
    copies.push_back(
        std::make_unique<RunningCopy>(data_home, dir.path(), "copy" + std::to_string(c)));
    copies.back()->Send("press 1006\n");
  }
  // Each copy's rounds in a shuffled order of turns, with short random pauses between them.
  std::vector<int> turns;
  for (int c = 0; c < kCopies; ++c) turns.insert(turns.end(), kRounds, c);
  std::shuffle(turns.begin(), turns.end(), rng);
  std::uniform_int_distribution<int> pause_us(0, 3000);
  const auto start = std::chrono::steady_clock::now();
  for (const int c : turns) {
    data::Draw draw{};
    std::array<std::uint8_t, data::kHighestNumber> numbers;
    std::iota(numbers.begin(), numbers.end(), std::uint8_t{1});
    std::sample(numbers.begin(), numbers.end(), draw.begin(), data::kNumbersPerDraw, rng);
    entered[static_cast<std::size_t>(c)].push_back(draw);
    // Escape first closes the message of a refused save, if there is one.
    copies[static_cast<std::size_t>(c)]->Send("key Escape\npress 1029\npress 1025\npress 1023\n" +
                                              ClicksOn(std::vector<int>(draw.begin(), draw.end())) +
                                              "press 1000\nstate\n");
    std::this_thread::sleep_for(std::chrono::microseconds(pause_us(rng)));
  }
  std::vector<std::vector<nlohmann::json>> states(kCopies);
  for (int c = 0; c < kCopies; ++c) {
    RunningCopy& copy = *copies[static_cast<std::size_t>(c)];
    ASSERT_EQ(copy.Finish(), 0) << copy.err();
    std::istringstream lines(copy.out());
    for (std::string line; std::getline(lines, line);) {
      states[static_cast<std::size_t>(c)].push_back(nlohmann::json::parse(line));
    }
    ASSERT_EQ(states[static_cast<std::size_t>(c)].size(), static_cast<std::size_t>(kRounds));
  }
  const auto elapsed = std::chrono::steady_clock::now() - start;

  const data::LoadOutcome saved = data::LoadStoreFile(data_home / "keldo-analyzer" / "draws.img");
  ASSERT_EQ(saved.kind, data::LoadOutcome::Kind::kLoaded) << saved.message;
  int landed = 0;
  int refused = 0;
  for (int c = 0; c < kCopies; ++c) {
    for (int r = 0; r < kRounds; ++r) {
      SCOPED_TRACE("copy " + std::to_string(c) + ", round " + std::to_string(r));
      const nlohmann::json& state =
          states[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
      ASSERT_EQ(state["screen_state"], 7) << "back at the selector either way";
      if (state["dialog"].is_null()) {
        // Saved as the last draw the copy now shows: the file must hold it on that day.
        const int day = state["total_draws"].get<int>() - 1;
        ASSERT_LT(day, saved.store->total_draws());
        EXPECT_EQ(saved.store->ArchiveRow(day),
                  entered[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]);
        ++landed;
      } else {
        EXPECT_NE(DialogText(state).find("changed on disk"), std::string::npos)
            << DialogText(state);
        ++refused;
      }
    }
  }
  EXPECT_EQ(saved.store->total_draws(), 420 + landed) << "every landed draw, each on its own day";
  EXPECT_EQ(landed + refused, kCopies * kRounds);
  std::printf(
      "concurrent saves: %d tried, %d saved, %d refused (another copy saved that day "
      "first), 0 lost, %lld ms\n",
      kCopies * kRounds, landed, refused,
      static_cast<long long>(
          std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
}

}  // namespace
