#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/ui/desktop.h"

namespace platform {

// Runs a script of input events and outputs against a desktop, with no display.
class ScriptHost {
 public:
  // Returns extra JSON members for the `state` object, without braces, for example
  // "\"screen_state\":0,\"tested_number\":1,\"period\":0".
  using StateFields = std::function<std::string()>;

  ScriptHost(Desktop& desktop, StateFields state_fields, std::ostream& out, std::ostream& err);

  // Whether a script's text has a `calls` line: only then need its drawing calls be recorded.
  static bool UsesCalls(std::string_view script);

  // Runs every line; returns 0 when all ran (or the program ended), 2 at the first bad line,
  // after a message on `err` that names the script and line.
  int Run(std::istream& script, std::string_view script_name);

 private:
  Desktop& desktop_;
  StateFields state_fields_;
  std::ostream& out_;
  std::ostream& err_;
};

}  // namespace platform
