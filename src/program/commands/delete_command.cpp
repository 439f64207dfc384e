/*
 * Keeps the day as text while parsing and turns it into an offset when the chosen closure runs; a
 * text that is no day ends in Failed before any delete request is made.
 */
#include "program/commands/delete_command.h"

#include <memory>
#include <optional>
#include <string>

#include "data/today.h"

namespace program {

void SetupDeleteOptions(CLI::App& command, StoreCommand& chosen) {
  // Shared, since the parser fills it after this function has returned.
  auto day = std::make_shared<std::string>();
  command.add_option("DAY", *day, "The day of the draw, as YYYY-MM-DD")
      ->required()
      ->type_name("DAY");
  command.callback([day, &chosen] {
    chosen = [day](const StoreCommandContext& context) {
      const std::optional<int> offset = data::OffsetOfIsoText(*day);
      if (!offset) {
        return Failed(context.err, "\"" + *day +
                                       "\" is not a day: give it as YYYY-MM-DD, such as "
                                       "2027-01-11. Nothing was deleted.");
      }
      return RunOnCommandLine(actions::DeleteDrawRequest{.day = *offset}, context);
    };
  });
}

}  // namespace program
