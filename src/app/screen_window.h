#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/analyzer_state.h"
#include "app/draw/static_layer.h"
#include "app/screen_table.h"
#include "platform/gfx/rect.h"
#include "platform/ui/window.h"

namespace app {

class Application;

// The part of a screen that commands repaint, (3,3) to (637,394) with right and bottom one past
// the edge, as the platform's rectangles are: pixels x 3..636 by y 3..393.
inline constexpr platform::Rect kChartArea{3, 3, 637, 394};

// The base of the main window and of every screen's window: all of them reach the application
// and answer the one shared command table. A screen overrides Paint and, where it has them, its
// clicks and its own command table, which it runs before the shared one (app/command_table.h).
class ScreenWindow : public platform::Window {
 public:
  bool OnCommand(int id) override;
  // B, for bands, shows or hides the chance band on the screens that chart counts. C, for card,
  // opens the card of the number under the keyboard cursor, else of the tested number.
  bool OnCharacter(char c) override;
  // The right button on a number opens its card; elsewhere it does nothing.
  void OnRightButtonDown(platform::Point client) override;
  // The number a right click at `client` stands on: a bar, a label, a cell or a row, or on the
  // screens of one number the whole chart. None elsewhere, which is the default.
  virtual std::optional<int> NumberAt(platform::Point client) const;

  Application& app() const { return app_; }
  AnalyzerState& state() const;

  // Asks for a paint of the chart area without erasing it first; the paint draws its own
  // background panel.
  void InvalidateChartArea() { InvalidateRect(kChartArea, /*erase=*/false); }

 protected:
  ScreenWindow(Application& app, platform::Window* parent, std::string caption);
  // A screen's window over `parent`, captioned and in the state its row says.
  ScreenWindow(Application& app, platform::Window& parent, const ScreenRow& row);

  // The frame every screen shares: caption bar only, at (0,0), 640 by 480, with the menu its
  // row names.
  void SetUpScreenFrame();

  // The row of buttons along the bottom of the frequency and conjunction analyzers: Period 1..5,
  // the last one captioned `last_period_caption`, and "Exit".
  void AddPeriodButtons(std::string last_period_caption);
  // The row along the bottom of the screens that step the tested number: down, up, and the exit
  // `exit_id`.
  void AddNumberButtons(std::string down_caption, int exit_id);

  // The one way a screen redraws its changing part outside the paint pass (from its paint and on
  // an internal command): a context of its own on the whole client area, so the drawing is done
  // at once and not clipped to the rectangle being painted; texts are on light gray.
  platform::DeviceContext RedrawContext();

  // The screen's unchanging background, kept between paints and from one opening to the next.
  StaticLayer& background();

  // Whether the client area still shows, over all of `clip`, the background under what the last
  // paint drew there (noted by NoteLastPaint): nothing else has written to it since. A repaint of
  // `clip` then restores from the background only what it will not draw over again.
  bool LastPaintHolds(const platform::Rect& clip) const {
    return last_paint_writes_ == outside_writes() && clip.Intersect(last_paint_clip_) == clip;
  }
  // At the end of a paint whose drawing over the background the screen keeps the account of;
  // `precise` false for one that drew what it cannot account for (the chance bands).
  void NoteLastPaint(const platform::Rect& clip, bool precise) {
    last_paint_clip_ = precise ? clip : platform::Rect{};
    last_paint_writes_ = outside_writes();
  }

 private:
  Application& app_;
  ScreenState screen_ = kMainScreen;
  std::string_view menu_;
  platform::Rect last_paint_clip_;
  int last_paint_writes_ = -1;
};

}  // namespace app
