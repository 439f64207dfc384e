#pragma once

#include <span>
#include <string_view>
#include <variant>

#include "program/actions/chance_report_action.h"
#include "program/actions/check_numbers_action.h"
#include "program/actions/delete_draw_action.h"
#include "program/actions/export_action.h"
#include "program/actions/game_action.h"
#include "program/actions/import_action.h"
#include "program/actions/number_card_action.h"
#include "program/actions/outcome.h"
#include "program/actions/store_place.h"
#include "program/actions/tickets_action.h"

namespace program::actions {

// Every action's request. A new action adds its request here and its row to the table.
using Request = std::variant<ImportRequest, UpdateRequest, ExportRequest, ChanceReportRequest,
                             CheckNumbersRequest, NumberCardRequest, DeleteDrawRequest, GameRequest,
                             UndoImportRequest, TicketsRequest>;

// The ways in to the program an action can stand on.
enum Door : unsigned { kCommandLine = 1U, kWindow = 2U, kPage = 4U };

// How each door names an action.
struct DoorLabels {
  std::string_view description;  // the subcommand's line in the usage
  int menu_command = 0;          // the window's system menu: the item's command id and text
  std::string_view menu_item;
  std::string_view control;  // the page's control: its id
  // What the command line calls the document it prints, in "could not write the report to
  // standard output".
  std::string_view document;
};

// One thing a user can do. The table's prologue gives `run` the draws when `needs_store`.
struct Action {
  std::string_view name;  // the subcommand's name, and the request's kAction
  bool needs_store = false;
  unsigned doors = 0;  // of Door
  DoorLabels labels;
  // A bad option on the command line is refused as a bad value is, with exit code 1 and one
  // message, rather than the usage's code and whole help: for an action that reads a player's own
  // numbers and files.
  bool options_refused_as_input = false;
  Outcome (*run)(const Request& request, const ActionStore& store) = nullptr;

  bool StandsOn(Door door) const { return (doors & door) != 0U; }
};

// Every action, in the order the usage and the system menu list them.
std::span<const Action> AllActions();

// The row of `name`; nullptr when there is none.
const Action* FindAction(std::string_view name);

// The row of `request`'s action.
const Action& ActionOf(const Request& request);

// Runs `request`'s action on `place`: the prologue every action shares (the draws, from memory
// or read from the store file, and a refusal when they cannot be had), then its own work.
Outcome RunAction(const Request& request, const StorePlace& place);

}  // namespace program::actions
