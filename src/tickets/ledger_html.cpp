/*
 * Writes a ledger report to a stream as one HTML page: the total in the header, then the tickets,
 * then the draws that paid. Each section writer opens and closes its own section, also when it
 * returns early with nothing to list. Without a pay table the won and net cells show a dash and
 * the last section is left out.
 */
#include "tickets/ledger_html.h"

#include <algorithm>

#include "check/check_words.h"
#include "data/calendar.h"
#include "pages/chance_words.h"
#include "pages/html_layout.h"
#include "pages/svg_canvas.h"
#include "tickets/ledger_words.h"

namespace tickets {
namespace {

// Written after the page style in the same style element, so at equal specificity these rules win.
constexpr char kLedgerStyle[] = R"(
td.money { text-align: right; }
td.loss { color: #b3362b; }
)";

std::string MoneyCell(bool known, double amount, bool signed_net) {
  if (!known) return "<td class=\"money\">&ndash;</td>";
  // A net within half a hundredth of zero is not marked, so a rounding remainder such as -0.001
  // stays plain while -0.50 gets the loss colour.
  const bool loss = signed_net && amount < -0.005;
  return std::string("<td class=\"money") + (loss ? " loss" : "") + "\">" +
         report::EscapeHtml(report::MoneyText(amount)) + "</td>";
}

void WriteTickets(const LedgerReport& report, std::ostream& out) {
  out << "<section id=\"tickets\"><h2>Every ticket</h2>\n";
  if (report.tickets.empty()) {
    out << "<p>No ticket is kept yet.</p></section>\n";
    return;
  }
  out << "<table><tr><th>id</th><th>numbers</th><th>first day</th><th>played</th>"
         "<th>staked</th><th>won</th><th>net</th></tr>\n";
  for (const TicketResult& result : report.tickets) {
    const bool known = result.won.has_value();
    // The 0.0 only stands in for an unknown amount. Subtracting the stake from it would look like
    // a full loss, but `known` turns both cells into a dash.
    const double won = result.won.value_or(0.0);
    out << "<tr><td>" << result.ticket.id << "</td><td>"
        << check::NumbersText(result.ticket.numbers) << "</td><td>"
        << report::EscapeHtml(data::PlainDateText(result.ticket.first_day)) << "</td><td>"
        << PlayedText(result) << "</td>" << MoneyCell(true, result.staked, false)
        << MoneyCell(known, won, false) << MoneyCell(known, won - result.staked, true) << "</tr>\n";
  }
  out << "</table></section>\n";
}

void WritePaid(const LedgerReport& report, std::ostream& out) {
  // Saying that no draw paid would be wrong when the winnings are not known.
  if (!report.total.won) return;
  // The pointers lead into `report`, which outlives this function and is not changed here; the
  // ticket goes along because a row needs its id and its count of numbers.
  std::vector<std::pair<const TicketResult*, const PaidDraw*>> paid;
  for (const TicketResult& result : report.tickets) {
    for (const PaidDraw& draw : result.paid) paid.emplace_back(&result, &draw);
  }
  // The draws arrive grouped by ticket and leave ordered by day. A stable sort keeps the tickets'
  // order within a day, so tickets 1 and 3 paid on the same day are listed 1, then 3.
  std::stable_sort(paid.begin(), paid.end(),
                   [](const auto& a, const auto& b) { return a.second->day < b.second->day; });
  out << "<section id=\"paid\"><h2>Draws that paid</h2>\n";
  if (paid.empty()) {
    out << "<p>No draw paid a ticket.</p></section>\n";
    return;
  }
  out << "<table><tr><th>day</th><th>ticket</th><th>caught</th><th>won</th></tr>\n";
  for (const auto& [result, draw] : paid) {
    // A row reads "4 of 5 and the bonus" for a five-number ticket.
    out << "<tr><td>" << report::EscapeHtml(data::PlainDateText(draw->day)) << "</td><td>"
        << result->ticket.id << "</td><td>" << draw->caught << " of "
        << result->ticket.numbers.size() << (draw->bonus ? " and the bonus" : "") << "</td>"
        << MoneyCell(true, draw->won, false) << "</tr>\n";
  }
  out << "</table></section>\n";
}

}  // namespace

void WriteLedgerHtml(const LedgerReport& report, std::ostream& out) {
  const std::string span = check::SpanText(report.draws, report.first_day, report.last_day);
  out << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         "<title>Your tickets: "
      << report::EscapeHtml(span) << "</title>\n<style>" << report::PageStyle() << kLedgerStyle
      << "</style></head>\n<body>\n<header><h1>Your tickets, spent against won</h1>\n"
         "<p class=\"lead\">"
      << report::EscapeHtml(span) << ".</p>\n<p id=\"total\">"
      << report::HtmlSentence(TotalSentence(report)) << "</p></header>\n";
  WriteTickets(report, out);
  WritePaid(report, out);
  out << "</body></html>\n";
}

}  // namespace tickets
