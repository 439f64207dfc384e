#include "program/all_screens.h"

#include "program/analyses_screens.h"
#include "program/archive_screens.h"

namespace program {

app::ScreenRegistry AllScreens() {
  app::ScreenRegistry screens;
  RegisterAnalysesScreens(screens);
  RegisterArchiveScreens(screens);
  return screens;
}

}  // namespace program
