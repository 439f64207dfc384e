// Composing keeps the last picture and composes again only what changed. After every input
// event of a long walk through the program, that picture must be the one a composing of
// everything from scratch gives.
#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <string>
#include <vector>

#include "platform/ui/desktop.h"
#include "platform/ui/dialog.h"
#include "support/program_fixture.h"

namespace {

using platform::Point;
using platform::Rect;

Point Centre(const Rect& r) { return Point{r.left + r.Width() / 2, r.top + r.Height() / 2}; }

// Walks a running program with random but repeatable input: the seed fixes the choices, so a
// failing walk can be run again. Restart has to be called before the first Step, since the
// constructor creates no program.
class ComposingWalk {
 public:
  explicit ComposingWalk(unsigned seed) : random_(seed) {}

  // Takes one random step a user could take, checking the picture after each event of it.
  void Step() {
    // The cases go from what blocks most input to what blocks least: an icon hides the windows, a
    // dialog comes before an open menu, and just when none of these is present does the window in
    // front get the step.
    platform::Desktop& desktop = program_->desktop();
    if (desktop.minimized()) {
      Press(Centre(desktop.MinimizedIconRect()), "restore");
    } else if (desktop.active_dialog() != nullptr) {
      DialogStep(*desktop.active_dialog());
    } else if (desktop.open_menu_levels() > 0) {
      MenuStep();
    } else {
      WindowStep();
    }
    // The program may have ended during the step, leaving no front window for the next one, so a
    // new one is started before returning.
    if (desktop.quit()) Restart();
  }

  // The random generator and the history carry over, so a new program continues the walk with
  // fresh choices and does not repeat the old ones.
  void Restart() {
    program_ = std::make_unique<test_support::ProgramFixture>();
    Check("start");
  }

 private:
  // Gives 0 to count - 1, both included. The count must be at least 1, which is why callers test
  // for empty button lists first.
  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

  // The kept picture must equal one composed from nothing.
  void Check(const std::string& what) {
    history_.push_back(what);
    // Keeps the last 12 events, enough to show in a failure message how the picture got there.
    if (history_.size() > 12) history_.pop_front();
    platform::Desktop& desktop = program_->desktop();
    // Copied, because the second Compose may change the bitmap the first one returned. The order
    // matters as well: the kept picture has to be taken before the full composing replaces it.
    // Every check thus leaves a fresh picture behind, and the next one tests just what changed
    // since.
    const platform::Bitmap kept = desktop.Compose();
    desktop.ComposeAllNextTime();
    const platform::Bitmap fresh = desktop.Compose();
    if (kept == fresh) return;
    std::string steps;
    for (const std::string& step : history_) steps += "\n  " + step;
    ADD_FAILURE() << "the kept picture differs from a fresh one after:" << steps;
  }

  // Press and release at a desktop point, as a host composes after each.
  void Press(Point at, const std::string& what) {
    platform::Desktop& desktop = program_->desktop();
    desktop.MouseDown(at);
    desktop.Update();
    Check(what + " (down)");
    desktop.MouseUp(at);
    desktop.Update();
    Check(what + " (up)");
  }

  void Key(const std::string& name) {
    program_->Do("key " + name + "\n");
    Check("key " + name);
  }

  void Script(const std::string& line) {
    program_->Do(line + "\n");
    Check(line);
  }

  // Tab and a drag have one chance in four each, and pressing the first button, or Enter where
  // there is none, has two. The dialog may be gone after any of these, so its rectangle is read
  // first and nothing is read later.
  void DialogStep(const platform::Dialog& dialog) {
    const Rect client = dialog.client_rect();
    switch (Pick(4)) {
      case 0:
        Key("Tab");
        break;
      case 1:
        // Grabs the dialog 8 pixels above its client area, in the caption. The mouse then goes
        // from 20 left to 39 right and from 8 to 67 down, so parts of what was beneath are
        // uncovered.
        Script("drag " + std::to_string(client.left + 30) + " " + std::to_string(client.top - 8) +
               " " + std::to_string(client.left + 10 + Pick(60)) + " " +
               std::to_string(client.top + Pick(60)));
        break;
      default:
        if (!dialog.buttons().empty()) {
          Press(Centre(dialog.buttons().front()->rect().Offset(client.left, client.top)),
                "dialog button");
        } else {
          Key("Enter");
        }
    }
  }

  void MenuStep() {
    static const char* const kKeys[] = {"Down", "Up", "Left", "Right", "Enter", "Escape"};
    // Points stay in the top 200 rows, where menus drop down, yet many still miss, so clicks
    // outside an open menu are tried too.
    const Point at{Pick(640), Pick(200)};
    switch (Pick(3)) {
      case 0: {
        program_->desktop().MouseMove(at);
        program_->desktop().Update();
        Check("move " + std::to_string(at.x) + "," + std::to_string(at.y));
        break;
      }
      case 1:
        Press(at, "menu click " + std::to_string(at.x) + "," + std::to_string(at.y));
        break;
      default:
        Key(kKeys[Pick(6)]);
    }
  }

  void WindowStep() {
    platform::Window& window = *program_->desktop().front_window();
    const Rect client = window.client_rect();
    // Of ten values, 0 to 3 press a button, 4 and 5 open a menu, 6 and 7 click in the client area,
    // 8 sends a key and 9 drags. A window without buttons lets 0 to 3 fall to the menu, and one
    // without a menu lets them fall on to the client click.
    const int kind = Pick(10);
    if (kind < 4 && !window.buttons().empty()) {
      const auto& button =
          window
              .buttons()[static_cast<std::size_t>(Pick(static_cast<int>(window.buttons().size())))];
      // Leaving the program would end the walk early.
      if (button->caption() == "Exit Program") return;
      Press(Centre(button->rect().Offset(client.left, client.top)), "button " + button->caption());
    } else if (kind < 6 && window.menu() != nullptr) {
      const int items = static_cast<int>(window.menu()->items().size());
      if (const auto title = program_->desktop().MenuBarItemRect(window, Pick(items))) {
        Press(Centre(*title), "menu bar");
      }
    } else if (kind < 8) {
      // Any point of the client area can come up, so this may also hit a button, even the one
      // avoided above; Step then restarts the program.
      const Point at{client.left + Pick(client.Width()), client.top + Pick(client.Height())};
      Press(at, "client " + std::to_string(at.x) + "," + std::to_string(at.y));
    } else if (kind == 8) {
      static const char* const kKeys[] = {"Tab", "Left", "Right", "Space", "F10", "F1"};
      Key(kKeys[Pick(6)]);
    } else {
      const Rect outer = window.outer_rect();
      // Moves the window up to 50 pixels left or 49 right. The target row is absolute, 0 to 39, so
      // repeated drags don't carry the window down the desktop.
      Script("drag " + std::to_string(outer.left + 200) + " " + std::to_string(outer.top + 8) +
             " " + std::to_string(outer.left + 150 + Pick(100)) + " " + std::to_string(Pick(40)));
    }
  }

  std::mt19937 random_;
  std::unique_ptr<test_support::ProgramFixture> program_;
  std::deque<std::string> history_;
};

TEST(Composing, TheKeptPictureIsAlwaysTheFullyComposedOne) {
  for (const unsigned seed : {1u, 2u, 3u}) {
    ComposingWalk walk(seed);
    walk.Restart();
    // Stops at the first difference, since later steps would mostly repeat it. The failure also
    // holds for the seeds that follow: they start a program and take no steps.
    for (int step = 0; step < 200 && !testing::Test::HasFailure(); ++step) walk.Step();
  }
}

}  // namespace
