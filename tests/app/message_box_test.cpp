/*
 * Checks the message box with three kinds of text: a word too wide for a line, a text too tall for
 * the desktop, and an ordinary short message. The tests open the box with ShowMessageBox on a
 * fixture's desktop and then read the active dialog back, while LayOutMessageBox is called by
 * itself to try desktop sizes given as bare numbers. ExpectWithinTheDesktop holds the shared size
 * checks and AllLines rebuilds the shown text, so a box must be open before either is used.
 */
#include "app/message_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/font.h"
#include "platform/ui/dialog.h"
#include "support/program_fixture.h"

namespace app {
namespace {

using test_support::ProgramFixture;

// A folder path of `depth` long names: a word far wider than any line.
std::string LongPath(int depth) {
  std::string path;
  for (int i = 0; i < depth; ++i) path += "/a-rather-long-folder-name-" + std::to_string(i);
  return path + "/keldo-analyzer/draws.img";
}

// Edges may coincide, so a box exactly as large as the desktop still counts as inside.
bool Inside(const platform::Rect& inner, const platform::Rect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// The dialog in front shows every line within its text box and the whole box on the desktop.
void ExpectWithinTheDesktop(const platform::Desktop& desktop) {
  const platform::Dialog* dialog = desktop.active_dialog();
  // An ASSERT in a helper returns from the helper only; the calling test records the failure and
  // goes on.
  ASSERT_NE(dialog, nullptr);
  const platform::Rect screen{0, 0, desktop.width(), desktop.height()};
  EXPECT_TRUE(Inside(dialog->outer_rect(), screen));
  const platform::PushButton* ok = dialog->FindButton(1);
  ASSERT_NE(ok, nullptr);
  const platform::Rect client = dialog->client_rect();
  // The button's rect counts from the client corner, so it is shifted by that corner before the
  // two are compared.
  EXPECT_TRUE(Inside(ok->rect().Offset(client.left, client.top), client)) << "OK is reachable";
  const platform::Font& font = platform::SystemFont();
  for (const auto& lines : dialog->text_lines()) {
    for (const std::string& line : lines) {
      EXPECT_LE(font.TextWidth(line), client.Width()) << line;
    }
  }
}

std::string AllLines(const platform::Dialog& dialog) {
  std::string shown;
  for (const auto& lines : dialog.text_lines()) {
    // Lines are joined with nothing between them, so a path broken over several lines reads as one
    // run again.
    for (const std::string& line : lines) shown += line;
  }
  return shown;
}

TEST(MessageBox, ALongPathBreaksAnywhereAndIsShownWhole) {
  ProgramFixture program;
  const std::string path = LongPath(8);
  const std::string text = "The saved draws in " + path +
                           " are damaged.\n\nThe damaged file was "
                           "kept as " +
                           path + ".damaged-20261223-180000.";
  ShowMessageBox(program.desktop(), *program.desktop().main_window(), "Stored Draws", text);
  ExpectWithinTheDesktop(program.desktop());
  // Every character of the path is on the lines, in order: only spaces went into breaks.
  const std::string shown = AllLines(*program.desktop().active_dialog());
  EXPECT_NE(shown.find(path), std::string::npos) << shown;
  // The suffix follows only the second mention of the path, so this search covers that mention by
  // itself.
  EXPECT_NE(shown.find(path + ".damaged-20261223-180000."), std::string::npos) << shown;
}

TEST(MessageBox, TextPastTheDesktopIsCutAndGoesWholeToStandardError) {
  struct Case {
    int width;
    int height;
  };
  std::string text;
  // Each paragraph carries a 109-character path and ends in a blank line; thirty of them are too
  // tall for both desktop sizes below.
  for (int i = 0; i < 30; ++i)
    text += "Paragraph " + std::to_string(i) + " of " + LongPath(3) + ".\n\n";
  ProgramFixture program;
  for (const Case desktop_size : {Case{640, 480}, Case{1024, 768}}) {
    SCOPED_TRACE(desktop_size.width);
    const MessageBoxLayout layout =
        LayOutMessageBox("Save New Data", text, program.desktop().main_window()->client_rect(),
                         desktop_size.width, desktop_size.height);
    EXPECT_TRUE(layout.cut);
    EXPECT_EQ(layout.box.controls.back().kind, platform::DialogControlKind::kButton);
    // The button is last in the control list, so the text that must carry the notice sits just
    // before it.
    const platform::DialogControl& last_text = layout.box.controls[layout.box.controls.size() - 2];
    EXPECT_TRUE(last_text.text.ends_with("(the whole message is on standard error)"))
        << last_text.text;
  }
  testing::internal::CaptureStderr();
  ShowMessageBox(program.desktop(), *program.desktop().main_window(), "Save New Data", text);
  const std::string err = testing::internal::GetCapturedStderr();
  // One newline is added after the two that already end the text.
  EXPECT_EQ(err, "Save New Data: " + text + "\n");
  ExpectWithinTheDesktop(program.desktop());
}

TEST(MessageBox, AShortMessageKeepsItsPlaceAndSaysNothingOnStandardError) {
  ProgramFixture program;
  testing::internal::CaptureStderr();
  ShowMessageBox(program.desktop(), *program.desktop().main_window(), "Save New Data",
                 "The draw was not saved.");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  const platform::Dialog* dialog = program.desktop().active_dialog();
  ASSERT_NE(dialog, nullptr);
  const platform::Rect owner = program.desktop().main_window()->client_rect();
  // The division comes first and drops the half: 89 / 2 is 44, so the box starts 88 pixels from
  // the owner's client edge, not 89.
  EXPECT_EQ(dialog->client_rect().left, owner.left + 2 * ((319 - 230) / 2));
  EXPECT_EQ(dialog->client_rect().top, owner.top + 2 * 30);
}

}  // namespace
}  // namespace app
