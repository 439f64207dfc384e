/*
 * Gathers what `check` needs from the command line and from the files it names, and hands it on as
 * one CheckNumbersRequest. Parsing mostly stores plain text; the closure put in `chosen` later has
 * ReadRequest read and check it all, and a non-empty text from there goes to Failed instead of
 * running the action. The file readers ReadInput and ReadPayTableFile are shared beyond this
 * command, so their messages name the file themselves.
 */
#include "program/commands/check_command.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>

#include "check/check_json.h"
#include "check/check_report.h"
#include "check/check_text.h"
#include "check/money_limit.h"
#include "check/text_fields.h"
#include "data/draw_span.h"
#include "data/draw_store.h"
#include "data/grouped_number.h"
#include "program/commands/option_checks.h"

namespace program {
namespace {

struct CheckOptions {
  std::vector<std::string> numbers;    // of the ticket on the command line, as typed
  std::optional<std::string> tickets;  // a file of tickets, one a line
  std::optional<std::string> pays;     // a file of the pay table
  std::optional<std::string> stake;    // staked a draw, as typed
  std::optional<std::string> from;     // YYYY-MM-DD
  std::optional<std::string> to;
  // Unlike the texts above, this is checked by the parser itself, so a value found here is already
  // in range.
  std::optional<int> last;
  bool json = false;
  std::optional<std::string> html;  // a page to write beside the summary
};

// A tickets file or a pay table is a few lines a ticket or a row; anything far larger is not one.
constexpr std::uintmax_t kMaxInputBytes = std::uintmax_t{64} << 20;

}  // namespace

// Refuses by size and kind before opening, so a huge file is never loaded. An empty file gives an
// empty text, not nothing; judging the content is left to the caller.
std::optional<std::string> ReadInput(const std::string& file, const std::string& what,
                                     std::string* problem) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  // The limit is 64 * 1,048,576 = 67,108,864 bytes, and a file of just that size still passes. A
  // failed size query is not reported here: a missing file gets its message from the open below.
  if (!error && size > kMaxInputBytes) {
    *problem = "the " + what + " " + file + " is too large to be one (" +
               data::GroupedNumber(static_cast<long long>(size)) + " bytes)";
    return std::nullopt;
  }
  // Opening a folder for reading can succeed on some systems and then yield no text, so it is told
  // apart first.
  if (std::filesystem::is_directory(file, error)) {
    *problem = "the " + what + " " + file + " is a folder, not a file";
    return std::nullopt;
  }
  // Cleared so that an older failure is not given as the reason: the stream need not set errno,
  // and 0 after a failed open selects the general wording.
  errno = 0;
  // Binary keeps the bytes as they are, line endings included, on every platform.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    *problem = "cannot read the " + what + " " + file + ": " +
               (errno != 0 ? std::strerror(errno) : "it cannot be opened");
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

namespace {

// "the pay table pays.csv, line 3: ..." or "the pay table pays.csv: it holds no row ...".
std::string InFile(const std::string& what, const std::string& file, const std::string& problem) {
  // Searching backwards from position 0 can match only at the start, so this is a prefix test: a
  // "line " further on in the problem does not change the separator.
  return what + " " + file + (problem.rfind("line ", 0) == 0 ? ", " : ": ") + problem;
}

// Puts the command line's ticket first and the file's tickets after it; both may be given in one
// run. The first failure ends the reading, and the tickets gathered so far are dropped.
std::optional<std::vector<check::Ticket>> ReadAllTickets(const CheckOptions& options,
                                                         std::string* problem) {
  std::vector<check::Ticket> tickets;
  if (!options.numbers.empty()) {
    // The views point into options.numbers, which stays unchanged for as long as they are used.
    std::vector<std::string_view> words(options.numbers.begin(), options.numbers.end());
    std::optional<std::vector<int>> numbers = check::ReadTicketNumbers(words, problem);
    if (!numbers) {
      *problem = "the numbers on the command line: " + *problem;
      return std::nullopt;
    }
    tickets.push_back(check::Ticket{.numbers = std::move(*numbers),
                                    .first_day = std::nullopt,
                                    .draws = std::nullopt,
                                    .stake = std::nullopt,
                                    .line = 0,
                                    .text = ""});
  }
  if (options.tickets) {
    const std::optional<std::string> text = ReadInput(*options.tickets, "tickets file", problem);
    if (!text) return std::nullopt;
    std::optional<std::vector<check::Ticket>> read = check::ReadTickets(*text, problem);
    if (!read) {
      *problem = InFile("the tickets file", *options.tickets, *problem);
      return std::nullopt;
    }
    tickets.insert(tickets.end(), read->begin(), read->end());
  }
  // Reached when neither source gave a ticket, so a list returned from here holds at least one.
  if (tickets.empty()) {
    *problem =
        "give the numbers of a ticket, such as: check 3 17 22 45 60, or a file of tickets with "
        "--tickets FILE";
    return std::nullopt;
  }
  return tickets;
}

// The figures as JSON, as scripts read them.
void WriteCheckJson(const check::CheckReport& report, std::ostream& out) {
  out << check::CheckJson(report).dump(2) << "\n";
}

// The span options as days; an empty text when they are good.
std::string ReadSpan(const CheckOptions& options, data::DrawSpan* choice) {
  std::string problem;
  // The day is stored and tested in one step, and only when the option was given; otherwise the
  // span's field is left alone. With both days bad, --from is the one reported.
  if (options.from && !(choice->from_day = check::ReadDay(*options.from, &problem))) {
    return "--from: " + problem;
  }
  if (options.to && !(choice->to_day = check::ReadDay(*options.to, &problem))) {
    return "--to: " + problem;
  }
  choice->last_draws = options.last;
  return {};
}

// Everything the command line names, read and checked before the store is; an empty text when
// all is well.
std::string ReadRequest(const CheckOptions& options, actions::CheckNumbersRequest* request) {
  // The order matters: the tickets must be in the request before the pay table is tested against
  // them. The first problem is returned and leaves the request partly filled, so the caller must
  // not run it then.
  std::string problem;
  std::optional<std::vector<check::Ticket>> tickets = ReadAllTickets(options, &problem);
  if (!tickets) return problem;
  request->tickets = std::move(*tickets);
  if (options.tickets) request->tickets_file = *options.tickets;
  // A stake of 0 reads well as a decimal and is refused by the second test. Without --stake the
  // request keeps its own default.
  if (options.stake &&
      (!check::ReadDecimal(*options.stake, &request->stake) || request->stake <= 0.0)) {
    return "--stake needs a number above 0, such as 1 or 2.50; \"" + *options.stake + "\" is not";
  }
  if (options.stake) {
    // Needs the stake already read into the request, which the test above has made sure of.
    if (std::string too_much = check::MoneyLimitProblem("--stake", *options.stake, request->stake);
        !too_much.empty()) {
      return too_much;
    }
  }
  if (options.pays) {
    // A problem from this call already names the file and is returned as it is; the one from
    // UnpricedTicket does not, and gets the name through InFile.
    request->pays = ReadPayTableFile(*options.pays, &problem);
    request->pays_file = *options.pays;
    if (!request->pays) return problem;
    problem = check::UnpricedTicket(request->tickets, *request->pays);
    if (!problem.empty()) return InFile("the pay table", *options.pays, problem);
  }
  // The request carries the function that writes the summary, so the choice between JSON and text
  // is made once, here.
  request->document = options.json ? &WriteCheckJson : &check::WriteCheckText;
  if (options.html) request->page = {.wanted = true, .file = *options.html};
  // The span comes last, so its empty text means that everything before it was good too.
  return ReadSpan(options, &request->span);
}

}  // namespace

void SetupCheckOptions(CLI::App& command, StoreCommand& chosen) {
  // The parser holds references to these fields, so they must outlive this function; the captured
  // pointer sees to that.
  auto options = std::make_shared<CheckOptions>();
  command.add_option("NUMBERS", options->numbers, "The ticket's 1 to 10 numbers of 1..70")
      ->type_name("N");
  command
      .add_option("--tickets", options->tickets,
                  "A file of tickets, one a line: NUMBERS [; FIRST-DAY [; DRAWS [; STAKE]]]")
      ->type_name("FILE");
  command.add_option("--pays", options->pays, "The game's pay table: rows spots,hits,payout")
      ->type_name("FILE");
  command.add_option("--stake", options->stake, "Staked on each draw (default 1)")->type_name("X");
  command.add_option("--from", options->from, "Check draws from this day on")->type_name("DATE");
  command.add_option("--to", options->to, "Check draws up to this day")->type_name("DATE");
  command.add_option("--last", options->last, "Check only the last N draws of the span")
      ->check(WholeNumberIn(
          1, data::DrawStore::kMaxDraws,
          "a whole number from 1 to " + data::GroupedNumber(data::DrawStore::kMaxDraws)))
      ->type_name("N");
  command.add_flag("--json", options->json, "Write the figures as JSON instead of the text");
  command.add_option("--html", options->html, "Also write the check as a web page")
      ->type_name("FILE");
  // Files are not touched while parsing: they are read when the closure runs, and an empty problem
  // is the signal to go on.
  command.callback([options, &chosen] {
    chosen = [options](const StoreCommandContext& context) {
      actions::CheckNumbersRequest request;
      const std::string problem = ReadRequest(*options, &request);
      return problem.empty() ? RunOnCommandLine(request, context) : Failed(context.err, problem);
    };
  });
}

// Two sources of failure share `problem`: ReadInput's message already names the file, while
// PayTable::Read knows only the text, so its message is wrapped with the file's name here.
std::optional<check::PayTable> ReadPayTableFile(const std::string& file, std::string* problem) {
  const std::optional<std::string> text = ReadInput(file, "pay table", problem);
  if (!text) return std::nullopt;
  std::optional<check::PayTable> table = check::PayTable::Read(*text, problem);
  if (!table) *problem = InFile("the pay table", file, *problem);
  return table;
}

}  // namespace program
