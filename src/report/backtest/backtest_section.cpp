/*
 * Turns the backtest's results into a verdict, a text table, an HTML section with a chart, and
 * JSON. JudgeBacktest takes the rating with the smallest p-value and corrects it for the number of
 * ratings tried; WriteText and WriteHtml print that verdict along with the figures. The results of
 * one run share their draws and picks, so the first one often speaks for them all, after a check
 * that it exists and has draws. The section holds references to the results and the pay table, so
 * both must outlive it.
 */
#include "report/backtest/backtest_section.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "pages/chance_words.h"
#include "pages/html_layout.h"
#include "pages/svg_canvas.h"
#include "pages/text_layout.h"
#include "report/backtest/backtest_chart.h"
#include "report/backtest/sliding_bands.h"
#include "report/detectable_bias.h"

namespace report {
namespace {

bool Tested(const std::vector<BacktestResult>& results) {
  return !results.empty() && results.front().draws > 0;
}

std::string RatingsText(std::size_t ratings) {
  static constexpr const char* kSmall[] = {"no", "one", "two", "three", "four", "five"};
  // Words reach up to five, the last entry of the table: 3 gives "three" and 6 gives "6".
  return ratings < std::size(kSmall) ? kSmall[ratings] : std::to_string(ratings);
}

// "With the pay table, at 1 a draw: hot picks staked 238 and won 160, a loss of 78; ...".
std::string MoneySentence(const std::vector<BacktestResult>& results, const BacktestPays& pays) {
  // Reads the first result, so callers must have checked that there are results. One unit is
  // staked a draw, which makes the number of draws the stake as well.
  const int draws = results.front().draws;
  std::string text = "With the pay table, 1 staked a draw (" + MoneyText(draws) + " in all): ";
  for (const BacktestResult& result : results) {
    const double net = NetMoney(result, pays);
    // NetMoney has the stake taken off already, so adding it back gives what was won: a net of -78
    // over 238 draws means 160 won.
    text += std::string(RatingName(result.rating)) + " picks won " + MoneyText(net + draws) + ", " +
            NetText(net) + "; ";
  }
  // expected_return and the band count what comes back, stake included. A return of 0.5 over 238
  // draws is 119 won and a net loss of 119; the band's ends become net amounts by the same
  // subtraction of the draws.
  return text + "random picks would win " + MoneyText(pays.expected_return * draws) +
         " on average, " + NetText((pays.expected_return - 1.0) * draws) + " (band from " +
         NetText(pays.random_low - draws) + " to " + NetText(pays.random_high - draws) + ").";
}

// The smallest change of a rating's mean hits a draw that the backtest shows, the three ratings
// judged together.
double HitsShown(const std::vector<BacktestResult>& results) {
  // Without a tested draw there is no interval to take an error from.
  if (!Tested(results)) return DetectableCellExcess(0, 0, 0, kLevel);
  const BacktestResult& first = results.front();
  // Summarise sets low and high at kZ95 standard errors either side of the mean, so this division
  // gives the standard error back. It depends on the picks, the game and the draws but not on the
  // rating, which is why the first result is enough. The level is shared out among the ratings, to
  // match the correction in JudgeBacktest.
  return DetectableMeanChange((first.high - first.low) / (2.0 * kZ95),
                              kLevel / static_cast<double>(results.size()));
}

std::string HitsShownText(const std::vector<BacktestResult>& results) {
  // A phrase without capital or full stop, since callers build it into a sentence. This one is
  // reached from Detectable alone, as JudgeBacktest returns earlier when nothing was tested.
  if (!Tested(results)) return "no draw to test the ratings on";
  const BacktestResult& first = results.front();
  return "ratings that look at the last " + std::to_string(SlidingBands::kWindow) +
         " draws before each draw; over these " + DrawsText(first.draws) +
         " a rating whose picks caught " + Fixed(HitsShown(results), 3) +
         " more a draw than random picks' " + Fixed(first.expected_hits, 2) + " would show (" +
         Fixed(100.0 * kPower, 0) + " % of the time)";
}

}  // namespace

const BacktestResult& LeastLikely(const std::vector<BacktestResult>& results) {
  // Among equal p-values the first in the results' order is taken.
  return *std::min_element(results.begin(), results.end(),
                           [](const auto& a, const auto& b) { return a.p_value < b.p_value; });
}

double BacktestSection::chance() const {
  if (!tested()) return 1.0;
  // The smallest of several p-values is low by luck more often than a single one, so it is
  // multiplied by their number: 0.01 over three ratings becomes 0.03, and 0.4 is held at 1.
  // JudgeBacktest makes the same correction, and the two must stay in step.
  return std::min(1.0, LeastLikely(results_).p_value * static_cast<double>(results_.size()));
}

Verdict JudgeBacktest(const std::vector<BacktestResult>& results) {
  if (!Tested(results)) {
    return {false, "Not tested: the history holds no draw after its first " +
                       std::to_string(SlidingBands::kWindow) + "."};
  }
  const BacktestResult& least = LeastLikely(results);
  const double corrected = std::min(1.0, least.p_value * results.size());
  const std::string hits = Fixed(least.mean_hits, 2) + " hits a draw against the " +
                           Fixed(least.expected_hits, 2) + " of random picks";
  if (corrected < kLevel) {
    // The p-value counts departures both ways, so a flagged rating may do worse than random picks;
    // the means tell which.
    const bool better = least.mean_hits > least.expected_hits;
    return {true, Capitalise(RatingName(least.rating)) + " picks do " +
                      (better ? "better" : "worse") + " than random picks: " + hits + " (chance " +
                      ChanceText(corrected) + " over the " + RatingsText(results.size()) +
                      " ratings)."};
  }
  std::string each;
  for (std::size_t i = 0; i < results.size(); ++i) {
    // Gives "hot 1.02, cold 0.98 and overdue 1.00". The test for the first comes before the test
    // for the last, so a single rating gets no "and".
    each += (i == 0 ? "" : i + 1 == results.size() ? " and " : ", ");
    each += std::string(RatingName(results[i].rating)) + " " + Fixed(results[i].mean_hits, 2);
  }
  return {false, "No rating picks better than random: " + each + " hits a draw against the " +
                     Fixed(results.front().expected_hits, 2) +
                     " of random picks, all within chance, for " + HitsShownText(results) + "."};
}

void BacktestSection::WriteText(std::ostream& out) const {
  const int picks = results_.empty() ? 0 : results_.front().picks;
  // A count here, where WriteHtml has a bool of the same name; both hide the member function
  // tested().
  const int tested = results_.empty() ? 0 : results_.front().draws;
  out << "Backtest: " << picks << (picks == 1 ? " number" : " numbers")
      << " picked by each rating from the " << SlidingBands::kWindow << " draws before each of "
      << (tested > 0 ? DrawsText(tested) : "the draws after them, none here") << "\n";
  if (tested > 0) {
    out << "  rating    mean hits  95 % interval  random picks  p-value\n";
    for (const BacktestResult& result : results_) {
      const std::string interval = Fixed(result.low, 2) + ".." + Fixed(result.high, 2);
      // The widths 9, 13 and 12 are the lengths of the headings above, so a changed heading needs
      // its width changed too. The name is copied into a std::string because %s needs a terminated
      // string, which a string_view does not promise.
      out << Row("  %-8s  %9.3f  %-13s  %12.3f  %s\n",
                 std::string(RatingName(result.rating)).c_str(), result.mean_hits, interval.c_str(),
                 result.expected_hits, PValueText(result.p_value).c_str());
    }
  }
  if (tested > 0 && pays_) WriteWrapped(out, "  ", MoneySentence(results_, *pays_), "    ");
  WriteVerdict(out, verdict());
}

void BacktestSection::WriteHtml(std::ostream& out) const {
  out << "<section id=\"backtest\"><h2>Backtest of the ratings</h2>\n";
  const bool tested = Tested(results_);
  if (tested) {
    const BacktestResult& first = results_.front();
    // The text names the three ratings and their tie rule outright, so a change to kRatings or
    // PickHighest has to be made here as well.
    out << "<p class=\"lead\">For each of " << DrawsText(first.draws) << " after the first "
        << SlidingBands::kWindow << ", " << first.picks
        << (first.picks == 1 ? " number was" : " numbers were")
        << " picked by each rating from the " << SlidingBands::kWindow
        << " draws before it: hot (most drawn), cold (least drawn) and overdue (the 'OVERDUE' "
           "Chart's rating), ties to the lower number. Bars are the mean hits a draw with their "
           "95 % intervals; the dashed line is what random picks average.</p>\n";
  }
  out << VerdictParagraph(verdict());
  if (tested) {
    // The legend's colours are written out here, while the chart names just the classes "bar",
    // "interval" and "random"; a change of colour concerns both.
    out << "<div class=\"half\"><figure>" << BacktestChart(results_) << "<figcaption>"
        << Swatch("#4b6e9e", "mean hits a draw") << Swatch("#111827", "95 % interval")
        << Swatch("#b7791f", "random picks") << "</figcaption></figure>\n";
    out << "<table><tr><th>rating</th><th>mean hits</th><th>95 % interval</th>"
           "<th>random picks</th><th>p-value</th></tr>\n";
    for (const BacktestResult& result : results_) {
      out << "<tr><td>" << RatingName(result.rating) << "</td><td>" << Fixed(result.mean_hits, 3)
          << "</td><td>" << Fixed(result.low, 3) << " to " << Fixed(result.high, 3) << "</td><td>"
          << Fixed(result.expected_hits, 3) << "</td><td>" << PValueText(result.p_value)
          << "</td></tr>\n";
    }
    out << "</table></div>\n";
    if (pays_) out << "<p>" << EscapeHtml(MoneySentence(results_, *pays_)) << "</p>\n";
  }
  out << "</section>\n";
}

nlohmann::ordered_json BacktestSection::Detectable() const {
  return DetectableJson(HitsShown(results_), "hits_per_draw",
                        Capitalise(HitsShownText(results_)) + ".");
}

nlohmann::ordered_json BacktestSection::Json() const {
  nlohmann::ordered_json ratings = nlohmann::ordered_json::array();
  for (const BacktestResult& result : results_) {
    // A history with no draw to test gives no figures of its own.
    const auto figure = [&](double value) {
      // Null keeps an untested rating apart from one whose picks caught nothing.
      return result.draws > 0 ? nlohmann::ordered_json(value) : nlohmann::ordered_json(nullptr);
    };
    // expected_hits is given even without draws, since it follows from the picks and the game
    // alone.
    ratings.push_back({{"rating", std::string(RatingName(result.rating))},
                       {"picks", result.picks},
                       {"draws", result.draws},
                       {"mean_hits", figure(result.mean_hits)},
                       {"expected_hits", result.expected_hits},
                       {"low", figure(result.low)},
                       {"high", figure(result.high)},
                       {"p_value", figure(result.p_value)}});
    if (pays_) ratings.back()["net"] = figure(NetMoney(result, *pays_));
  }
  nlohmann::ordered_json json = {{"ratings", ratings}};
  if (pays_ && Tested(results_)) {
    const int draws = results_.front().draws;
    // Net of the stake, like each rating's "net", so the figures compare directly: a return of 0.5
    // over 200 draws gives -100.
    json["random_picks"] = {{"expected_net", (pays_->expected_return - 1.0) * draws},
                            {"low", pays_->random_low - draws},
                            {"high", pays_->random_high - draws}};
  }
  return json;
}

}  // namespace report
