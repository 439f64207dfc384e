/*
 * Reads `tickets` and its subcommands in two steps. While parsing, options go into storage shared
 * with a callback, which only leaves a function in `chosen`. Run later with the store's context,
 * that function fills a TicketsRequest and passes it to RunOnCommandLine. Days, ticket numbers,
 * stakes and the pay table file are read in this second step, so their problems are told through
 * Failed and not by the parser.
 */
#include "program/commands/tickets_command.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "check/text_fields.h"
#include "check/ticket.h"
#include "data/draw_store.h"
#include "data/grouped_number.h"
#include "program/commands/check_command.h"
#include "program/commands/option_checks.h"
#include "tickets/ledger.h"

namespace program {
namespace {

using actions::TicketsRequest;

// What the list's options hold as typed, read once the command line is whole.
struct ListOptions {
  std::optional<std::string> from;
  std::optional<std::string> to;
  bool paid = false;
  bool json = false;
  std::optional<std::string> html;
};

// The options of `add` as typed. An empty optional means the option was not given, which ReadAdd
// keeps apart from a value.
struct AddOptions {
  std::vector<std::string> numbers;
  std::optional<std::string> first;
  std::optional<int> draws;
  std::optional<std::string> stake;
};

// Runs `request`, or refuses with `problem` when reading the options found one.
int RunOrRefuse(const TicketsRequest& request, const std::string& problem,
                const StoreCommandContext& context) {
  // A request that was only partly filled when the problem arose is dropped here and does not
  // reach the action.
  if (!problem.empty()) return Failed(context.err, problem);
  return RunOnCommandLine(request, context);
}

// Fills `request` for the list and returns an empty string, or returns the first problem with the
// option's name before it.
std::string ReadList(const ListOptions& options, TicketsRequest* request) {
  std::string problem;
  // The day read is stored and tested in one go: an empty result means the text is no day. Without
  // the option the span stays open on that side.
  if (options.from && !(request->span.from_day = check::ReadDay(*options.from, &problem))) {
    return "--from: " + problem;
  }
  if (options.to && !(request->span.to_day = check::ReadDay(*options.to, &problem))) {
    return "--to: " + problem;
  }
  request->paid = options.paid;
  request->document = options.json ? actions::DocumentForm::kJson : actions::DocumentForm::kText;
  if (options.html) request->page = {.wanted = true, .file = *options.html};
  return {};
}

std::string ReadAdd(const AddOptions& options, TicketsRequest* request) {
  request->change = TicketsRequest::Change::kAdd;
  std::string joined;
  // Numbers typed apart and numbers quoted as one argument come to the same text: 3 14 25 and "3
  // 14 25" both give "3 14 25 ", which is then split afresh.
  for (const std::string& number : options.numbers) joined += number + " ";
  std::string problem;
  std::optional<std::vector<int>> numbers =
      check::ReadTicketNumbers(check::Words(joined), &problem);
  if (!numbers) return "the numbers: " + problem;
  request->numbers = std::move(*numbers);
  if (options.first && !(request->first_day = check::ReadDay(*options.first, &problem))) {
    return "--first: " + problem;
  }
  request->draws = options.draws.value_or(1);
  if (options.stake) {
    // StakeProblem both checks the text and fills the request's stake; a returned value is the
    // complaint. Without --stake the request keeps the stake it was made with.
    if (auto stake_problem = tickets::StakeProblem(*options.stake, &request->stake)) {
      return "--stake: " + *stake_problem;
    }
  }
  return {};
}

void SetupAdd(CLI::App& tickets, StoreCommand& chosen) {
  // The parser keeps references to these fields until the command line is read, and the work reads
  // them later still. Shared ownership by both lambdas keeps them alive after this function
  // returns.
  auto options = std::make_shared<AddOptions>();
  CLI::App& add = *tickets.add_subcommand(
      "add", "Keep a ticket: from the next draw, for 1 draw, at 1 a draw, unless told");
  add.add_option("NUMBERS", options->numbers, "The ticket's 1 to 10 numbers of 1..70")
      ->required()
      ->type_name("N");
  add.add_option("--first", options->first, "Plays from the first draw on or after this day")
      ->type_name("DAY");
  add.add_option("--draws", options->draws, "Bought for this many draws (default 1)")
      ->check(WholeNumberIn(
          1, data::DrawStore::kMaxDraws,
          "a whole number from 1 to " + data::GroupedNumber(data::DrawStore::kMaxDraws)))
      ->type_name("N");
  add.add_option("--stake", options->stake, "Staked on each draw (default 1)")->type_name("X");
  // Nothing is run while parsing: the outer callback only picks the work, since the context is
  // settled later.
  add.callback([options, &chosen] {
    chosen = [options](const StoreCommandContext& context) {
      TicketsRequest request;
      const std::string problem = ReadAdd(*options, &request);
      return RunOrRefuse(request, problem, context);
    };
  });
}

void SetupRemove(CLI::App& tickets, StoreCommand& chosen) {
  auto id = std::make_shared<int>(0);
  CLI::App& remove = *tickets.add_subcommand("remove", "Remove the ticket of this id");
  // The upper bound is the largest 32-bit int, so an id that passes the check fits the int it is
  // stored in.
  remove.add_option("ID", *id, "The ticket's id, as the list shows it")
      ->required()
      ->check(WholeNumberIn(1, 2147483647, "a ticket's id, a whole number from 1"))
      ->type_name("ID");
  remove.callback([id, &chosen] {
    chosen = [id](const StoreCommandContext& context) {
      TicketsRequest request;
      request.change = TicketsRequest::Change::kRemove;
      request.id = *id;
      return RunOnCommandLine(request, context);
    };
  });
}

void SetupPays(CLI::App& tickets, StoreCommand& chosen) {
  auto file = std::make_shared<std::string>();
  CLI::App& pays = *tickets.add_subcommand(
      "pays", "Keep the game's pay table (rows spots,hits,payout) with the tickets");
  pays.add_option("FILE", *file, "The pay table, as check --pays reads it")
      ->required()
      ->type_name("FILE");
  pays.callback([file, &chosen] {
    chosen = [file](const StoreCommandContext& context) {
      TicketsRequest request;
      request.change = TicketsRequest::Change::kPays;
      request.pays_name = *file;
      std::string problem;
      // Without text the request's `pays_text` is left alone, and the problem ReadInput was given
      // to fill is what makes RunOrRefuse stop.
      const std::optional<std::string> text = ReadInput(*file, "pay table", &problem);
      if (text) request.pays_text = *text;
      return RunOrRefuse(request, problem, context);
    };
  });
}

}  // namespace

void SetupTicketsOptions(CLI::App& command, StoreCommand& chosen) {
  auto options = std::make_shared<ListOptions>();
  // The store option of the command stands after a subcommand's own too.
  command.fallthrough();
  command.add_option("--from", options->from, "Count the draws from this day on")->type_name("DAY");
  command.add_option("--to", options->to, "Count the draws up to this day")->type_name("DAY");
  command.add_flag("--paid", options->paid, "List every draw that paid a ticket");
  command.add_flag("--json", options->json, "Write the figures as JSON instead of the text");
  command.add_option("--html", options->html, "Also write the list as a web page")
      ->type_name("FILE");
  SetupAdd(command, chosen);
  SetupRemove(command, chosen);
  SetupPays(command, chosen);
  command.callback([options, &command, &chosen] {
    // CLI11 runs this callback for `tickets add` and the like too, after the subcommand's own.
    // Without the return the list would replace the work already chosen. List options typed before
    // such a subcommand therefore have no effect.
    if (!command.get_subcommands().empty()) return;
    chosen = [options](const StoreCommandContext& context) {
      TicketsRequest request;
      const std::string problem = ReadList(*options, &request);
      return RunOrRefuse(request, problem, context);
    };
  });
}

}  // namespace program
