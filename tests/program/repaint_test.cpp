// Screens redraw only what an event changes and keep what does not (kept backgrounds, strokes
// drawn again only where their colour changed). After every event of a long seeded walk, the
// picture must be the one the same program shows when it makes every drawing call: while calls
// are recorded, no screen stands kept pixels in for them or leaves any out.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/ui/desktop.h"
#include "support/program_fixture.h"

namespace {

using platform::Rect;

// The program as a user runs it, beside a twin that is given the same events and records its
// drawing calls.
class RepaintWalk {
 public:
  explicit RepaintWalk(unsigned seed) : random_(seed) {}

  // Takes one random step, checking the two pictures after it.
  void Step() {
    platform::Desktop& desktop = user_->desktop();
    std::string line;
    if (desktop.minimized()) {
      line = "key Enter";
    } else if (desktop.active_dialog() != nullptr) {
      line = DialogStep();
    } else if (desktop.open_menu_levels() > 0) {
      static const char* const kKeys[] = {"Down", "Up", "Left", "Right", "Enter", "Escape"};
      line = std::string("key ") + kKeys[Pick(6)];
    } else {
      line = WindowStep(*desktop.front_window());
    }
    if (line.empty()) return;
    user_->Run(line + "\n");
    twin_->Run(line + "\n");
    Check(line);
    if (desktop.quit() || twin_->desktop().quit()) Restart();
  }

  void Restart() {
    user_ = std::make_unique<test_support::ProgramFixture>();
    twin_ = std::make_unique<test_support::ProgramFixture>();
    // The fixture records calls from the start; the user's program does not.
    user_->desktop().RecordCalls(false);
    Check("start");
  }

 private:
  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

  void Check(const std::string& what) {
    history_.push_back(what);
    if (history_.size() > 12) history_.pop_front();
    platform::Desktop& twin = twin_->desktop();
    twin.recorder().Take();
    if (user_->desktop().Compose() == twin.Compose()) return;
    std::string steps;
    for (const std::string& step : history_) steps += "\n  " + step;
    ADD_FAILURE() << "the picture differs from the one of every drawing call after:" << steps;
  }

  std::string DialogStep() {
    static const char* const kKeys[] = {"Tab", "Escape", "Enter"};
    return std::string("key ") + kKeys[Pick(3)];
  }

  std::string WindowStep(const platform::Window& window) {
    const Rect client = window.client_rect();
    const int kind = Pick(12);
    if (kind < 4 && !window.buttons().empty()) {
      const auto& button =
          window
              .buttons()[static_cast<std::size_t>(Pick(static_cast<int>(window.buttons().size())))];
      // Leaving the program would end the walk early.
      if (button->caption() == "Exit Program") return "";
      return "press " + std::to_string(button->id());
    }
    if (kind < 7) {
      // Client points, often in the rows of numbers that the Patterns screen and the charts
      // take clicks on.
      const int x = kind == 6 ? Pick(client.Width()) : 300;
      return "click " + std::to_string(x) + " " + std::to_string(Pick(client.Height()));
    }
    if (kind < 8 && window.menu() != nullptr) return "key F10\nkey Down";
    static const char* const kKeys[] = {"Left", "Right", "Up",  "Down", "Tab", "Space",
                                        "B",    "F1",    "Esc", "7",    "3",   "Enter"};
    return std::string("key ") + kKeys[Pick(12)];
  }

  std::mt19937 random_;
  std::unique_ptr<test_support::ProgramFixture> user_;
  std::unique_ptr<test_support::ProgramFixture> twin_;
  std::deque<std::string> history_;
};

TEST(Repaint, EveryPictureIsTheOneOfEveryDrawingCall) {
  RepaintWalk walk(1995);
  walk.Restart();
  for (int step = 0; step < 10000 && !testing::Test::HasFailure(); ++step) walk.Step();
}

}  // namespace
