/*
 * Joins a store of draws to the ledger kept with it. The store is copied into plain vectors, over
 * which the report is built. To tell what an update meant for the tickets, the stores before and
 * after it are compared by day, the tickets playing a changed day are looked for in both, and the
 * money comes from a report on the later store. The next draw's day is judged from the weekdays of
 * recent draws.
 */
#include "tickets/store_ledger.h"

#include <algorithm>
#include <set>
#include <vector>

#include "data/calendar.h"
#include "pages/chance_words.h"
#include "tickets/ledger_words.h"

namespace tickets {
namespace {

// Eight whole weeks, so each weekday falls in the window eight times.
constexpr int kWeekdaysLookedAt = 56;
// Fewer draws than this in the weeks looked at say nothing about the weekdays drawn.
constexpr int kLeastDrawsForWeekdays = 8;

// The three vectors run in step: one index is the same draw in each.
struct StoreDraws {
  std::vector<data::Draw> draws;
  std::vector<int> days;
  std::vector<data::Bonus> bonus;
};

// The store's own order is kept, so an index here is also the store's draw number.
StoreDraws DrawsOf(const data::DrawStore& store) {
  StoreDraws all;
  all.draws.reserve(static_cast<std::size_t>(store.total_draws()));
  all.days.reserve(static_cast<std::size_t>(store.total_draws()));
  for (int draw = 0; draw < store.total_draws(); ++draw) {
    all.draws.push_back(store.ArchiveRow(draw));
    all.days.push_back(store.DayOfDraw(draw));
    all.bonus.push_back(store.BonusOf(draw));
  }
  return all;
}

// The days whose draw is in one store and not the other, or differs between them.
std::set<int> ChangedDays(const data::DrawStore& before, const data::DrawStore& after) {
  std::set<int> changed;
  for (int draw = 0; draw < after.total_draws(); ++draw) {
    const int day = after.DayOfDraw(draw);
    // Matched by day, not by position, because a draw put in or taken out shifts the positions
    // after it.
    const std::optional<int> old = before.DrawOnDay(day);
    if (!old || before.ArchiveRow(*old) != after.ArchiveRow(draw)) changed.insert(day);
  }
  // The first pass sees only days still in the later store; this one adds the days that were taken
  // out.
  for (int draw = 0; draw < before.total_draws(); ++draw) {
    if (!after.DrawOnDay(before.DayOfDraw(draw))) changed.insert(before.DayOfDraw(draw));
  }
  return changed;
}

// `days` must come from the store being asked about: a ticket is bought for a number of draws, so
// the day it ends on depends on which draws that store has.
bool Covers(const LedgerTicket& ticket, const std::vector<int>& days, const std::set<int>& of) {
  const data::DrawRange bought = BoughtDraws(ticket, days);
  for (std::size_t d = bought.begin; d < bought.end; ++d) {
    if (of.contains(days[d])) return true;
  }
  return false;
}

}  // namespace

LedgerReport ReportOnStore(const data::DrawStore& store, const LedgerOnDisk& ledger,
                           std::optional<data::DrawRange> span) {
  // Must live until the report is built, as the request only holds views of it. The span counts
  // positions in this store, not days.
  const StoreDraws all = DrawsOf(store);
  return BuildLedgerReport({.draws = all.draws,
                            .days = all.days,
                            .bonus = all.bonus,
                            .span = span.value_or(data::DrawRange{0, all.days.size()}),
                            .ledger = &ledger.ledger,
                            .pays = ledger.pays ? &*ledger.pays : nullptr,
                            .game = &store.game()});
}

int NextDrawDay(const data::DrawStore& store) {
  const int last = store.last_day();
  std::set<int> weekdays;
  int draws = 0;
  // Runs from the newest draw back, so it can stop at the first one too old. An empty store skips
  // the loop and falls to the day after `last`.
  for (int draw = store.total_draws(); draw-- > 0;) {
    const int day = store.DayOfDraw(draw);
    // With a last day of 100, days 45 to 100 are looked at: 56 of them.
    if (day <= last - kWeekdaysLookedAt) break;
    weekdays.insert(data::WeekdayOfOffset(day));
    ++draws;
  }
  if (draws < kLeastDrawsForWeekdays || weekdays.size() == 7) return last + 1;
  // Ends within seven steps, since at least one weekday is known by now. For draws on Mondays and
  // Thursdays, a last draw on a Thursday gives the Monday, `last` + 4.
  int next = last + 1;
  while (!weekdays.contains(data::WeekdayOfOffset(next))) ++next;
  return next;
}

std::optional<std::string> NewDrawsLine(const std::filesystem::path& store_path,
                                        const data::DrawStore& before,
                                        const data::DrawStore& after) {
  std::string problem;
  const std::optional<LedgerOnDisk> ledger = ReadLedger(store_path, after.game(), &problem);
  // A ledger that cannot be read still gives a line, so the reason is shown rather than nothing.
  if (!ledger) return "Your tickets: " + problem + ".";
  return NewDrawsLine(*ledger, before, after);
}

std::optional<std::string> NewDrawsLine(const LedgerOnDisk& ledger, const data::DrawStore& before,
                                        const data::DrawStore& after) {
  if (ledger.ledger.tickets().empty()) return std::nullopt;
  const std::set<int> changed = ChangedDays(before, after);
  if (changed.empty()) return std::nullopt;
  const StoreDraws now = DrawsOf(after);
  const StoreDraws then = DrawsOf(before);
  // Both new draws and corrected ones; a day taken out is in `changed` alone.
  std::set<int> added;  // the days of the after store among them
  for (int day : changed) {
    if (after.DrawOnDay(day)) added.insert(day);
  }
  bool covered = false;
  int played = 0;
  for (const LedgerTicket& ticket : ledger.ledger.tickets()) {
    // Worked out before `covered` is looked at, since each ticket has to be counted in `played`
    // even after one is found.
    const bool plays_new = Covers(ticket, now.days, added);
    played += plays_new ? 1 : 0;
    // The earlier store is asked too, for draws the tickets have lost: undoing day 30 leaves
    // `added` empty, yet a ticket that played it must still bring up the line.
    covered = covered || plays_new || Covers(ticket, then.days, changed);
  }
  if (!covered) return std::nullopt;
  // Covers the whole later store, so the stakes and winnings at the end of the line are all-time
  // figures, while `won_new` picks out the added days.
  const LedgerReport report = ReportOnStore(after, ledger);
  double won_new = 0.0;
  for (const TicketResult& result : report.tickets) {
    for (const PaidDraw& paid : result.paid) {
      if (added.contains(paid.day)) won_new += paid.won;
    }
  }
  std::string line = "Your tickets: ";
  // Nothing was added, so draws were only taken out and there is no new win to tell.
  if (added.empty()) {
    line += "the draws they played changed";
  } else {
    // Counts tickets, not draws: a ticket playing 3 of the new draws adds 1.
    line +=
        report::Grouped(played) + " played in the " +
        (added.size() == 1 ? std::string("new draw")
                           : report::Grouped(static_cast<long long>(added.size())) + " new draws");
    if (report.total.won) line += ", won " + report::MoneyText(won_new);
  }
  line += "; in all you staked " + report::MoneyText(report.total.staked);
  if (!report.total.won) return line + " (what they won needs the game's pay table).";
  return line + " and won " + report::MoneyText(*report.total.won) + ".";
}

}  // namespace tickets
