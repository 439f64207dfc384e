/*
 * Drives the file chooser by keyboard and mouse over a real temporary folder and checks what it
 * lists, shows and returns. The fixture fills the folder and makes a main window; a test then
 * opens the chooser, whose callback stores the chosen path. Lists and fields are read from the
 * active dialog, so they can be asked for only while it is open, and the stored path is checked
 * once it has closed.
 */
#include "platform/ui/file_chooser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/test_window.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int kEntryList = 102;

class FileChooserTest : public testing::Test {
 protected:
  // The files cover the listing rules: an extension in capitals that still counts as CSV, a file
  // of another type, a hidden CSV file, and one inside a subfolder. The streams are temporaries,
  // so each file is closed before the next statement.
  FileChooserTest() {
    fs::create_directories(dir_.path() / "sub");
    std::ofstream(dir_.path() / "b.CSV") << "x";
    std::ofstream(dir_.path() / "a.txt") << "x";
    std::ofstream(dir_.path() / ".hidden.csv") << "x";
    std::ofstream(dir_.path() / "sub" / "inner.csv") << "x";
    main_ = &desktop_.MakeWindow(ui_test::SampleWindow(nullptr, "Main", ui_test::kMainStyle, {}));
    desktop_.Update();
  }

  void Show(FileChooserOptions::Mode mode, std::string name = "") {
    ShowFileChooser(desktop_, *main_,
                    {.mode = mode, .caption = "Choose", .folder = dir_.path(), .name = name},
                    [this](const fs::path& path) { chosen_ = path; });
  }
  const Dialog& dialog() const { return *desktop_.active_dialog(); }
  std::vector<std::string> Entries() const { return *dialog().ListItems(kEntryList); }

  test_support::TempDir dir_;
  Desktop desktop_{640, 480};
  Window* main_ = nullptr;
  // Empty until the callback runs, which tells a cancelled chooser from one that returned a path.
  std::optional<fs::path> chosen_;
};

TEST_F(FileChooserTest, TheKeyboardWalksTheListTheFilterAndTheFolders) {
  Show(FileChooserOptions::Mode::kOpen);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"[..]", "[sub]", "b.CSV"}))
      << "folders first, then the CSV files; hidden ones left out";

  desktop_.KeyDown(Key::kTab);  // the list
  desktop_.KeyDown(Key::kTab);  // the filter
  // One step down in the filter takes in the text file as well, and the list is filled anew at
  // once.
  desktop_.KeyDown(Key::kDown);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"[..]", "[sub]", "a.txt", "b.CSV"}));

  desktop_.KeyDown(Key::kShiftTab);
  // The first Down selects [..] and the second [sub], as nothing was selected before; Enter on a
  // folder opens it and keeps the dialog.
  desktop_.KeyDown(Key::kDown);
  desktop_.KeyDown(Key::kDown);
  desktop_.KeyDown(Key::kEnter);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"[..]", "inner.csv"})) << "into the folder";
  desktop_.KeyDown(Key::kDown);
  desktop_.KeyDown(Key::kDown);
  EXPECT_EQ(dialog().field_texts(), std::vector<std::string>{"inner.csv"});
  desktop_.KeyDown(Key::kEnter);
  EXPECT_EQ(desktop_.active_dialog(), nullptr);
  EXPECT_EQ(chosen_, dir_.path() / "sub" / "inner.csv");
}

TEST_F(FileChooserTest, ATypedNameOrPathIsTakenAndAMissingFileIsSaidInTheDialog) {
  Show(FileChooserOptions::Mode::kOpen);
  desktop_.TypeText("nothing.csv");
  desktop_.KeyDown(Key::kEnter);
  ASSERT_NE(desktop_.active_dialog(), nullptr);
  // The refusal is the last of the dialog's texts and gives the full path, not just the typed
  // name.
  EXPECT_EQ(dialog().texts().back(),
            "There is no file " + (dir_.path() / "nothing.csv").string() + ".");
  // The refused name stands selected: what is typed next replaces it.
  desktop_.TypeText("sub/../a.txt");
  // The result is compared with the plain path, so "sub/.." must be folded away; the CSV filter
  // does not refuse a typed text file.
  desktop_.KeyDown(Key::kEnter);
  EXPECT_EQ(chosen_, dir_.path() / "a.txt");

  // The path from the first half would otherwise still be there and hide what Escape does.
  chosen_.reset();
  Show(FileChooserOptions::Mode::kOpen);
  desktop_.KeyDown(Key::kEscape);
  EXPECT_EQ(desktop_.active_dialog(), nullptr);
  EXPECT_FALSE(chosen_) << "Cancel chooses nothing";
}

TEST_F(FileChooserTest, SavingOffersANameThatTypingReplacesAndAddsTheExtension) {
  Show(FileChooserOptions::Mode::kSave, "draws.csv");
  EXPECT_EQ(dialog().field_texts(), std::vector<std::string>{"draws.csv"});
  desktop_.TypeText("mine");
  EXPECT_EQ(dialog().field_texts(), std::vector<std::string>{"mine"});
  desktop_.KeyDown(Key::kEnter);
  EXPECT_EQ(chosen_, dir_.path() / "mine.csv");
}

// A folder longer than the list: its scroll bar pages down, and the keyboard starts on the first
// line shown.
TEST_F(FileChooserTest, ALongFolderScrollsByItsScrollBar) {
  for (int i = 10; i < 40; ++i) std::ofstream(dir_.path() / ("r" + std::to_string(i) + ".csv"));
  Show(FileChooserOptions::Mode::kOpen);
  const Rect client = dialog().client_rect();
  // The list stands at (16, 80), 360 by 210 pixels; its bar is the right 16 of them.
  const Point page_down{client.left + 368, client.top + 250};
  // The bar covers 360 to 376 across, so 368 is its middle, and 250 is 40 pixels above the list's
  // lower end at 290.
  desktop_.MouseDown(page_down);
  desktop_.MouseUp(page_down);
  desktop_.KeyDown(Key::kDown);
  EXPECT_EQ(dialog().field_texts(), std::vector<std::string>{"r20.csv"})
      << "a page of 13 lines down: [..], [sub], b.CSV and r10 to r19 were the first";
}

}  // namespace
}  // namespace platform
