/*
 * Turns an action's outcome into console output and an exit code: a summary, closing line and
 * document on `out` when it was done, the problem and errors on `err` when it was refused.
 */
#include "program/commands/store_command.h"

#include <ostream>

#include "program/program_name.h"

namespace program {
namespace {

int PrintRefusal(const actions::Outcome& outcome, std::ostream& err) {
  if (!outcome.problem.empty()) Failed(err, outcome.problem);
  for (const std::string& line : outcome.errors) err << line << "\n";
  if (!outcome.closing.empty()) err << outcome.closing << "\n";
  return 1;
}

}  // namespace

int Failed(std::ostream& err, const std::string& message) {
  err << kProgramName << ": " << message << "\n";
  return 1;
}

int RunOnCommandLine(const actions::Request& request, const StoreCommandContext& context) {
  const actions::Outcome outcome = actions::RunAction(
      request, actions::StorePlace{.file = context.store_path, .named = context.store_named});
  if (!outcome.done) return PrintRefusal(outcome, context.err);
  for (const std::string& line : outcome.summary) context.out << line << "\n";
  if (!outcome.closing.empty()) context.out << outcome.closing << "\n";
  context.out << outcome.document << std::flush;
  // The flush comes first so that a failed write already shows in the stream's state here. With no
  // document the result is 0 whatever that state is.
  if (outcome.document.empty() || context.out) return 0;
  return Failed(context.err, "could not write " +
                                 std::string(actions::ActionOf(request).labels.document) +
                                 " to standard output");
}

}  // namespace program
