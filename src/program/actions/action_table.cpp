/*
 * Keeps one row for each action and runs a request through its row. A request carries its action's
 * name in kAction; ActionOf uses that name to find the row, and the row's function pointer leads
 * through RunAs back to the request's own type. RunAction stands in front of that call: for a row
 * that needs the store it finds the draws, in memory first and then in the file, and returns a
 * refusal instead of running the action when it cannot supply them.
 */
#include "program/actions/action_table.h"

#include <algorithm>
#include <system_error>

#include "exchange/current_store.h"
#include "resources/command_ids.h"

namespace program::actions {
namespace {

// A row's `run`: the request as its own type, for the action whose request it is.
template <typename RequestType, Outcome (*kWork)(const RequestType&, const ActionStore&)>
Outcome RunAs(const Request& request, const ActionStore& store) {
  // std::get throws when the variant holds another type, so a row's name and its RunAs arguments
  // must belong to the same request type. RunAction keeps to this by choosing the row from the
  // request itself. Each instantiation is a plain function with the signature that Action::run
  // points to.
  return kWork(std::get<RequestType>(request), store);
}

// The order of the rows is what users see, and it differs from the order of the types in Request:
// UndoImportRequest is second here and ninth there. Rows are therefore found by name, never by the
// variant's index. A label is left empty, or its menu command 0, where the action has no such
// item, control or document, as in the delete row, which stands on the command line alone.
constexpr Action kActions[] = {
    {.name = ImportRequest::kAction,
     .needs_store = false,
     .doors = kCommandLine | kWindow | kPage,
     .labels = {.description = "Add the draws of a CSV file to the store",
                .menu_command = resources::kImportDrawsCommand,
                .menu_item = "Import Draws...",
                .control = "import-csv",
                .document = ""},
     .run = RunAs<ImportRequest, RunImport>},
    {.name = UndoImportRequest::kAction,
     .needs_store = false,
     .doors = kWindow,
     .labels = {.description = "Put back the store as it was before the last import",
                .menu_command = resources::kUndoImportCommand,
                .menu_item = "Undo Last Import",
                .control = "",
                .document = ""},
     .run = RunAs<UndoImportRequest, RunUndoImport>},
    {.name = UpdateRequest::kAction,
     .needs_store = false,
     .doors = kCommandLine | kWindow | kPage,
     .labels = {.description = "Fetch the results address kept by import --remember and add "
                               "its new draws to the store",
                .menu_command = resources::kUpdateResultsCommand,
                .menu_item = "Update Results...",
                .control = "update-results",
                .document = ""},
     .run = RunAs<UpdateRequest, RunUpdate>},
    {.name = ExportRequest::kAction,
     .needs_store = true,
     .doors = kCommandLine | kWindow | kPage,
     .labels = {.description = "Write every draw of the store as CSV or JSON",
                .menu_command = resources::kExportDrawsCommand,
                .menu_item = "Export Draws...",
                .control = "export-csv",
                .document = "the draws"},
     .run = RunAs<ExportRequest, RunExport>},
    {.name = ChanceReportRequest::kAction,
     .needs_store = true,
     .doors = kCommandLine | kWindow | kPage,
     .labels = {.description = "Say whether the history shows more than chance, and whether the "
                               "ratings beat random picks",
                .menu_command = resources::kChanceReportCommand,
                .menu_item = "Chance Report...",
                .control = "chance-report",
                .document = "the report"},
     .run = RunAs<ChanceReportRequest, RunChanceReport>},
    {.name = CheckNumbersRequest::kAction,
     .needs_store = true,
     .doors = kCommandLine | kWindow | kPage,
     .labels = {.description = "Check a ticket's numbers against the history: what they caught, "
                               "what chance gives, and with a pay table what they cost and won",
                .menu_command = resources::kCheckNumbersCommand,
                .menu_item = "Check Numbers...",
                .control = "check-numbers",
                .document = "the check"},
     .options_refused_as_input = true,
     .run = RunAs<CheckNumbersRequest, RunCheckNumbers>},
    {.name = NumberCardRequest::kAction,
     .needs_store = true,
     .doors = kCommandLine | kWindow | kPage,
     .labels = {.description = "One number's own story: when it was last drawn, its skips, how "
                               "often it came and with what, each beside what chance gives",
                .menu_command = resources::kNumberCardCommand,
                .menu_item = "Number Card...",
                .control = "number-card",
                .document = "the card"},
     .run = RunAs<NumberCardRequest, RunNumberCard>},
    // The window and the page delete by the Delete key on the entry screen's date selector.
    {.name = DeleteDrawRequest::kAction,
     .needs_store = false,
     .doors = kCommandLine,
     .labels = {.description = "Delete the draw of one day; the day becomes a day without a draw",
                .menu_command = 0,
                .menu_item = "",
                .control = "",
                .document = ""},
     .options_refused_as_input = true,
     .run = RunAs<DeleteDrawRequest, RunDeleteDraw>},
    {.name = GameRequest::kAction,
     .needs_store = false,
     .doors = kCommandLine | kWindow | kPage,
     .labels = {.description = "Add, list or remove the games whose history the program keeps: "
                               "game add NAME --pool N --drawn K, game list, game remove NAME",
                .menu_command = resources::kGameCommand,
                .menu_item = "Game...",
                .control = "choose-game",
                .document = ""},
     .options_refused_as_input = true,
     .run = RunAs<GameRequest, RunGame>},
    {.name = TicketsRequest::kAction,
     .needs_store = true,
     .doors = kCommandLine | kWindow | kPage,
     .labels = {.description = "Your tickets, kept beside the store: what each played, staked "
                               "and won, and all of them against what chance gives",
                .menu_command = resources::kMyTicketsCommand,
                .menu_item = "My Tickets...",
                .control = "my-tickets",
                .document = "the tickets"},
     .options_refused_as_input = true,
     .run = RunAs<TicketsRequest, RunTickets>},
};

}  // namespace

std::span<const Action> AllActions() { return kActions; }

// An exact, case-sensitive match on the name. The pointer leads into the constant table, so it
// stays valid for the whole run.
const Action* FindAction(std::string_view name) {
  const auto found = std::find_if(std::begin(kActions), std::end(kActions),
                                  [name](const Action& action) { return action.name == name; });
  return found == std::end(kActions) ? nullptr : &*found;
}

const Action& ActionOf(const Request& request) {
  // The result is dereferenced unchecked, which relies on every type in Request having a row named
  // by its kAction. A type added to the variant needs its row before a request of it comes here.
  return *FindAction(
      std::visit([](const auto& typed) { return std::string_view(typed.kAction); }, request));
}

Outcome RunAction(const Request& request, const StorePlace& place) {
  const Action& action = ActionOf(request);
  // These actions get the place alone, with no draws set, and none of the refusals below apply to
  // them; an import can thus run where no store file exists yet.
  if (!action.needs_store) return action.run(request, ActionStore{.place = place});
  // A store in memory wins over a file, even when both are given. It is passed on as it is: the
  // check for an empty store further down covers only one read from a file.
  if (place.in_memory != nullptr) {
    return action.run(request, ActionStore{.place = place, .draws = place.in_memory});
  }
  if (!place.file) return Refused("this run keeps no store file to read the draws from");
  std::error_code error;  // set when the path cannot be looked at; reading it then says why
  // exists runs first and sets error, which the last test then reads. A path that is simply
  // missing gives false with no error and is refused here; one that cannot be examined gives false
  // with an error and goes on to the read. A missing file that was not named goes on to the read
  // too.
  if (place.named && !std::filesystem::exists(*place.file, error) && !error) {
    return Refused("there is no store file at " + place.file->string());
  }
  std::string problem;
  const std::optional<data::DrawStore> read = exchange::ReadCurrentStore(*place.file, &problem);
  // The reader's own account of the failure becomes the refusal.
  if (!read) return Refused(problem);
  // A readable store without draws is refused as well, so an action given draws from a file has at
  // least one to work on.
  if (read->total_draws() == 0) {
    const std::string& name = read->game().name;
    return Refused("the game " + name + " has no draws yet: import FILE --game " + name +
                   " brings them in");
  }
  // The draws live in the local `read`, so the pointer is good only during this call, and the
  // outcome must not refer to them.
  return action.run(request, ActionStore{.place = place, .draws = &*read});
}

}  // namespace program::actions
