/*
 * Turns a card's figures into English phrases and lines; the counts, bands, chances and verdicts
 * arrive ready in the card. Small helpers word a band, a day, a period or a verdict, and the line
 * functions join those pieces. FigureLines gathers most of the lines in order for callers that
 * want a list. Several figures are optional, so the early returns for missing ones must stay ahead
 * of the dereferences.
 */
#include "card/card_words.h"

#include "data/calendar.h"
#include "data/iso_date.h"
#include "pages/chance_words.h"

namespace card {
namespace {

std::string TimesText(int count) {
  if (count == 1) return "once";
  return report::Grouped(count) + " times";
}

std::string BandText(const model::CountBand& band) {
  return report::Grouped(band.low) + " to " + report::Grouped(band.high);
}

// "Dec 24, 2026": the short form, so that ten days fit a line.
std::string ShortDayText(int day) {
  const data::CalendarDate date = data::OffsetToDate(day);
  return std::string(data::kMonthNames[static_cast<std::size_t>(date.month)].substr(0, 3)) + " " +
         std::to_string(date.day) + ", " + std::to_string(date.year);
}

}  // namespace

// kInside leaves the switch for the shared return at the end, so every path yields a word.
std::string VerdictWord(model::BandVerdict verdict) {
  switch (verdict) {
    case model::BandVerdict::kBelow:
      return "below";
    case model::BandVerdict::kAbove:
      return "above";
    case model::BandVerdict::kInside:
      break;
  }
  return "inside";
}

std::string DayText(int day) { return data::PlainDateText(day); }

// A period shorter than the span is "the last" so many draws; otherwise it covers the span and is
// worded as the whole. With a span of 420 draws, a period of 182 gives "the last 182 draws" and
// one of 420 gives "all 420 draws". Of the period only its draws are read, which TrendLine relies
// on.
std::string PeriodText(const model::CardPeriod& period, int span_draws) {
  if (period.draws < span_draws) return "the last " + report::DrawsText(period.draws);
  if (period.draws == 1) return "the 1 draw";
  return "all " + report::DrawsText(period.draws);
}

std::string SpanText(const model::NumberCard& card) {
  return report::DrawsText(card.draws) + ", " + DayText(card.first_day) + " to " +
         DayText(card.last_day);
}

std::string HeadlineSentence(const model::NumberCard& card) {
  const model::CardPeriod& period = card.HeadlinePeriod();
  const std::string against =
      VerdictWord(period.verdict) + " chance's band of " + BandText(period.band) + ".";
  const std::string number = std::to_string(card.number);
  if (!card.last_drawn) {
    const std::string never = number + " has not been drawn in any of the " +
                              report::DrawsText(card.draws) + " from " + DayText(card.first_day) +
                              " to " + DayText(card.last_day);
    // When the period is the whole span, the words before have already said that the number never
    // came, so the count is left out. For a shorter period, "0 times in the last 182 draws" tells
    // which draws the band belongs to.
    if (period.draws == card.draws) return never + ", " + against;
    return never + ": 0 times in " + PeriodText(period, card.draws) + ", " + against;
  }
  return number + " was last drawn on " + DayText(*card.last_drawn) + " and has been drawn " +
         TimesText(period.count) + " in " + PeriodText(period, card.draws) + ", " + against;
}

std::string CurrentSkipLine(const model::NumberCard& card) {
  // This case must come first, because the last return dereferences last_drawn.
  if (!card.last_drawn)
    return "Current skip: " + report::DrawsText(card.current_skip) + ", the whole span";
  if (card.current_skip == 0) return "Current skip: 0, drawn in the last draw";
  return "Current skip: " + report::DrawsText(card.current_skip) + " since " +
         DayText(*card.last_drawn);
}

std::string LongestSkipLine(const model::NumberCard& card) {
  const model::LongestSkip& longest = card.longest_skip;
  // Without a skip there are no days to name; returning here keeps from_day and to_day from being
  // dereferenced.
  if (longest.draws == 0) return "Longest skip: none, drawn in every draw";
  return "Longest skip: " + report::DrawsText(longest.draws) + ", " +
         ShortDayText(*longest.from_day) + " to " + ShortDayText(*longest.to_day) +
         "; chance of one so long " + report::ChanceText(longest.chance);
}

// What chance gives is worded first because both cases end up showing it. When mean_skip is set,
// mean_skip_low and mean_skip_high must be set too: they are dereferenced without a test of their
// own.
std::string MeanSkipLine(const model::NumberCard& card) {
  const std::string chance = "chance gives " + report::FigureText(card.expected_mean_skip, 1);
  if (!card.mean_skip) return "Mean skip: none, never drawn; " + chance;
  return "Mean skip: " + report::FigureText(*card.mean_skip, 2) + " draws; " + chance + " (band " +
         report::FigureText(*card.mean_skip_low, 2) + " to " +
         report::FigureText(*card.mean_skip_high, 2) + ")";
}

std::string PeriodLine(const model::CardPeriod& period) {
  return "Last " + report::DrawsText(period.draws) + ": " + report::Grouped(period.count) + ", " +
         VerdictWord(period.verdict) + " " + BandText(period.band);
}

// Lists the companions with their counts while tallying the verdicts outside the bands. Two above
// and one below end the line with "; 2 above, 1 below their bands", a single one above with "; 1
// above its band".
std::string CompanionsLine(const char* title, const std::vector<model::CardCompanion>& companions,
                           const model::NumberCard&) {
  std::string line = title;
  int above = 0;
  int below = 0;
  for (std::size_t i = 0; i < companions.size(); ++i) {
    above += companions[i].verdict == model::BandVerdict::kAbove ? 1 : 0;
    below += companions[i].verdict == model::BandVerdict::kBelow ? 1 : 0;
    line += (i == 0 ? " " : ", ") + std::to_string(companions[i].number) + " (" +
            report::Grouped(companions[i].count) + ")";
  }
  if (above + below == 0) return line + "; each inside its band";
  std::string outside;
  if (above > 0) outside = std::to_string(above) + " above";
  if (below > 0) outside += (outside.empty() ? "" : ", ") + std::to_string(below) + " below";
  return line + "; " + outside + (above + below == 1 ? " its band" : " their bands");
}

// A throwaway period holding only trend_draws is enough to borrow PeriodText's wording. The slope
// is scaled for reading: 0.00012 per draw is shown as 0.12 per 1,000 draws.
std::string TrendLine(const model::NumberCard& card) {
  model::CardPeriod trend_period;
  trend_period.draws = card.trend_draws;
  return "Trend over " + PeriodText(trend_period, card.draws) + ": " +
         report::FigureText(1000.0 * card.slope, 2) + " per 1,000 draws, " +
         report::PEqualsText(card.p_value);
}

std::string LastDaysLine(const model::NumberCard& card) {
  if (card.last_days.empty()) return "Last draws: none";
  std::string line = "Last draws:";
  for (std::size_t i = 0; i < card.last_days.size(); ++i) {
    line += (i == 0 ? " " : ", ") + exchange::IsoDateOfOffset(card.last_days[i]);
  }
  return line;
}

// LastDaysLine is not among these lines; a caller that wants the days asks for it separately.
std::vector<std::string> FigureLines(const model::NumberCard& card) {
  std::vector<std::string> lines = {CurrentSkipLine(card), LongestSkipLine(card)};
  for (const model::CardPeriod& period : card.periods) lines.push_back(PeriodLine(period));
  lines.push_back(MeanSkipLine(card));
  lines.push_back(CompanionsLine("Most with it:", card.most, card));
  lines.push_back(CompanionsLine("Least with it:", card.least, card));
  lines.push_back(TrendLine(card));
  return lines;
}

}  // namespace card
