#include "program/archive_screens.h"

#include "program/screen_factory.h"

namespace program {

void RegisterArchiveScreens(app::ScreenRegistry& /*screens*/) {}

}  // namespace program
