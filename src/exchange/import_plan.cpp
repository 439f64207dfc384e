#include "exchange/import_plan.h"

#include "data/calendar.h"
#include "data/grouped_number.h"

namespace exchange {
namespace {

constexpr int kListedMissingDays = 20;

std::string NumbersText(const data::Draw& draw) {
  std::string text;
  for (std::uint8_t number : draw) {
    if (!text.empty()) text += ' ';
    text += std::to_string(number);
  }
  return text;
}

std::string Counted(long long count, const char* one, const char* many) {
  return data::GroupedNumber(count) + " " + (count == 1 ? one : many);
}

// The days after the last stored draw that no row gives, up to the last day the file adds.
void CheckNoGap(const ImportPlan& plan, ImportErrors* errors) {
  std::vector<int> missing;
  int line_after_gap = 0;
  int expected = plan.draws_before;
  for (const FileDraw& draw : plan.additions) {
    if (draw.day_offset != expected && line_after_gap == 0) line_after_gap = draw.line;
    for (; expected < draw.day_offset; ++expected) missing.push_back(expected);
    expected = draw.day_offset + 1;
  }
  if (missing.empty()) return;
  std::string text =
      "the new draws would leave " +
      Counted(static_cast<long long>(missing.size()), "day", "days") + " without a draw after " +
      (plan.draws_before > 0 ? data::PlainDateText(plan.draws_before - 1) : "the start") +
      ", the store's last draw, so none can be added: ";
  for (std::size_t i = 0; i < missing.size() && i < kListedMissingDays; ++i) {
    if (i > 0) text += "; ";
    text += data::PlainDateText(missing[i]);
  }
  if (missing.size() > kListedMissingDays) {
    text += "; and " +
            data::GroupedNumber(static_cast<long long>(missing.size()) - kListedMissingDays) +
            " more";
  }
  errors->Add(line_after_gap, 0, text);
}

}  // namespace

ImportPlan PlanImport(const data::DrawStore& store, const DrawFileContents& contents, bool replace,
                      ImportErrors* errors) {
  ImportPlan plan;
  plan.draws_before = store.total_draws();
  plan.replace = replace;
  for (const FileDraw& draw : contents.draws) {
    if (draw.day_offset >= plan.draws_before) {
      plan.additions.push_back(draw);
    } else if (store.ArchiveRow(draw.day_offset) == draw.draw) {
      ++plan.unchanged;
    } else {
      plan.corrections.push_back(
          {draw.day_offset, store.ArchiveRow(draw.day_offset), draw.draw, draw.line});
    }
  }
  CheckNoGap(plan, errors);
  if (!replace) {
    for (const Correction& correction : plan.corrections) {
      errors->Add(correction.line, 0,
                  data::PlainDateText(correction.day_offset) +
                      " is in the store with other numbers, " + NumbersText(correction.stored) +
                      "; the file has " + NumbersText(correction.imported) +
                      "; give --replace to correct it");
    }
  }
  return plan;
}

data::DrawStore ApplyImport(data::DrawStore store, const ImportPlan& plan) {
  if (plan.replace) {
    for (const Correction& correction : plan.corrections) {
      store.ReplaceDraw(correction.day_offset, correction.imported, nullptr);
    }
  }
  for (const FileDraw& draw : plan.additions) {
    store.StoreDraw(data::DrawStore::kNewDrawSlot, draw.draw, nullptr);
  }
  return store;
}

std::string ImportSummary(const std::string& file, const DrawFileContents& contents,
                          const ImportPlan& plan) {
  std::string text = file + ": " + Counted(contents.rows, "row", "rows") + " of draws" +
                     (contents.header ? " after a line of column names" : "") + ".\n";
  if (plan.additions.empty()) {
    text += "  New draws: none.\n";
  } else {
    text += "  New draws: " + data::GroupedNumber(static_cast<long long>(plan.additions.size())) +
            ", from " + data::PlainDateText(plan.additions.front().day_offset) + " to " +
            data::PlainDateText(plan.additions.back().day_offset) + ".\n";
  }
  text += "  Corrections: " +
          (plan.corrections.empty()
               ? std::string("none")
               : data::GroupedNumber(static_cast<long long>(plan.corrections.size()))) +
          ".\n";
  for (const Correction& correction : plan.corrections) {
    text += "    " + data::PlainDateText(correction.day_offset) + " (line " +
            std::to_string(correction.line) + "): " + NumbersText(correction.stored) + " -> " +
            NumbersText(correction.imported) + "\n";
  }
  text += "  Unchanged: " + data::GroupedNumber(plan.unchanged) +
          (plan.unchanged == 1 ? " day" : " days") +
          " already in the store with the same numbers.\n";
  if (contents.repeated_rows > 0) {
    text += "  Repeated: " + Counted(contents.repeated_rows, "row repeats", "rows repeat") +
            " a day of the file with the same numbers.\n";
  }
  return text;
}

}  // namespace exchange
