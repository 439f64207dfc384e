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
  // after a message on `err` that names the script and line. A line longer than 64 KiB is bad,
  // numbers outside their field's range are bad, and the rejected line is shown with its
  // control characters escaped.
  int Run(std::istream& script, std::string_view script_name);

  // Why the file at `path` cannot be a script (it is missing or not readable, or is a folder,
  // a device or a socket), in words; empty when it can be read. A named pipe can.
  static std::string UnreadableScript(const std::string& path);

 private:
  Desktop& desktop_;
  StateFields state_fields_;
  std::ostream& out_;
  std::ostream& err_;
};

}  // namespace platform
