/*
 * Works out what a file of draws would change in a store, makes the change, and words it for the
 * user. PlanImport only reads the store and sorts the file's draws into additions, corrections and
 * unchanged days; ApplyImport carries the plan out, and ImportSummary tells the result. The plan's
 * corrections hold row indexes, so it must be applied to the store it was made against, before
 * that store changes. Draws are taken to come in ascending order of day, since the first and last
 * of a list stand for its span.
 */
#include "exchange/import_plan.h"

#include <algorithm>

#include "data/calendar.h"
#include "data/grouped_number.h"

namespace exchange {
namespace {

constexpr int kListedDays = 20;

// The singular is for exactly 1, so 0 gives "0 draws". The forms may be whole phrases, which lets
// the verb agree too: "1 day differs", "3 days differ".
std::string Counted(long long count, const char* one, const char* many) {
  return data::GroupedNumber(count) + " " + (count == 1 ? one : many);
}

// The first 20 days, then how many more.
std::string DayList(const std::vector<int>& days) {
  std::string text;
  for (std::size_t i = 0; i < days.size() && i < kListedDays; ++i) {
    // A semicolon, because a date's text has a comma of its own, as in "Tuesday January 5, 2027".
    if (i > 0) text += "; ";
    text += data::PlainDateText(days[i]);
  }
  // With 23 days the loop writes 20 and this adds "; and 3 more"; with exactly 20 nothing is
  // added.
  if (days.size() > kListedDays) {
    text +=
        "; and " + data::GroupedNumber(static_cast<long long>(days.size()) - kListedDays) + " more";
  }
  return text;
}

std::string SpanText(int first_day, int last_day) {
  return "from " + data::PlainDateText(first_day) + " to " + data::PlainDateText(last_day);
}

// Whether the store holds the built-in history and nothing else, so that a file of the user's
// own game may take its place.
bool HoldsOnlyShippedHistory(const data::DrawStore& store) {
  const data::DrawStore& shipped = data::DrawStore::Shipped();
  if (!store.game().IsBuiltIn()) return false;
  if (store.total_draws() != shipped.total_draws() || !store.HasShippedCalendar()) return false;
  for (int row = 0; row < store.total_draws(); ++row) {
    if (store.ArchiveRow(row) != shipped.ArchiveRow(row)) return false;
  }
  return true;
}

// The days between neighbours of `days` (ascending) that none of them holds and that the game is
// drawn on: a weekday the game is not drawn on is no missing draw.
void AddDaysBetween(const data::Game& game, const std::vector<int>& days, std::vector<int>& out) {
  // Starts at 1 so that there is a left neighbour; an empty list or a single day adds nothing. For
  // days 10 and 13 the inner loop tries 11 and 12.
  for (std::size_t i = 1; i < days.size(); ++i) {
    for (int day = days[i - 1] + 1; day < days[i]; ++day) {
      if (game.DrawnOnWeekday(data::WeekdayOfOffset(day))) out.push_back(day);
    }
  }
}

// The days without a draw the additions leave: among the file's draws when they are the whole
// history, else before the store's first draw and after its last.
std::vector<int> NewDaysWithoutDraw(const data::DrawStore& store, const ImportPlan& plan) {
  std::vector<int> before;
  std::vector<int> after;
  for (const FileDraw& draw : plan.additions) {
    // When the file starts the history, all its draws go to `after`. Otherwise an addition inside
    // the store's span goes to neither list: it fills a day and leaves no new gap.
    if (plan.starts_history || draw.day_offset > store.last_day()) {
      after.push_back(draw.day_offset);
    } else if (draw.day_offset < store.first_day()) {
      before.push_back(draw.day_offset);
    }
  }
  std::vector<int> without;
  if (!before.empty()) {
    // The store's first day closes the gap up to the store: with a store of days 100 to 200 and an
    // added day 95, the days tried are 96 to 99.
    before.push_back(store.first_day());
    AddDaysBetween(store.game(), before, without);
  }
  // Likewise for the store's last day: an added day 203 has 201 and 202 tried. A history started
  // from the file has gaps only among its own draws, so the old last day stays out.
  if (!after.empty() && !plan.starts_history) after.insert(after.begin(), store.last_day());
  AddDaysBetween(store.game(), after, without);
  return without;
}

// "5 and 70", "3, 5 and 70".
std::string NumberListText(const std::vector<int>& numbers) {
  std::string text;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) text += i + 1 == numbers.size() ? " and " : ", ";
    text += std::to_string(numbers[i]);
  }
  return text;
}

// The numbers of `a` that `b` does not hold, ascending.
std::vector<int> NumbersApart(const data::Draw& a, const data::Draw& b) {
  std::vector<int> apart;
  for (const std::uint8_t number : a) {
    if (std::find(b.begin(), b.end(), number) == b.end()) apart.push_back(number);
  }
  std::sort(apart.begin(), apart.end());
  return apart;
}

}  // namespace

// Compares both ways, so numbers held by both drop out: 5, 10, 70 against 6, 10, 69 leaves 5 and
// 70 on one side, 6 and 69 on the other.
std::string DifferenceText(const Correction& correction) {
  return "you have " + NumberListText(NumbersApart(correction.stored, correction.imported)) +
         ", the file has " + NumberListText(NumbersApart(correction.imported, correction.stored));
}

// Puts each draw of the file in exactly one of additions, unchanged days or corrections. `errors`
// is written only when differing days are refused; the plan is returned even then, so the caller
// must look at the errors before applying it.
ImportPlan PlanImport(const data::DrawStore& store, const DrawFileContents& contents,
                      const ImportOptions& options, ImportErrors* errors) {
  ImportPlan plan;
  plan.draws_before = store.total_draws();
  plan.differing = options.differing;
  const bool shipped_only = HoldsOnlyShippedHistory(store);
  // A file with no draws leaves starts_history false, so even start_over cannot empty the store
  // with it.
  if (!contents.draws.empty()) {
    const int first = contents.draws.front().day_offset;
    // For a store of days 0 to 100, a file starting on day 101 continues it, while one starting on
    // 102 or before 0 does not.
    const bool continues = first >= store.first_day() && first <= store.last_day() + 1;
    // A file that does not continue the store pushes aside only the built-in history; draws of the
    // user's own are replaced on request alone.
    plan.starts_history =
        options.start_over || store.total_draws() == 0 || (shipped_only && !continues);
    // Replacing the built-in history does not count as starting over; the summary picks its
    // wording by this flag.
    plan.started_over = options.start_over && !shipped_only;
  }
  for (const FileDraw& draw : contents.draws) {
    // For a new history the old store is not asked, so every draw becomes an addition and no
    // corrections arise.
    const std::optional<int> row =
        plan.starts_history ? std::nullopt : store.DrawOnDay(draw.day_offset);
    if (!row) {
      plan.additions.push_back(draw);
      if (!plan.starts_history && draw.day_offset > store.first_day() &&
          draw.day_offset < store.last_day()) {
        ++plan.filled;
      }
      // The draw stays among the additions; this list only feeds the summary's warning. A draw
      // dated today is not in it.
      if (draw.day_offset > options.today) plan.after_today.push_back(draw);
    } else if (store.ArchiveRow(*row) == draw.draw && store.BonusOf(*row) == draw.bonus) {
      ++plan.unchanged;
    } else {
      plan.corrections.push_back(
          {*row, draw.day_offset, store.ArchiveRow(*row), draw.draw, draw.line, draw.bonus});
    }
  }
  plan.days_without_draw = NewDaysWithoutDraw(store, plan);
  if (options.differing == DifferingDays::kRefuse && !plan.corrections.empty()) {
    for (const Correction& correction : plan.corrections) {
      errors->Add(correction.line, 0,
                  data::PlainDateText(correction.day) + ": " + DifferenceText(correction));
    }
    // On the built-in history the file is more likely another game's than a correction.
    errors->Add(
        0, 0,
        Counted(static_cast<long long>(plan.corrections.size()), "day differs", "days differ") +
            " from the store; give --replace to take the file's numbers, or --keep-mine "
            "to keep yours and import the rest" +
            (shipped_only ? ", or --start-over to put the file's history in place of the "
                            "built-in one"
                          : ""));
  }
  return plan;
}

// Works on its own copy of the store and returns it, so a caller that passes a copy keeps the old
// store for ImportSummary's `before`.
data::DrawStore ApplyImport(data::DrawStore store, const ImportPlan& plan) {
  // The empty store keeps the old one's game. Such a plan has no corrections, so the next step has
  // nothing to replace.
  if (plan.starts_history) store = data::DrawStore::Empty(store.game());
  // Corrections first, while the draws keep the places the plan found them at.
  if (plan.replace()) {
    for (const Correction& correction : plan.corrections) {
      store.ReplaceDraw(correction.draw_index, correction.imported, nullptr,
                        correction.imported_bonus);
    }
  }
  for (const FileDraw& draw : plan.additions) {
    store.AddDrawOnDay(draw.day_offset, draw.draw, nullptr, draw.bonus);
  }
  return store;
}

namespace {

std::string AdditionsText(const data::DrawStore& before, const ImportPlan& plan, bool dry_run) {
  const long long count = static_cast<long long>(plan.additions.size());
  // The zeros never reach the text: a started history has at least one addition, and the other
  // path returns early when there are none.
  const int first = plan.additions.empty() ? 0 : plan.additions.front().day_offset;
  const int last = plan.additions.empty() ? 0 : plan.additions.back().day_offset;
  if (plan.starts_history) {
    std::string text = std::string(dry_run ? "  Will start" : "  Started") +
                       " your own history: " + Counted(count, "draw", "draws") + " " +
                       SpanText(first, last) + ".\n";
    if (before.total_draws() > 0) {
      text += std::string(dry_run ? "  It will take" : "  It takes") + " the place of " +
              (plan.started_over ? "the store's " : "the built-in history's ") +
              Counted(before.total_draws(), "draw", "draws") + " " +
              SpanText(before.first_day(), before.last_day()) + ".\n";
    }
    return text;
  }
  const std::string verb = dry_run ? "  Will add " : "  Added ";
  if (plan.additions.empty()) return verb + "no draws.\n";
  std::string text = verb + Counted(count, "draw", "draws") + ", " + SpanText(first, last) + ".\n";
  if (plan.filled > 0) {
    text += "  Of them, " + Counted(plan.filled, "is on a day", "are on days") +
            " that held no draw.\n";
  }
  return text;
}

// Each day that differs by the numbers that differ, the first 20, then how many more.
std::string DifferingDaysText(const ImportPlan& plan) {
  if (plan.corrections.empty()) return "  Days that differ: none.\n";
  std::string text =
      "  Days that differ: " + data::GroupedNumber(static_cast<long long>(plan.corrections.size()));
  switch (plan.differing) {
    case DifferingDays::kTakeTheFiles:
      text += ", given the file's numbers:\n";
      break;
    case DifferingDays::kKeepMine:
      text += ", kept as you have them:\n";
      break;
    // Nothing is settled yet in these two cases, so the heading does not say whose numbers win.
    case DifferingDays::kRefuse:
    case DifferingDays::kAsk:
      text += ":\n";
      break;
  }
  for (std::size_t i = 0; i < plan.corrections.size() && i < kListedDays; ++i) {
    const Correction& correction = plan.corrections[i];
    text += "    " + data::PlainDateText(correction.day) + ": " + DifferenceText(correction) + "\n";
  }
  if (plan.corrections.size() > kListedDays) {
    text += "    and " +
            data::GroupedNumber(static_cast<long long>(plan.corrections.size()) - kListedDays) +
            " more.\n";
  }
  return text;
}

// How the reader took the file, where it chose: lines it skipped, columns it left out, the order
// of day and month, the century of two-digit years.
std::string ReadingText(const DrawFileContents& contents) {
  std::string text;
  if (contents.lines_skipped > 0) {
    text += "  Skipped: " + Counted(contents.lines_skipped, "line", "lines") + " before the " +
            (contents.header ? "line of column names" : "rows") +
            " (a title, comments or empty lines).\n";
  }
  const DrawFileLayout& layout = contents.layout;
  // These two forms can be mistaken for each other: 03/04 may be March 4 or April 3. The reading
  // is therefore shown even when no column was left out.
  const bool order_chosen =
      layout.date_form == DateForm::kMonthDayYear || layout.date_form == DateForm::kDayMonthYear;
  if (!layout.LeftOutColumns().empty() || order_chosen) {
    text += "  Read as: " + layout.ColumnsText() + ".\n";
  }
  // A last year of 0 means there are no two-digit years to report. With a latest year of 2027, the
  // rule in the text reads 27 as 2027 and 28 as 1928.
  if (contents.last_short_year > 0) {
    text += "  Two-digit years: read as " + std::to_string(contents.first_short_year) +
            (contents.first_short_year == contents.last_short_year
                 ? std::string()
                 : " to " + std::to_string(contents.last_short_year)) +
            ", each the latest year ending in its two digits that is not after " +
            std::to_string(layout.latest_year) + ".\n";
  }
  return text;
}

}  // namespace

std::string ImportSummary(const std::string& file, const DrawFileContents& contents,
                          const ImportPlan& plan, const data::DrawStore& before, bool dry_run) {
  std::string text = file + ": " + Counted(contents.rows, "row", "rows") + " of draws" +
                     (contents.header ? " after a line of column names" : "") + ".\n";
  text += ReadingText(contents);
  text += AdditionsText(before, plan, dry_run);
  if (!plan.days_without_draw.empty()) {
    text += "  Days without a draw: " +
            data::GroupedNumber(static_cast<long long>(plan.days_without_draw.size())) + " (" +
            DayList(plan.days_without_draw) + ").\n";
  }
  // A new history was not compared with the store, so it has no differing or unchanged days to
  // report.
  if (!plan.starts_history) {
    text += DifferingDaysText(plan);
    text += "  Unchanged: " + data::GroupedNumber(plan.unchanged) +
            (plan.unchanged == 1 ? " day" : " days") +
            " already in the store with the same numbers.\n";
  }
  if (contents.repeated_rows > 0) {
    text += "  Repeated: " + Counted(contents.repeated_rows, "row repeats", "rows repeat") +
            " a day of the file with the same numbers.\n";
  }
  if (!plan.after_today.empty()) {
    const FileDraw& first = plan.after_today.front();
    text += "  Warning: " +
            Counted(static_cast<long long>(plan.after_today.size()), "draw is", "draws are") +
            " dated after today, the first " + data::PlainDateText(first.day_offset) + " on line " +
            std::to_string(first.line) + "; a typo in the date is likely. They " +
            (dry_run ? "will be" : "are") + " imported all the same.\n";
  }
  return text;
}

}  // namespace exchange
