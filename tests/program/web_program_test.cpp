// The web page's program, driven natively as the page drives it.
#include "program/web_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/draw_store.h"
#include "data/game_stores.h"
#include "data/store_check_value.h"
#include "data/store_file.h"
#include "platform/ui/dialog.h"
#include "support/temp_dir.h"

namespace program {
namespace {

// Runs WebProgram in-process on a temporary folder made for each test, passes it file contents as
// bytes, and checks its answers, its dialogs and the store on disk. The helpers build a store
// image one draw longer than the shipped one and read files back for byte comparisons. Unless a
// test writes a store first, the program starts on the built-in history of 420 draws. Tests call
// program.started() again after a load or restore instead of holding a reference from before,
// because the program starts again on the new store.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>());
}

// An ofstream does not create folders, so the parents are made first. The stream is a temporary,
// closed at the end of its statement, so the bytes are on disk when this returns.
void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// The shipped history with one more draw.
std::vector<std::uint8_t> GrownStoreImage() {
  data::DrawStore store = data::DrawStore::Shipped();
  data::Draw draw{};
  // With 20 numbers a draw this gives 1, 4, 7 and so on up to 58: ascending, distinct and within
  // 1..70.
  for (int i = 0; i < data::kNumbersPerDraw; ++i) draw[i] = static_cast<std::uint8_t>(3 * i + 1);
  std::string error;
  // Storing at kRingSlots + 1 adds a draw and replaces none: the tests below count 421 where the
  // shipped history has 420. EXPECT is used because ASSERT cannot stand in a function that returns
  // a value.
  EXPECT_TRUE(store.StoreDraw(data::DrawStore::kRingSlots + 1, draw, &error)) << error;
  return store.ToImage();
}

// Gives what follows the first marker, or an empty string when the marker is absent or ends the
// text. Callers must rule out the empty result, since searching for an empty string succeeds in
// any text.
std::string TextAfter(const std::string& text, const std::string& marker) {
  const std::size_t at = text.find(marker);
  return at == std::string::npos ? std::string() : text.substr(at + marker.size());
}

class WebProgramTest : public testing::Test {
 protected:
  WebProgramOptions Options() {
    return WebProgramOptions{
        .seed = 1, .store_path = store_path_, .scratch_folder = dir_.path() / "loaded"};
  }

  // Joins the open dialog into one line, such as "Stored Draws: first second", so that one search
  // covers the caption and every text. It is empty when no dialog is open.
  std::string DialogText(WebProgram& program) {
    const platform::Dialog* dialog = program.started().desktop().active_dialog();
    if (dialog == nullptr) return {};
    std::string text = dialog->caption() + ":";
    for (const std::string& line : dialog->texts()) text += " " + line;
    return text;
  }

  // Declared before store_path_, whose initializer uses it: members are initialized in declaration
  // order.
  test_support::TempDir dir_;
  std::filesystem::path store_path_ = dir_.path() / "data" / "keldo-analyzer" / "draws.img";
};

TEST_F(WebProgramTest, ADamagedFileIsRefusedWithTheStartUpMessageAndNothingChanges) {
  const std::vector<std::uint8_t> saved = GrownStoreImage();
  // The store must be on disk before the program is constructed. It is the grown image, so a fall
  // back to the built-in history would show as 420 draws instead of 421.
  WriteBytes(store_path_, saved);
  WebProgram program(Options());
  const int draws = program.started().application().store().total_draws();
  std::vector<std::uint8_t> damaged = saved;
  damaged[data::DrawStore::kRowBytes * 5] = 71;  // a number past 70 in the ring

  EXPECT_FALSE(program.LoadStoreFile("mine.img", damaged));

  // The same problem, in the same words, as the saved file gets when it is damaged at start.
  const std::filesystem::path elsewhere = dir_.path() / "mine.img";
  WriteBytes(elsewhere, damaged);
  // Cutting the message after the file name drops the folder, which the dialog must not show, and
  // leaves only the wording of the problem to compare.
  const std::string problem = TextAfter(data::LoadStoreFile(elsewhere).message, "mine.img");
  ASSERT_FALSE(problem.empty());
  const std::string shown = DialogText(program);
  // rfind from position 0 can match only at the start, so this is a test for a prefix.
  EXPECT_EQ(shown.rfind("Stored Draws:", 0), 0u) << shown;
  EXPECT_NE(shown.find("mine.img is not a store file of this program"), std::string::npos);
  EXPECT_NE(shown.find("mine.img" + problem), std::string::npos) << shown;
  EXPECT_EQ(shown.find(dir_.path().string()), std::string::npos) << "no folder of the page's own";
  EXPECT_NE(shown.find("Nothing was changed"), std::string::npos) << shown;
  EXPECT_EQ(ReadBytes(store_path_), saved);
  EXPECT_EQ(program.started().application().store().total_draws(), draws);
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "loaded" / "mine.img"));
}

TEST_F(WebProgramTest, ASoundFileBecomesTheSavedStoreAndTheProgramStartsAgainOnIt) {
  WebProgram program(Options());
  const int shipped = program.started().application().store().total_draws();
  // With no saved file, the download is the shipped image itself.
  EXPECT_EQ(program.StoreFileBytes(), data::DrawStore::Shipped().ToImage());

  EXPECT_TRUE(program.LoadStoreFile("grown.img", GrownStoreImage()));

  EXPECT_EQ(program.started().application().store().total_draws(), shipped + 1);
  EXPECT_EQ(program.started().desktop().active_dialog(), nullptr);
  const data::LoadOutcome saved = data::LoadStoreFile(store_path_);
  ASSERT_EQ(saved.kind, data::LoadOutcome::Kind::kLoaded) << saved.message;
  EXPECT_EQ(saved.store->total_draws(), shipped + 1);
  EXPECT_EQ(program.StoreFileBytes(), ReadBytes(store_path_));
}

TEST_F(WebProgramTest, AHistoryOfTheUsersOwnLoadsAndDownloadsAsItIs) {
  // From Monday February 2, 2004, without a draw on the 4th: the file carries its days.
  data::DrawStore own;
  for (int i = 0; i < 200; ++i) {
    data::Draw draw{};
    for (int k = 0; k < data::kNumbersPerDraw; ++k) {
      // The offsets 3 * k run from 0 to 57, less than 70, so the 20 numbers of a draw are
      // distinct.
      draw[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>((i + 3 * k) % 70 + 1);
    }
    // The modulo can wrap inside a draw: for i = 59 the numbers go 60, 63, 66, 69, 2, so they are
    // put in ascending order.
    std::sort(draw.begin(), draw.end());
    // Days 3011 and 3012 are for i = 0 and 1, then i = 2 gives 3014. This leaves 3013 as the only
    // gap, and the last draw falls on 3211.
    ASSERT_TRUE(own.AddDrawOnDay(3011 + i + (i >= 2 ? 1 : 0), draw, nullptr));
  }
  const std::vector<std::uint8_t> image = own.ToImage();
  WebProgram program(Options());
  ASSERT_TRUE(program.LoadStoreFile("own.img", image)) << DialogText(program);
  const data::DrawStore& loaded = program.started().application().store();
  EXPECT_EQ(loaded.first_day(), 3011);
  EXPECT_EQ(loaded.DaysWithoutDraw(), std::vector<int>{3013});
  // The download reads back to the same history.
  std::vector<std::uint8_t> download = program.StoreFileBytes();
  // The check value is cleared in this copy before the bytes are read as a plain image.
  data::ClearCheckValue(download);
  const std::optional<data::DrawStore> reread = data::DrawStore::FromImage(download, nullptr);
  ASSERT_TRUE(reread);
  EXPECT_TRUE(*reread == own);
}

TEST_F(WebProgramTest, APickedFileIsExaminedBeforeAndTheReplacedStoreComesBackByteForByte) {
  WebProgram program(Options());
  EXPECT_FALSE(program.HasStoreFile());
  EXPECT_EQ(program.StoreSummary(), "420 draws, up to Saturday December 28, 1996");
  std::string problem;
  const std::vector<std::uint8_t> text = {'n', 'o', '\n'};
  EXPECT_FALSE(program.ExamineStoreFile("a.txt", text, &problem));
  EXPECT_EQ(problem, "a.txt is not a store file of this program");
  // A readable file gives its number of draws; the unreadable one above gives no value and fills
  // in the problem.
  EXPECT_EQ(program.ExamineStoreFile("grown.img", GrownStoreImage(), &problem), 421);
  EXPECT_FALSE(program.HasStoreFile()) << "examining takes nothing";

  ASSERT_TRUE(program.LoadStoreFile("grown.img", GrownStoreImage()));
  // Read before the restore below, which removes the saved file; these bytes are what the second
  // restore must reproduce.
  const std::vector<std::uint8_t> grown = ReadBytes(store_path_);
  // nullopt stands for having had no saved file.
  ASSERT_TRUE(program.RestoreStoreFile(std::nullopt));
  EXPECT_FALSE(program.HasStoreFile()) << "back to the built-in history";
  EXPECT_EQ(program.started().application().store().total_draws(), 420);
  ASSERT_TRUE(program.RestoreStoreFile(grown));
  EXPECT_EQ(ReadBytes(store_path_), grown);
  EXPECT_EQ(program.started().application().store().total_draws(), 421);
}

// The page's Undo of a loaded store takes back a draw a ticket played: the page hears what the
// tickets did, as an undo of an import says it; a restore that changes none of their draws says
// nothing.
TEST_F(WebProgramTest, ARestoreThatChangesATicketsDrawSaysWhatTheTicketsDid) {
  WebProgram program(Options());
  std::filesystem::create_directories(store_path_.parent_path());
  // The shipped history ends on December 28, 1996, so the added draw falls on this ticket's first
  // day. Restoring the shorter history takes that draw away again.
  std::ofstream(store_path_.string() + ".tickets") << "1: 1 4; 1996-12-29; 1; 1\n";
  ASSERT_TRUE(program.LoadStoreFile("grown.img", GrownStoreImage()));
  ASSERT_TRUE(program.RestoreStoreFile(std::nullopt));
  EXPECT_EQ(program.RestoreNote().rfind("Your tickets: the draws they played changed; in all", 0),
            0U)
      << program.RestoreNote();
  const std::vector<std::uint8_t> shipped = data::DrawStore::Shipped().ToImage();
  // The program already shows these 420 draws, so no ticket's draw changes and the earlier note
  // must be gone.
  ASSERT_TRUE(program.RestoreStoreFile(shipped));
  EXPECT_EQ(program.RestoreNote(), "");
}

TEST_F(WebProgramTest, ACsvImportRunsDryFirstAndNamesTheFileByItsOwnName) {
  WebProgram program(Options());
  std::string csv = program.ExportCsv();
  csv += "1996-12-29,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20\n";
  const std::vector<std::uint8_t> bytes(csv.begin(), csv.end());
  // The last argument asks for a dry run: the outcome carries the full summary, yet no store file
  // appears.
  const actions::Outcome dry = program.ImportCsv("new.csv", bytes, true);
  ASSERT_TRUE(dry.done) << testing::PrintToString(dry.errors);
  EXPECT_EQ(dry.summary.front().rfind("new.csv: ", 0), 0u) << dry.summary.front();
  EXPECT_FALSE(program.HasStoreFile());
  const actions::Outcome done = program.ImportCsv("new.csv", bytes, false);
  EXPECT_TRUE(done.done);
  EXPECT_NE(std::find(done.summary.begin(), done.summary.end(),
                      "The store in this browser now holds 421 draws."),
            done.summary.end())
      << "the store's path in the browser's storage means nothing to the user";
  EXPECT_EQ(program.started().application().store().total_draws(), 421);

  // Three numbers where a draw needs 20, so even the dry run refuses the file.
  const std::string bad = "1997-01-05,1,2,3\n";
  const actions::Outcome refused =
      program.ImportCsv("bad.csv", std::vector<std::uint8_t>(bad.begin(), bad.end()), true);
  EXPECT_FALSE(refused.done);
  ASSERT_FALSE(refused.errors.empty());
  for (const std::string& error : refused.errors) {
    EXPECT_EQ(error.find(dir_.path().string()), std::string::npos) << error;
  }
  EXPECT_TRUE(refused.errors.front().starts_with("bad.csv")) << refused.errors.front();
}

TEST_F(WebProgramTest, TheHostDrivesTheStartedProgram) {
  WebProgram program(Options());
  platform::Desktop& desktop = program.started().desktop();
  ASSERT_NE(desktop.main_window(), nullptr);
  // Compares addresses: the host must act on the very desktop the program started, not on another
  // one.
  EXPECT_EQ(&program.host().desktop(), &desktop);
  EXPECT_TRUE(program.host().KeyDown("F4", true, false));
  EXPECT_TRUE(desktop.quit());
}

TEST_F(WebProgramTest, GameShowsAnotherGameAndEveryControlWorksOnItsStore) {
  std::string error;
  // The day mask 0x48 has bits 3 and 6 set; counting from Sunday as bit 0, these are the Wednesday
  // and Saturday expected below. The game is added before the program starts.
  ASSERT_TRUE(data::AddGame(store_path_, {"lotto", 49, 6, 1, 0, 0x48}, &error)) << error;
  WebProgram program(Options());
  const std::vector<GameLine> games = program.Games();
  ASSERT_EQ(games.size(), 2U);
  EXPECT_EQ(games[0].name, "daily");
  // ShownGame gives a position in the list passed to it: 0 for daily here, 1 once lotto is chosen.
  EXPECT_EQ(program.ShownGame(games), 0);

  std::string problem;
  EXPECT_FALSE(program.ChooseGame("nope", &problem));
  EXPECT_NE(problem.find("there is no game nope"), std::string::npos) << problem;
  const std::optional<std::string> shown = program.ChooseGame("lotto", &problem);
  ASSERT_TRUE(shown) << problem;
  EXPECT_EQ(*shown, "lotto: 6 of 49 and 1 bonus number, Wednesday and Saturday; no draws yet");
  EXPECT_EQ(program.ShownGame(program.Games()), 1);
  EXPECT_EQ(program.started().desktop().main_window()->caption(),
            "Tarvel 'Keldo' Lottery Analyzer - lotto");
  // The columns follow the shown game, six numbers and one bonus, and without draws the header
  // stands alone.
  EXPECT_EQ(program.ExportCsv(), "date,n1,n2,n3,n4,n5,n6,bonus\n");
  EXPECT_EQ(program.StoreFileBytes(), ReadBytes(data::GameStorePath(store_path_, "lotto")));
  EXPECT_FALSE(std::filesystem::exists(store_path_)) << "the built-in game's store is untouched";
}

}  // namespace
}  // namespace program
