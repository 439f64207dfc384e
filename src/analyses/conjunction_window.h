#pragma once

#include "app/number_keys.h"
#include "app/screen_window.h"

namespace analyses {

// Screen 3: how often every other number was drawn together with the tested number in the
// chosen recent period; a click on a number's column makes it the tested number, and so do the
// arrows and a typed number.
class ConjunctionWindow : public app::ScreenWindow {
 public:
  ConjunctionWindow(app::Application& app, platform::Window& parent, const app::ScreenRow& row);

  // The stored click is applied before every paint, so a period change keeps the clicked number.
  void ApplyPending() override;
  void Paint(platform::DeviceContext& dc) override;
  std::optional<int> NumberAt(platform::Point client) const override;
  void OnLeftButtonDown(platform::Point client) override;

  bool TakesKeyboardFocus() const override { return true; }
  bool OnKeyDown(platform::Key key) override;
  bool OnCharacter(char c) override;
  platform::Rect KeyboardCursor() const override;
  int KeyboardCursorItem() const override { return ChosenNumber(); }

 private:
  // The number the last click or key chose, which the next paint makes the tested number.
  int ChosenNumber() const;
  // Chooses `number` as a click on its column would.
  void Choose(int number);
  // The pool of the store's game, the numbers of the chart.
  int Pool() const;

  app::NumberKeys keys_;
};

}  // namespace analyses
