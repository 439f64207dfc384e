#pragma once

#include <vector>

#include "app/number_keys.h"
#include "app/screen_window.h"
#include "model/patterns_analysis.h"

namespace analyses {

// Screen 6: every number's draws over the last 182 draws as rows of short strokes, the
// indicated number in yellow; a click on a row makes its number the indicated one, and so do the
// arrows and a typed number.
class PatternsWindow : public app::ScreenWindow {
 public:
  PatternsWindow(app::Application& app, platform::Window& parent, const app::ScreenRow& row);

  // Makes a pending click's number the indicated one.
  void ApplyPending() override;
  void Paint(platform::DeviceContext& dc) override;
  std::optional<int> NumberAt(platform::Point client) const override;
  void OnLeftButtonDown(platform::Point client) override;
  bool OnCommand(int id) override;

  bool TakesKeyboardFocus() const override { return true; }
  bool OnKeyDown(platform::Key key) override;
  bool OnCharacter(char c) override;
  platform::Rect KeyboardCursor() const override;
  int KeyboardCursorItem() const override { return ChosenNumber(); }

 private:
  // Applies a pending click, then redraws the label and the strokes through a context of its
  // own on the whole client area: only those whose colour changed, while the client area still
  // shows every stroke as it was last drawn.
  void RedrawPatterns();
  // Draws those through `dc`: the paint's, clipped, or the redraw's; every stroke, or with
  // `only_changed` those that differ from the ones shown.
  void DrawPatterns(platform::DeviceContext& dc, bool only_changed);
  // Whether every stroke of `strokes` stands where one of `shown_` does, so that drawing the ones
  // of another colour brings the picture up to date.
  bool SameStrokePlaces(const std::vector<model::PatternStroke>& strokes) const;
  // The number of the row a pending click or key chose, else the indicated one.
  int ChosenNumber() const;
  // Chooses `number` as a click on its row would.
  void Choose(int number);
  // The pool of the store's game, the rows of the grid.
  int Pool() const;

  app::NumberKeys keys_;
  // The strokes the client area shows, as of the count of outside writes `shown_writes_`; -1 when
  // they are not known.
  std::vector<model::PatternStroke> shown_;
  int shown_writes_ = -1;
};

}  // namespace analyses
