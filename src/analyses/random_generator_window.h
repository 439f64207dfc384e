#pragma once

#include "app/screen_window.h"

namespace analyses {

// Screen 10: a set of 2 to 10 distinct random numbers 1..70, shown ascending as large dot-matrix
// digits, one number to a framed panel.
class RandomGeneratorWindow : public app::ScreenWindow {
 public:
  RandomGeneratorWindow(app::Application& app, platform::Window& parent, const app::ScreenRow& row);

  // Generates a set whose size was chosen since the last paint, and sorts the set for display.
  void ApplyPending() override;
  void Paint(platform::DeviceContext& dc) override;
  // The set sizes of the "Numbers to Generate" menu (201..209) and the "Generate New Random
  // Numbers" button (1022); everything else goes to the shared table.
  bool OnCommand(int id) override;

 private:
  void ChooseCount(int id);
  void GenerateNew(int id);
  // Generates entries 0..last and remembers how many numbers the set now holds.
  void Generate(int last);
};

}  // namespace analyses
