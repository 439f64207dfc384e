/*
 * Adds, lists, removes or chooses one of the games kept beside the built-in game's store file. All
 * four kinds need that file's path, so a run without one is refused before the kind is looked at.
 * Listing reports a store's trouble inside its own line and still succeeds, while the other kinds
 * turn a failure into a refusal. Choosing is the one kind that hands a store path back to the
 * caller.
 */
#include "program/actions/game_action.h"

#include "data/calendar.h"
#include "data/game_stores.h"
#include "data/grouped_number.h"
#include "exchange/current_store.h"

namespace program::actions {
namespace {

// "420 draws, Sunday November 5, 1995 to Saturday December 28, 1996", or "no draws yet".
std::string HistoryText(int draws, int first_day, int last_day) {
  // Without a draw there is no first or last day to print, so the count is tested before the days
  // are used.
  if (draws == 0) return "no draws yet";
  // Only the noun changes with the count: one draw gives "1 draw, " and then its day twice, as
  // first and last.
  return data::GroupedNumber(draws) + (draws == 1 ? " draw, " : " draws, ") +
         data::PlainDateText(first_day) + " to " + data::PlainDateText(last_day);
}

Outcome ListGames(const std::filesystem::path& store_path) {
  Outcome outcome;
  std::string problem;
  // The built-in game's shape does not depend on its store, so its line is written even when the
  // store cannot be read; `problem` then stands where the history would.
  const std::optional<data::DrawStore> built_in = exchange::ReadCurrentStore(store_path, &problem);
  const data::Game& game = data::BuiltInGame();
  outcome.summary.push_back(
      game.name + ": " + data::GameShapeText(game) + ", built in; " +
      (built_in ? HistoryText(built_in->total_draws(), built_in->first_day(), built_in->last_day())
                : problem));
  // An entry with a problem shows that text alone, without shape or history, and the loop goes on
  // to the next game.
  for (const data::GameEntry& entry : data::ListGames(store_path)) {
    outcome.summary.push_back(entry.game.name + ": " +
                              (entry.problem.empty()
                                   ? data::GameShapeText(entry.game) + "; " +
                                         HistoryText(entry.draws, entry.first_day, entry.last_day)
                                   : entry.problem));
  }
  outcome.done = true;
  return outcome;
}

Outcome ChooseGame(const std::filesystem::path& store_path, const std::string& name) {
  std::string problem;
  const std::optional<std::filesystem::path> store = data::StoreOfGame(store_path, name, &problem);
  if (!store) return Refused(problem);
  // The store is read in full before it is offered, so a caller never switches to one that failed
  // to read; the draws also supply the summary's figures.
  const std::optional<data::DrawStore> draws = exchange::ReadCurrentStore(*store, &problem);
  if (!draws) return Refused(problem);
  Outcome outcome;
  outcome.done = true;
  outcome.summary.push_back(
      name + ": " + data::GameShapeText(draws->game()) + "; " +
      HistoryText(draws->total_draws(), draws->first_day(), draws->last_day()));
  // Set only on this successful path: a refusal leaves `store_file` empty, and the caller has no
  // store to change to.
  outcome.store_file = *store;
  return outcome;
}

}  // namespace

Outcome RunGame(const GameRequest& request, const ActionStore& store) {
  if (!store.place.file) return Refused("this run keeps no data folder for games");
  const std::filesystem::path& store_path = *store.place.file;
  std::string error;
  switch (request.kind) {
    case GameRequest::Kind::kList:
      return ListGames(store_path);
    case GameRequest::Kind::kChoose:
      return ChooseGame(store_path, request.name);
    case GameRequest::Kind::kAdd: {
      if (!data::AddGame(store_path, request.game, &error)) return Refused(error);
      Outcome outcome;
      outcome.done = true;
      outcome.summary.push_back(
          "Added the game " + request.game.name + ": " + data::GameShapeText(request.game) +
          ". Its draws come in with: import FILE --game " + request.game.name);
      return outcome;
    }
    case GameRequest::Kind::kRemove: {
      // The returned path is where the removed game's store went, and having no path is what marks
      // a failure.
      const std::optional<std::filesystem::path> aside =
          data::RemoveGame(store_path, request.name, &error);
      if (!aside) return Refused(error);
      Outcome outcome;
      outcome.done = true;
      outcome.summary.push_back("Removed the game " + request.name + "; its draws are kept in " +
                                aside->string());
      return outcome;
    }
  }
  // Reached only when `kind` holds a value outside the enum's four, since each case returns.
  return Refused("unknown game request");
}

}  // namespace program::actions
