/*
 * Declares the options of the desktop program on the main parser, which stores into a
 * DesktopOptions held by reference that must outlive the parsing.
 */
#include "program/commands/desktop_options.h"

#include "program/commands/option_checks.h"

namespace program {

void SetupDesktopOptions(CLI::App& app, DesktopOptions& options) {
  app.add_option_function<std::string>(
         "--script", [&options](const std::string& file) { options.script = file; },
         "Run a script of input events with no display; - reads standard input")
      ->type_name("FILE|-");
  // A transform and not a check, since "auto" has to become "0" before it is converted to the
  // integer.
  app.add_option("--scale", options.scale,
                 "Show every desktop pixel as N by N screen pixels (1..8), or auto (the default): "
                 "the largest that fits the display")
      ->transform(ScaleOrAuto())
      ->type_name("N|auto");
  app.add_option_function<std::string>(
         "--desktop",
         [&options](const std::string& size) {
           // DesktopSize has accepted the text by now, so both sides are whole numbers: 1024x768
           // gives 1024 and 768.
           const NumberPair pair = SplitPair(size, 'x');
           options.desktop_width = pair.first;
           options.desktop_height = pair.second;
         },
         "Desktop size, at least 640x480 (default 640x480)")
      ->check(DesktopSize())
      ->type_name("WxH");
  // The seed stays empty unless the option is given, which keeps a typed 0 apart from no seed.
  app.add_option_function<unsigned>(
         "--seed", [&options](const unsigned& seed) { options.seed = seed; },
         "Fix the random generator's seed, for reproducible runs")
      ->check(WholeNumberIn(0, 4294967295LL, "a whole number from 0 to 4294967295"))
      ->type_name("N");
}

}  // namespace program
