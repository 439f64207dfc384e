#include "program/commands/store_command.h"

#include <ostream>

#include "program/program_name.h"

namespace program {

int Failed(std::ostream& err, const std::string& message) {
  err << kProgramName << ": " << message << "\n";
  return 1;
}

bool RefuseMissingNamedStore(const StoreCommandContext& context) {
  if (!context.store_named) return false;
  std::error_code error;  // set when the path cannot be looked at; reading it then says why
  if (std::filesystem::exists(context.store_path, error) || error) return false;
  Failed(context.err, "there is no store file at " + context.store_path.string());
  return true;
}

}  // namespace program
