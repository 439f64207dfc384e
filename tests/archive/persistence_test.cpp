/*
 * Follows draws entered on screen down to the store file and back. Scripts drive a whole program,
 * and the checks look at the state and dialog it shows, at its store in memory and at the file
 * read afresh with LoadStoreFile. An ordinary save and restart comes first; then come a blocked
 * folder, damaged files, several programs on one file and a read error. The shipped history has
 * 420 draws, so a total of 421 means one added draw, and 420 after a failed load means that the
 * program shows the shipped history instead.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "archive/data_entry_window.h"
#include "data/store_file.h"
#include "data/store_log.h"
#include "support/archive_store_fixture.h"
#include "support/program_fixture.h"
#include "support/screen_calls.h"
#include "support/temp_dir.h"

namespace archive::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test_support::ClickOn;
using test_support::Has;
using test_support::kBlue;
using test_support::kPurple;
using test_support::kYellow;
using test_support::ProgramFixture;
using test_support::ReadPanel;
using test_support::ShownPanel;
using test_support::Text;

constexpr char kEntrySelector[] = "Enter New or Change Old Data - Select Date";
// Every third number from 1 to 58, 20 in all. Its second number, 4, tells it from kCorrected,
// which also starts with 1.
const std::vector<int> kNewDraw = {1,  4,  7,  10, 13, 16, 19, 22, 25, 28,
                                   31, 34, 37, 40, 43, 46, 49, 52, 55, 58};
// The last shipped draw with its 3 replaced by 1.
const std::vector<int> kCorrected = {1,  6,  9,  10, 11, 16, 20, 22, 24, 26,
                                     27, 33, 39, 46, 49, 51, 55, 56, 58, 68};

std::string ClicksOn(const std::vector<int>& numbers) {
  std::string script;
  for (const int n : numbers) script += ClickOn(n);
  return script;
}

// A file that cannot be opened reads as empty here, without an error, so callers compare with
// known bytes or a known size.
std::vector<char> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::vector<char>& bytes) {
  // The stream creates the file but not its folder, and a failed write goes unreported, so the
  // folder must exist first.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string DialogText(const json& state) {
  std::string text;
  if (state["dialog"].is_object()) {
    for (const json& t : state["dialog"]["texts"]) text += t.get<std::string>() + "\n";
  }
  return text;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Enters and saves the next draw on a program at its main window; leaves the entry selector.
void SaveNextDraw(ProgramFixture& program, const std::vector<int>& numbers) {
  // 1006 opens the selector on the last stored draw, 1025 steps to the empty one after it, 1023
  // opens the entry screen and 1000 saves. 20 different numbers are needed: fewer leave the draw
  // invalid, and a repeated one takes itself out again.
  program.Do("press 1006\npress 1025\npress 1023\n" + ClicksOn(numbers) + "press 1000\n");
}

TEST(Persistence, AddedAndCorrectedDrawsSurviveARestart) {
  ProgramFixture first;
  SaveNextDraw(first, kNewDraw);
  json state = first.State();
  EXPECT_EQ(state["screen_state"], 7);
  EXPECT_EQ(state["windows"].size(), 2u);
  EXPECT_TRUE(state["dialog"].is_null());
  EXPECT_EQ(state["total_draws"], 421);
  // The selector beneath shows the draw just stored, now the last stored record.
  EXPECT_EQ(state["selected_record"], 182);
  // Draws are counted from 0, so the 421st is 420, while the last of the recent records is 182.
  EXPECT_EQ(state["selected_draw"], 420);
  EXPECT_EQ(state["new_draw_offset"], 421);
  ShownPanel shown = ReadPanel(first.CallsOf(kEntrySelector));
  EXPECT_EQ(shown.date, "Sunday December 29, 1996");
  EXPECT_EQ(shown.numbers, kNewDraw);
  ASSERT_TRUE(fs::exists(first.store_path()));

  // Correct the draw before it: deselect 3, select 1.
  first.Do("press 1024\npress 1023\n" + ClickOn(3) + ClickOn(1) + "press 1000\n");
  // 3 had to go before 1 came in, since with 20 slots taken a further number is refused. Replacing
  // a draw leaves the total at 421.
  state = first.State();
  EXPECT_EQ(state["screen_state"], 7);
  EXPECT_EQ(state["total_draws"], 421);
  EXPECT_EQ(state["selected_record"], 181);
  EXPECT_EQ(ReadPanel(first.CallsOf(kEntrySelector)).numbers, kCorrected);
  // Each save is a line of the change log beside the store.
  std::vector<std::string> log;
  std::string error;
  ASSERT_TRUE(data::ReadStoreLog(first.store_path(), &log, &error)) << error;
  ASSERT_EQ(log.size(), 2u);
  EXPECT_TRUE(Contains(log[0], "\tentry\t\tadded the draw of Sunday December 29, 1996")) << log[0];
  EXPECT_TRUE(Contains(log[1], "\tentry\t\tchanged the draw of Saturday December 28, 1996"))
      << log[1];

  // A second program on the same path can know the two saves only from the file. The steps below
  // visit the chart, the trend graph, the entry selector and the skipping table and look for the
  // added draw in each.
  ProgramFixture second({.store_path = first.store_path()});
  state = second.State();
  EXPECT_TRUE(state["dialog"].is_null());
  EXPECT_EQ(state["total_draws"], 421);

  second.Do("press 1004\n");
  shown = ReadPanel(second.CallsOf("Frequency Chart - Select Date"));
  EXPECT_EQ(shown.date, "Sunday December 29, 1996");
  EXPECT_EQ(shown.numbers, kNewDraw);
  second.Do("press 1023\n");
  EXPECT_TRUE(Has(second.CallsOf("Frequency Chart"),
                  Text(51, 415, "Sunday December 29, 1996      (421 Draws)", kBlue)));
  second.Do("press 1012\npress 1013\n");

  second.Do("press 1007\npress 1023\n");
  EXPECT_TRUE(Has(second.CallsOf("Trend Graph"), Text(10, 5, "421  Draws", kPurple)));
  second.Do("press 1012\npress 1029\n");
  EXPECT_EQ(second.State()["selected_draw"], 420);
  second.Do("press 1013\n");

  second.Do("press 1006\n");
  EXPECT_EQ(ReadPanel(second.CallsOf(kEntrySelector)).numbers, kNewDraw);
  second.Do("press 1024\n");
  EXPECT_EQ(ReadPanel(second.CallsOf(kEntrySelector)).numbers, kCorrected);
  second.Do("press 1013\n");

  second.Do("press 1008\nmenu 106\n");
  EXPECT_TRUE(Has(second.CallsOf("Skipping Habit Table"), Text(200, 7, "421", kYellow)));
}

TEST(Persistence, AFailedSaveKeepsTheScreenItsInputAndTheDraws) {
  ProgramFixture program;
  // A regular file where the store's folder belongs: the save cannot create the folder.
  const fs::path folder = program.store_path().parent_path();
  WriteBytes(folder, {'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'l', 'd', 'e', 'r'});
  program.Do("press 1006\npress 1023\n" + ClickOn(3) + ClickOn(1) + "press 1000\n");

  json state = program.State();
  EXPECT_EQ(state["screen_state"], 13);
  EXPECT_EQ(state["windows"].size(), 3u);
  const std::string message = DialogText(state);
  EXPECT_TRUE(Contains(message, folder.string())) << message;
  // Archive takes the draw counted from 0 and the place in it counted from 1, so this is the
  // lowest number of the last draw. It is still 3, because a failed save must leave the store in
  // memory as it was.
  EXPECT_EQ(program.app().store().Archive(419, 1), 3);
  EXPECT_EQ(ReadBytes(folder).size(), 12u);

  program.Do("key Enter\n");
  state = program.State();
  EXPECT_TRUE(state["dialog"].is_null());
  EXPECT_EQ(state["screen_state"], 13);
  // The pending input lives in the entry window's slots, so the window is asked directly: the
  // correction must still be there, with 1 picked and 3 gone.
  const auto* entry = dynamic_cast<const DataEntryWindow*>(program.desktop().front_window());
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->slots().Contains(1));
  EXPECT_FALSE(entry->slots().Contains(3));

  // Once the way is clear the same input saves.
  fs::remove(folder);
  program.Do("press 1000\n");
  EXPECT_EQ(program.State()["screen_state"], 7);
  const data::LoadOutcome saved = data::LoadStoreFile(program.store_path());
  ASSERT_EQ(saved.kind, data::LoadOutcome::Kind::kLoaded) << saved.message;
  EXPECT_EQ(saved.store->Archive(419, 1), 1);
}

struct Damage {
  const char* name;
  void (*apply)(std::vector<char>& bytes);
};

TEST(Persistence, ADamagedStoreIsReportedKeptAsideAndNeverOverwritten) {
  const Damage damages[] = {
      {"truncated", [](std::vector<char>& bytes) { bytes.resize(bytes.size() - 7); }},
      {"flipped byte", [](std::vector<char>& bytes) { bytes.back() ^= 0x7F; }},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    // Each damage gets a folder of its own, so the count of files below sees one case only.
    test_support::TempDir dir;
    const fs::path path = SaveGrownStore(dir.path(), 421);
    std::vector<char> bytes = ReadBytes(path);
    damage.apply(bytes);
    WriteBytes(path, bytes);

    ProgramFixture program({.store_path = path});
    json state = program.State();
    const std::string message = DialogText(state);
    EXPECT_TRUE(Contains(message, path.string() + " are damaged")) << message;
    // The spoiled file was saved with 421 draws; 420 is the shipped history, shown in its place.
    EXPECT_EQ(state["total_draws"], 420);
    EXPECT_FALSE(fs::exists(path));
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(path.parent_path())) {
      aside.push_back(entry.path());
    }
    // One file is left in the folder, under another name, and it must hold the damaged bytes
    // unchanged.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(Contains(message, aside[0].string())) << message;
    EXPECT_EQ(ReadBytes(aside[0]), bytes);

    // The dialog is closed first, and the draw then goes to a new file at the old path; the file
    // kept aside must stay as it was.
    program.Do("key Enter\n");
    SaveNextDraw(program, kNewDraw);
    EXPECT_EQ(program.State()["total_draws"], 421);
    const data::LoadOutcome saved = data::LoadStoreFile(path);
    ASSERT_EQ(saved.kind, data::LoadOutcome::Kind::kLoaded) << saved.message;
    EXPECT_EQ(saved.store->Archive(420, 1), 1);
    EXPECT_EQ(ReadBytes(aside[0]), bytes);
  }
}

}  // namespace
}  // namespace archive::testing

namespace archive::testing {
namespace {

// Opens the entry screen for the last stored draw and replaces its `from` by `to`.
std::string CorrectLastDraw(int from, int to) {
  // There is no 1025 here, so the entry screen opens on the stored draw. `from` must be in that
  // draw and `to` must not, since a click on a held number takes it out.
  return "press 1006\npress 1023\n" + ClickOn(from) + ClickOn(to) + "press 1000\n";
}

TEST(Persistence, ASaveBySecondCopyInBetweenIsNeverWrittenOver) {
  test_support::TempDir dir;
  const fs::path path = dir.path() / "keldo-analyzer" / "draws.img";
  // All three start before anything is saved, so each holds 420 draws in memory and can learn of a
  // later save only from the file.
  ProgramFixture first({.store_path = path});
  ProgramFixture second({.store_path = path});
  ProgramFixture third({.store_path = path});
  SaveNextDraw(first, kNewDraw);
  ASSERT_EQ(first.State()["total_draws"], 421);

  // The second copy still shows 420 draws: its new draw would be the same day as the first's.
  SaveNextDraw(second,
               {2, 5, 8, 11, 14, 17, 20, 23, 26, 29, 32, 35, 38, 41, 44, 47, 50, 53, 56, 59});
  json state = second.State();
  const std::string message = DialogText(state);
  EXPECT_TRUE(Contains(message, "changed on disk")) << message;
  EXPECT_TRUE(Contains(message, "Sunday December 29, 1996")) << message;
  EXPECT_EQ(state["total_draws"], 421) << "the screens show the reloaded draws";
  EXPECT_EQ(state["screen_state"], 7);
  EXPECT_EQ(state["new_draw_offset"], 421);
  // Both copies now hold the same last record: the second has taken over the first's draw in place
  // of its own.
  EXPECT_EQ(second.app().store().RecentRecord(182), first.app().store().RecentRecord(182));
  second.Do("key Enter\n");
  EXPECT_EQ(ReadPanel(second.CallsOf(kEntrySelector)).numbers, kNewDraw);

  // A correction still means the same day on top of the other copy's save: both are kept.
  third.Do(CorrectLastDraw(3, 1));
  state = third.State();
  EXPECT_TRUE(state["dialog"].is_null()) << DialogText(state);
  EXPECT_EQ(state["total_draws"], 421);
  data::LoadOutcome saved = data::LoadStoreFile(path);
  ASSERT_EQ(saved.kind, data::LoadOutcome::Kind::kLoaded) << saved.message;
  // Draw 419 starts with 1 through the correction, and draw 420 goes 1, 4 as in kNewDraw; the
  // refused one would have started 2, 5.
  EXPECT_EQ(saved.store->Archive(419, 1), 1);
  EXPECT_EQ(saved.store->Archive(420, 1), 1);
  EXPECT_EQ(saved.store->Archive(420, 2), 4);

  // The first copy never read that correction: its own change of the same draw no longer holds
  // the numbers it shows, and is refused.
  first.Do("press 1024\npress 1023\n" + ClickOn(3) + ClickOn(2) + "press 1000\n");
  EXPECT_TRUE(Contains(DialogText(first.State()), "changed on disk"));
  saved = data::LoadStoreFile(path);
  // The first copy tried to put 2 in place of 3. Had that been written, the draw would start with
  // 2.
  EXPECT_EQ(saved.store->Archive(419, 1), 1);
  EXPECT_EQ(first.app().store().Archive(419, 1), 1) << "the first copy now shows the correction";
}

// Takes every name a move aside could choose in the next seconds, so that it fails.
void TakeAsideNames(const fs::path& path) {
  // The limit is read anew on every pass, so seconds spent writing files are covered too, and the
  // names reach 3 seconds past the end of the loop. Each second takes 1000 names: the plain stamp
  // and then -2 to -1000.
  for (std::time_t t = std::time(nullptr); t < std::time(nullptr) + 4; ++t) {
    std::tm local{};
    localtime_r(&t, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path.string() + ".damaged-" + stamp;
    WriteBytes(base, {});
    for (int n = 2; n <= 1000; ++n) WriteBytes(base + "-" + std::to_string(n), {});
  }
}

TEST(Persistence, OnceADamagedFileThatStayedIsGoneSavingWorksAgain) {
  test_support::TempDir dir;
  const fs::path path = SaveGrownStore(dir.path(), 421);
  // A single byte is no store image, so loading must report damage; with the names taken, the file
  // cannot be moved and stays at its path.
  WriteBytes(path, {'x'});
  TakeAsideNames(path);
  ProgramFixture program({.store_path = path});
  const std::string message = DialogText(program.State());
  EXPECT_TRUE(Contains(message, "Could not move " + path.string() + " aside")) << message;
  program.Do("key Enter\n");

  fs::remove(path);
  SaveNextDraw(program, kNewDraw);
  const json state = program.State();
  EXPECT_TRUE(state["dialog"].is_null()) << DialogText(state);
  EXPECT_EQ(state["total_draws"], 421);
  const data::LoadOutcome saved = data::LoadStoreFile(path);
  ASSERT_EQ(saved.kind, data::LoadOutcome::Kind::kLoaded) << saved.message;
  EXPECT_EQ(saved.store->total_draws(), 421);
}

TEST(Persistence, ADamagedFileFoundAtASaveIsKeptAsideAndTheUserTold) {
  ProgramFixture program;
  // The program has already started without a store, so the junk is first met when it saves. The
  // folder has to be made here, as no save has done so yet.
  fs::create_directories(program.store_path().parent_path());
  WriteBytes(program.store_path(), {'j', 'u', 'n', 'k'});
  SaveNextDraw(program, kNewDraw);
  const json state = program.State();
  EXPECT_EQ(state["total_draws"], 421);
  const std::string message = DialogText(state);
  EXPECT_TRUE(Contains(message, "it was kept as " + program.store_path().string() + ".damaged-"))
      << message;
  const data::LoadOutcome saved = data::LoadStoreFile(program.store_path());
  ASSERT_EQ(saved.kind, data::LoadOutcome::Kind::kLoaded) << saved.message;
  EXPECT_EQ(saved.store->total_draws(), 421);
}

TEST(Persistence, AReadErrorIsNoDamageAndTurnsSavingOff) {
  test_support::TempDir dir;
  const fs::path path = SaveGrownStore(dir.path(), 720);
  const std::vector<char> bytes = ReadBytes(path);
  {
    // The file is intact and only opening it is made to fail, with EIO. The block ends this
    // program before the folder is examined.
    ProgramFixture program({.store_path = path, .read_faults = {.open_error = EIO}});
    json state = program.State();
    const std::string message = DialogText(state);
    EXPECT_TRUE(Contains(message, path.string() + " cannot be read: Input/output error"))
        << message;
    EXPECT_TRUE(Contains(message, "left as it is")) << message;
    EXPECT_TRUE(Contains(message, "Saving is off")) << message;
    EXPECT_EQ(state["total_draws"], 420);
    program.Do("key Enter\n");
    SaveNextDraw(program, kNewDraw);
    state = program.State();
    EXPECT_EQ(state["screen_state"], 13) << "the entry stays for the user";
    EXPECT_TRUE(Contains(DialogText(state), "Saving is off")) << DialogText(state);
  }
  EXPECT_EQ(ReadBytes(path), bytes);
  // The store is the only entry in its folder: nothing was moved aside and no log was begun.
  EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()), 1);
  ProgramFixture restarted({.store_path = path});
  EXPECT_EQ(restarted.State()["total_draws"], 720);
}

}  // namespace
}  // namespace archive::testing
