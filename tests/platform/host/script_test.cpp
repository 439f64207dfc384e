/*
 * Runs small scripts through ScriptHost against a real Desktop with one sample window, and checks
 * what they did and wrote. Each script goes through Run, which returns the exit code, while state
 * lines collect in one stream and error messages in another. The desktop outlives a single Run, so
 * a dialog opened by one script is still open for the next. Screenshots and recorded calls go to
 * files in a folder made for each test.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gfx/device_context.h"
#include "platform/host/png_reading.h"
#include "platform/host/script_host.h"
#include "platform/ui/chrome_painter.h"
#include "platform/ui/desktop.h"
#include "platform/ui/dialog.h"
#include "platform/ui/test_window.h"

namespace platform {
namespace {

using ui_test::kMainStyle;
using ui_test::SampleWindow;
using ui_test::TestWindow;

// A file that cannot be opened gives an empty string, so the checks on its content fail rather
// than this function.
std::string ReadText(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The newline that ends the text adds no empty line, and an empty text has no lines at all, so the
// size counts the state lines written.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Positions are in dialog units, which come out doubled on the desktop: the button at 55, 36 sized
// 40 by 18 is reported as 110, 72, 80, 36. The OK button must stay the last control, because a
// test below moves it through `controls.back()`.
DialogTemplate HelpTemplate() {
  return DialogTemplate{"DIALOG_T",
                        "Test Help",
                        40,
                        20,
                        150,
                        60,
                        true,
                        {{DialogControlKind::kText, -1, "Some help \"quoted\".", 6, 5, 138, 18},
                         {DialogControlKind::kButton, 1, "OK", 55, 36, 40, 18}}};
}

class ScriptHostTest : public testing::Test {
 protected:
  ScriptHostTest() {
    // The process id and the test name keep runs at the same time out of each other's folder.
    dir_ = std::filesystem::temp_directory_path() /
           ("keldo-script-test-" + std::to_string(getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    // Switched on before the window is made, so that its drawing is recorded from the start.
    desktop_.RecordCalls(true);
    window_ = static_cast<TestWindow*>(
        &desktop_.MakeWindow(SampleWindow(nullptr, "Main", kMainStyle, {101, 109, 602, 1000})));
    // Command 1000 causes a repaint and 109 opens the dialog; other ids have no effect here.
    window_->on_command = [this](int id) {
      if (id == 1000) window_->InvalidateRect(Rect{0, 0, 200, 40}, false);
      if (id == 109) desktop_.ShowDialog(HelpTemplate(), *window_);
    };
    window_->on_paint = [](DeviceContext& dc) { dc.TextOut(10, 10, "painted"); };
  }
  ~ScriptHostTest() override { std::filesystem::remove_all(dir_); }

  // Makes a new host for each script, but the streams keep what earlier runs wrote, so a test that
  // runs several clears them itself. The callback supplies the members that open each state line,
  // and "test.script" is the name that error messages begin with.
  int Run(const std::string& script) {
    ScriptHost host(
        desktop_, [] { return std::string("\"x\":7"); }, out_, err_);
    std::istringstream in(script);
    return host.Run(in, "test.script");
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  std::filesystem::path dir_;
  Desktop desktop_{640, 480};
  TestWindow* window_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(ScriptHostTest, DrivesMenusCascadesAndADialogAndWritesWhatItSaw) {
  // The order matters: the first state and the desktop shot are taken while the dialog is open,
  // then `press 1` closes it, so the second state reports no dialog.
  const std::string script =
      "# a comment line\n\n"
      "menu 602            # a command in a cascade\n"
      "press 1000\n"
      "menu 109\n"
      "state\n"
      "shot " +
      Path("desktop.png") +
      "\n"
      "press 1\n"
      "shot-client " +
      Path("client.png") +
      "\n"
      "calls " +
      Path("calls.json") +
      "\n"
      "state\n";
  ASSERT_EQ(Run(script), 0) << err_.str();
  EXPECT_EQ(err_.str(), "");
  // The press of 1 went to the dialog, so it is not among the window's commands.
  EXPECT_EQ(window_->commands, (std::vector<int>{602, 1000, 109}));

  const std::vector<std::string> states = Lines(out_.str());
  ASSERT_EQ(states.size(), 2u);
  // Searching backwards from position 0 can match only at the start, so this tests a prefix.
  EXPECT_EQ(states[0].rfind("{\"x\":7,\"windows\":[{\"caption\":\"Main\",\"rect\":[0,0,640,480],"
                            "\"client\":[1,39,638,440],",
                            0),
            0u)
      << states[0];
  for (const char* member :
       {"\"buttons\":[{\"id\":1000,\"text\":\"Press Me\",\"rect\":[10,260,229,35]}]",
        "{\"id\":602,\"text\":\"2\",\"grayed\":false}",
        "{\"id\":109,\"text\":\"Help Topic\",\"grayed\":false}",
        "\"dialog\":{\"name\":\"DIALOG_T\",\"caption\":\"Test Help\"",
        "\"texts\":[\"Some help \\\"quoted\\\".\"]",
        "\"buttons\":[{\"id\":1,\"text\":\"OK\",\"rect\":[110,72,80,36]}]",
        "\"minimized\":false}"}) {
    EXPECT_NE(states[0].find(member), std::string::npos) << member << "\nin " << states[0];
  }
  EXPECT_NE(states[1].find("\"dialog\":null"), std::string::npos) << states[1];

  const std::optional<Bitmap> shot = ReadPng(Path("desktop.png"));
  ASSERT_TRUE(shot.has_value());
  ASSERT_EQ(shot->bounds(), Rect::FromSize(0, 0, 640, 480));
  EXPECT_EQ(shot->At(200, 5), kInactiveCaption)
      << "the owner's caption is inactive under its dialog";
  // The template's 40 and 20, doubled and added to the main client origin of 1 and 39, give 81 and
  // 79. Fifteen pixels above that lies the caption.
  EXPECT_EQ(shot->At(81 + 30, 79 - 15), kActiveCaption) << "the dialog's caption";

  const std::optional<Bitmap> client = ReadPng(Path("client.png"));
  ASSERT_TRUE(client.has_value());
  EXPECT_EQ(*client, window_->client_bitmap());

  const std::string calls = ReadText(Path("calls.json"));
  EXPECT_NE(calls.find("Main"), std::string::npos);
  EXPECT_NE(calls.find("painted"), std::string::npos) << calls;
  EXPECT_TRUE(desktop_.recorder().groups().empty()) << "calls takes what it wrote";
}

TEST_F(ScriptHostTest, MenuClicksBehaveAsAUsersWouldUnderADialogAndOnGrayedItems) {
  window_->menu()->EnableItem(101, false);
  // The grayed 101 does nothing, the first 109 opens the dialog, and the dialog then blocks the
  // second 109 and 602. A click without effect is no script error, so the exit code stays 0.
  ASSERT_EQ(Run("menu 101\nmenu 109\nmenu 109\nmenu 602\nstate\n"), 0) << err_.str();
  EXPECT_EQ(window_->commands, std::vector<int>{109});
  EXPECT_NE(desktop_.active_dialog(), nullptr);
  EXPECT_NE(out_.str().find("\"open_menus\":0"), std::string::npos);
}

TEST_F(ScriptHostTest, ClickAndDragUseClientAndDesktopPoints) {
  // The drag starts in the caption and moves the window by 50, 20. Clicks are in client points, so
  // 7, 8 arrives unchanged, while `mouse` takes desktop points: 160 - 50 - 1 is 109 and 80 - 20 -
  // 39 is 21.
  ASSERT_EQ(Run("click 300 20\ndrag 100 10 150 30\nclick 7 8\nmouse 160 80\n"), 0) << err_.str();
  EXPECT_EQ(window_->outer_rect(), Rect::FromSize(50, 20, 640, 480));
  EXPECT_EQ(window_->clicks, (std::vector<Point>{{300, 20}, {7, 8}, {109, 21}}));
}

TEST_F(ScriptHostTest, TheScriptStopsWhenTheProgramEnds) {
  // Closing the window ends the program, so neither the state nor the bad line after it is run,
  // and the script still counts as a success.
  EXPECT_EQ(Run("key Alt+F4\nstate\nnot a command\n"), 0);
  EXPECT_TRUE(desktop_.quit());
  EXPECT_EQ(out_.str(), "");
  EXPECT_EQ(err_.str(), "");
}

// A script that must fail at `line`. `text` is that line as the message echoes it, with control
// characters escaped, and `states_before` is how many state lines come out before the stop.
struct BadLine {
  const char* script;
  int line;
  const char* text;
  std::size_t states_before = 0;
  const char* said = "";  // a part of the message, when it matters
};

TEST_F(ScriptHostTest, ABadLineStopsTheScriptWithItsPlaceNamed) {
  const std::vector<BadLine> cases = {
      {"state\nfrobnicate 3\nstate\n", 2, "frobnicate 3", 1},
      {"# only a comment\npress 4242\n", 2, "press 4242"},
      {"press ten\n", 1, "press ten"},
      {"press\n", 1, "press"},
      {"menu 777\n", 1, "menu 777"},
      {"click 5\n", 1, "click 5"},
      {"drag 1 2 3\n", 1, "drag 1 2 3"},
      {"key Hyper\n", 1, "key Hyper"},
      {"shot\n", 1, "shot"},
      // Numbers out of their field's range, which would overflow once offset.
      {"click 2147483647 0\n", 1, "click 2147483647 0", 0,
       "a coordinate must be a whole number from -32768 to 32767, not \"2147483647\""},
      {"mouse 0 -32769\n", 1, "mouse 0 -32769"},
      {"drag 0 0 0 99999999999\n", 1, "drag 0 0 0 99999999999"},
      {"press 65536\n", 1, "press 65536", 0,
       "an id must be a whole number from 0 to 65535, not \"65536\""},
      {"menu -1\n", 1, "menu -1"},
      // Control characters are shown escaped, never sent raw to a terminal.
      {"state\n\x1b[2Jfly\a 1\n", 2, "\\x1B[2Jfly\\x07 1", 1,
       "unknown command \"\\x1B[2Jfly\\x07\""},
      {"state\nshot no-such-folder/x.png\n", 2, "shot no-such-folder/x.png", 1},
  };
  for (const BadLine& c : cases) {
    // Both streams are cleared before a case and not after it, so the last case's message is still
    // there for the check behind the loop.
    out_.str("");
    err_.str("");
    EXPECT_EQ(Run(c.script), 2) << c.script;
    const std::string message = err_.str();
    const std::string place = "test.script:" + std::to_string(c.line) + ": ";
    EXPECT_EQ(message.rfind(place, 0), 0u) << message;
    EXPECT_NE(message.find(": " + std::string(c.text) + "\n"), std::string::npos) << message;
    EXPECT_NE(message.find(c.said), std::string::npos) << message;
    EXPECT_EQ(message.find('\x1b'), std::string::npos) << "no raw escape character";
    EXPECT_EQ(Lines(out_.str()).size(), c.states_before)
        << "nothing after the bad line runs: " << c.script;
  }
  EXPECT_TRUE(window_->commands.empty());
  // Reads the message of the last case, so the shot into a missing folder must stay at the end of
  // the list.
  EXPECT_NE(err_.str().find("the folder no-such-folder does not exist"), std::string::npos)
      << err_.str();
  EXPECT_FALSE(std::filesystem::exists("no-such-folder")) << "a shot makes no folders";
}

TEST_F(ScriptHostTest, ALineLongerThan64KiBIsABadLineAndNotEchoed) {
  // With the x added, the line has exactly 65536 characters, the longest allowed. The x comes
  // last, so naming it in the message proves that the line was read to its end.
  const std::string fits(64 * 1024 - 1, ' ');
  EXPECT_EQ(Run("state\n" + fits + "x\nstate\n"), 2) << "a full-length line is read whole";
  EXPECT_NE(err_.str().find("test.script:2: unknown command \"x\""), std::string::npos)
      << err_.str().substr(0, 300);
  err_.str("");
  // One character over the limit. The message is compared whole, which shows that none of the line
  // is repeated in it.
  EXPECT_EQ(Run("state\n" + std::string(64 * 1024 + 1, 'y') + "\nstate\n"), 2);
  EXPECT_EQ(err_.str(), "test.script:2: the line is longer than 64 KiB\n");
}

TEST_F(ScriptHostTest, PressFindsOnlyDialogButtonsAUserCanSee) {
  struct Case {
    const char* what;
    int dialog_y;
    int button_y;
    bool visible;
  };
  // The box is 60 units high, so a button at 70 falls below it. A box at 230 starts at 39 + 460 =
  // 499, below the 480 rows of the desktop.
  const Case cases[] = {
      {"inside the box", 20, 36, true},
      {"below the box's client area", 20, 70, false},
      {"below the desktop", 230, 36, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DialogTemplate dialog = HelpTemplate();
    dialog.y = c.dialog_y;
    dialog.controls.back().y = c.button_y;
    desktop_.ShowDialog(dialog, *window_);
    err_.str("");
    EXPECT_EQ(Run("press 1\n"), c.visible ? 0 : 2) << err_.str();
    EXPECT_EQ(desktop_.active_dialog() == nullptr, c.visible) << "a visible OK closes the box";
    if (!c.visible) {
      EXPECT_NE(err_.str().find("no visible button has the id 1"), std::string::npos);
      // Closes the box that the script could not, so that the next case starts without a dialog.
      desktop_.KeyDown(Key::kEscape);
    }
    ASSERT_EQ(desktop_.active_dialog(), nullptr);
  }
}

TEST_F(ScriptHostTest, PressLooksForTheButtonInTheDialogWhenOneIsOpen) {
  // The main window does have a button 1000, but while a dialog is open the search does not fall
  // back to it.
  EXPECT_EQ(Run("menu 109\npress 1000\n"), 2);
  EXPECT_NE(err_.str().find("test.script:2: "), std::string::npos);
  EXPECT_EQ(window_->commands, std::vector<int>{109});
}

}  // namespace
}  // namespace platform
