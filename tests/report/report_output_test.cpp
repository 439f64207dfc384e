// The three forms of the report: the JSON figures with exactly their agreed structure, the text
// summary and the web page, each saying what the computations found.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "pages/html_layout.h"
#include "report/backtest/backtest_section.h"
#include "report/chance_report.h"
#include "report/frequency/frequency_section.h"
#include "report/gaps/gap_section.h"
#include "report/generator/generator_section.h"
#include "report/html_report.h"
#include "report/json_report.h"
#include "report/overall_verdict.h"
#include "report/pairs/pair_section.h"
#include "report/report_stores.h"
#include "report/text_report.h"
#include "report/trend/trend_section.h"

namespace report {
namespace {

// Builds reports from made histories and checks that the JSON, the text and the web page carry the
// same figures and verdicts as the report they were written from. Written turns a report into a
// string with whichever writer it is given; KeysOf and With then compare the keys of the JSON
// objects as exact sets. ReportOf shares finished reports between tests, while tests that need a
// biased, shipped or partly filled report build their own. Expected values come partly from the
// report itself and partly from fixed numbers, so that both the writing and the computing are
// covered.
std::set<std::string> KeysOf(const nlohmann::json& object) {
  std::set<std::string> keys;
  for (const auto& item : object.items()) keys.insert(item.key());
  return keys;
}

// The report of a history, built once per history for the tests below.
const ChanceReport& ReportOf(int draws, std::uint32_t seed) {
  // The map lives until the program ends, and adding an entry to a std::map moves no other, so a
  // reference returned earlier stays valid when a later call adds another history.
  static std::map<std::pair<int, std::uint32_t>, ChanceReport> reports;
  auto [at, added] = reports.try_emplace({draws, seed});
  // The entry starts as an empty report and is filled only on the first call for this pair of
  // draws and seed. Picks and generator seed are not part of the key because they are the same for
  // all entries.
  if (added)
    at->second =
        BuildChanceReport(stores::Fair(draws, seed), data::BuiltInGame(), {.picks = 10, .seed = 9});
  return at->second;
}

// Write is anything callable with a report and an output stream, so the JSON, text and HTML
// writers all fit without a wrapper.
template <typename Write>
std::string Written(const ChanceReport& report, Write write) {
  std::ostringstream out;
  write(report, out);
  return out.str();
}

// Turns each run of spaces and line breaks into one space, so that a sentence broken over several
// indented lines can be found as one string.
std::string Squeezed(const std::string& text) {
  return std::regex_replace(text, std::regex("\\s+"), " ");
}

// Every section opens with its verdict, the tests it counts and the level it flags at.
void ExpectVerdictKeys(const nlohmann::json& section, const ReportSection& expected) {
  EXPECT_EQ(section["flagged"], expected.verdict().flagged) << expected.key();
  EXPECT_EQ(section["verdict"], expected.verdict().sentence) << expected.key();
  EXPECT_EQ(section["tests"], expected.tests()) << expected.key();
  EXPECT_EQ(section["level"], 0.05) << expected.key();
  EXPECT_EQ(section["chance"].get<double>(), expected.chance()) << expected.key();
  EXPECT_EQ(section["detectable"], expected.Detectable()) << expected.key();
  EXPECT_EQ(KeysOf(section["detectable"]),
            (std::set<std::string>{"value", "measure", "power", "text"}))
      << expected.key();
}

// ExpectVerdictKeys checks the values of these keys, and With adds them to each section's own. A
// key added to all sections has to be entered here, or the exact comparisons fail.
const std::set<std::string> kVerdictKeys = {"flagged", "verdict", "tests",
                                            "level",   "chance",  "detectable"};

// The set is taken by value, so the insertion changes only this copy, and a key named twice counts
// once.
std::set<std::string> With(std::set<std::string> keys) {
  keys.insert(kVerdictKeys.begin(), kVerdictKeys.end());
  return keys;
}

TEST(ReportOutputTest, JsonHasExactlyTheAgreedStructureAndTheFigures) {
  const ChanceReport& report = ReportOf(600, 41);
  const nlohmann::json json = nlohmann::json::parse(Written(report, WriteJsonReport));

  // Sets are compared for equality, so an extra key fails the test just as a missing one does; the
  // order of the keys plays no part.
  EXPECT_EQ(KeysOf(json), (std::set<std::string>{"draws", "first_day", "last_day", "flagged",
                                                 "verdict", "correction", "frequency", "gaps",
                                                 "pairs", "trend", "backtest", "generator"}));
  EXPECT_EQ(json["correction"]["method"], "sidak");
  EXPECT_EQ(json["correction"]["sections"], 6);
  // Six independent tests at this level, about 0.0085, together raise a false alarm with a chance
  // of 5 %, since 0.95 to the power 1/6, taken six times, is 0.95 again.
  EXPECT_NEAR(json["correction"]["section_level"].get<double>(), 1.0 - std::pow(0.95, 1.0 / 6),
              1e-15);
  EXPECT_EQ(json["draws"], 600);
  EXPECT_EQ(json["first_day"], "1995-11-05");
  // With one draw a day, the 600th falls 599 days after November 5, 1995, which is June 26, 1997.
  EXPECT_EQ(json["last_day"], "1997-06-26");
  EXPECT_EQ(json["verdict"], OverallVerdict(report).sentence);
  // Each section supplies its own key, so the JSON must file it under exactly that name.
  for (const auto& section : SectionsOf(report)) {
    ExpectVerdictKeys(json[std::string(section->key())], *section);
  }

  const nlohmann::json& frequency = json["frequency"];
  EXPECT_EQ(KeysOf(frequency), With({"periods"}));
  // The loop below reads six entries on both sides, so a different size has to end the test here.
  ASSERT_EQ(frequency["periods"].size(), 6U);
  for (std::size_t i = 0; i < 6; ++i) {
    const nlohmann::json& period = frequency["periods"][i];
    const FrequencyTest& test = report.frequency[i];
    EXPECT_EQ(KeysOf(period), (std::set<std::string>{
                                  "period", "counts", "chi2", "df", "p_value", "expected", "band",
                                  "outside_band", "expected_outside", "outside", "most_extreme"}));
    EXPECT_EQ(period["most_extreme"]["number"], test.most_extreme);
    // The key says 70 because the chance allows for choosing the most extreme among all 70
    // numbers.
    EXPECT_EQ(period["most_extreme"]["best_of_70"].get<double>(), test.best_of_70);
    EXPECT_EQ(period["period"], test.period);
    ASSERT_EQ(period["counts"].size(), 70U);
    // The report's counts are indexed by the number itself, from 1, while the JSON array starts at
    // 0: number 7 is counts[7] in the report and counts[6] in the JSON.
    for (int n = 1; n <= 70; ++n) EXPECT_EQ(period["counts"][n - 1], test.counts[n]);
    // The doubles are compared without a tolerance, so the JSON must carry enough digits to give
    // back the very same value.
    EXPECT_EQ(period["chi2"].get<double>(), test.uniformity.chi2) << "round trip exact";
    EXPECT_EQ(period["df"], 69);
    EXPECT_EQ(period["p_value"].get<double>(), test.uniformity.p_value);
    EXPECT_EQ(period["band"], (nlohmann::json{test.band.low, test.band.high}));
    EXPECT_EQ(period["outside_band"], test.outside_band);
    // The list of numbers outside the band and their count are separate entries, and one must
    // match the other.
    EXPECT_EQ(period["outside"].size(), static_cast<std::size_t>(test.outside_band));
    EXPECT_EQ(period["expected_outside"].get<double>(), test.expected_outside);
  }
  EXPECT_EQ(frequency["periods"][0]["band"], (nlohmann::json{40, 64}));
  // The last period is the whole history, so its length follows the number of draws, unlike the
  // five fixed ones before it.
  EXPECT_EQ(frequency["periods"][5]["period"], 600);
  EXPECT_EQ(frequency["tests"], 12);  // the chi-square and the least likely number of 6 periods

  const nlohmann::json& gaps = json["gaps"];
  EXPECT_EQ(KeysOf(gaps),
            With({"gaps", "chi2", "df", "p_value", "bins", "droughts", "droughts_verdict"}));
  EXPECT_EQ(gaps["df"], 19);  // 21 cells, less their total and the draws the gaps skip
  ASSERT_EQ(gaps["bins"].size(), 21U);
  for (std::size_t bin = 0; bin < 21; ++bin) {
    EXPECT_EQ(gaps["bins"][bin]["skipped"], bin);
    EXPECT_EQ(gaps["bins"][bin]["observed"], report.gaps.observed[bin]);
    EXPECT_EQ(gaps["bins"][bin]["expected"].get<double>(), report.gaps.expected[bin]);
  }
  // Bins 0 to 19 each stand for exactly that many skipped draws; bin 20 collects 20 and more, and
  // its mark tells a reader so.
  EXPECT_EQ(gaps["bins"][20]["or_more"], true);
  ASSERT_EQ(gaps["droughts"].size(), 70U);
  for (int n = 1; n <= 70; ++n) {
    const nlohmann::json& drought = gaps["droughts"][n - 1];
    EXPECT_EQ(KeysOf(drought), (std::set<std::string>{"number", "draws", "chance"}));
    EXPECT_EQ(drought["number"], n);
    // The droughts start at index 0 in the report as well, unlike the counts, so number n is at n
    // - 1 on both sides.
    EXPECT_EQ(drought["draws"], report.gaps.droughts[static_cast<std::size_t>(n - 1)].draws);
  }

  const nlohmann::json& pairs = json["pairs"];
  EXPECT_EQ(KeysOf(pairs), With({"expected", "max", "max_pair", "striking", "p_value", "band",
                                 "outside_band", "expected_outside", "beyond_chance"}));
  // The striking pair and the pair with the highest count are kept apart in the report and need
  // not be the same.
  EXPECT_EQ(pairs["striking"]["pair"],
            (nlohmann::json{report.pairs.striking_pair[0], report.pairs.striking_pair[1]}));
  EXPECT_EQ(pairs["max"], report.pairs.max);
  EXPECT_EQ(pairs["max_pair"],
            (nlohmann::json{report.pairs.max_pair[0], report.pairs.max_pair[1]}));
  // Seventy numbers form 70 * 69 / 2 = 2415 different pairs, each counted as one test.
  EXPECT_EQ(pairs["tests"], 2415);

  const nlohmann::json& trend = json["trend"];
  EXPECT_EQ(KeysOf(trend),
            With({"draws", "slopes", "significant", "expected_significant", "most_extreme"}));
  ASSERT_EQ(trend["slopes"].size(), 70U);
  // Index 6 holds the slope of number 7.
  EXPECT_EQ(trend["slopes"][6].get<double>(), report.trend.Trend(7).slope);
  // At a level of 5 %, chance alone makes 70 * 0.05 = 3.5 of the 70 slopes significant.
  EXPECT_EQ(trend["expected_significant"], 3.5);
  EXPECT_EQ(KeysOf(trend["most_extreme"]), (std::set<std::string>{"number", "slope", "p_value"}));
  EXPECT_EQ(trend["most_extreme"]["number"], report.trend.most_extreme);
  // The value written here is the corrected one, because this number was picked as the most
  // extreme of 70 and its own p-value would overstate the finding.
  EXPECT_EQ(trend["most_extreme"]["p_value"].get<double>(), report.trend.corrected_p_value);
  EXPECT_EQ(trend["tests"], 70);

  ASSERT_EQ(json["backtest"]["ratings"].size(), 3U);
  // The ratings have a fixed order, and the report's results are read by the same index below.
  const std::vector<std::string> ratings = {"hot", "cold", "overdue"};
  for (std::size_t i = 0; i < 3; ++i) {
    const nlohmann::json& rating = json["backtest"]["ratings"][i];
    EXPECT_EQ(KeysOf(rating), (std::set<std::string>{"rating", "picks", "draws", "mean_hits",
                                                     "expected_hits", "low", "high", "p_value"}));
    EXPECT_EQ(rating["rating"], ratings[i]);
    EXPECT_EQ(rating["picks"], 10);
    // The first 182 draws are not bet on, which leaves 418 of the 600.
    EXPECT_EQ(rating["draws"], 600 - 182);
    EXPECT_EQ(rating["mean_hits"].get<double>(), report.backtest[i].mean_hits);
  }

  EXPECT_EQ(KeysOf(json["generator"]),
            With({"numbers", "set_size", "seed", "counts", "chi2", "df", "p_value", "expected",
                  "band", "outside_band", "expected_outside"}));
  EXPECT_EQ(json["generator"]["numbers"], 1000000);
  // This is the seed that ReportOf passes, not the 41 that made the history.
  EXPECT_EQ(json["generator"]["seed"], 9);
}

TEST(ReportOutputTest, JsonFlagsTheSectionsThatABiasedStoreFails) {
  // Number 7 drawn half as often again: the frequencies are flagged, and with them the pairs
  // that hold 7, which come up more often than the law of fair pairs allows.
  const ChanceReport report = BuildChanceReport(stores::Favouring(7, 1000, 21), data::BuiltInGame(),
                                                {.picks = 10, .seed = 9});
  const nlohmann::json json = nlohmann::json::parse(Written(report, WriteJsonReport));
  EXPECT_TRUE(json["flagged"]);
  EXPECT_TRUE(json["frequency"]["flagged"]);
  EXPECT_FALSE(json["gaps"]["flagged"]);
  EXPECT_FALSE(json["trend"]["flagged"]);
  EXPECT_FALSE(json["generator"]["flagged"]);
  // The last period covers all 1000 draws, where a lasting preference for one number shows most
  // clearly.
  const nlohmann::json& all = json["frequency"]["periods"].back();
  EXPECT_NE(std::find(all["outside"].begin(), all["outside"].end(), 7), all["outside"].end());

  // The shipped history flags nothing.
  const ChanceReport shipped = BuildChanceReport(DrawsOf(data::DrawStore::Shipped()),
                                                 data::BuiltInGame(), {.picks = 10, .seed = 1});
  const nlohmann::json plain = nlohmann::json::parse(Written(shipped, WriteJsonReport));
  EXPECT_FALSE(plain["flagged"]);
  for (const char* section : {"frequency", "gaps", "pairs", "trend", "backtest", "generator"}) {
    EXPECT_FALSE(plain[section]["flagged"]) << section;
  }
  EXPECT_EQ(plain["first_day"], "1995-11-05");
  // The 420 draws fill consecutive days: December 28, 1996 is 419 days after November 5, 1995.
  EXPECT_EQ(plain["last_day"], "1996-12-28");
}

TEST(ReportOutputTest, AShortHistoryReportsOnlyWhatItCanGive) {
  const ChanceReport& report = ReportOf(100, 42);
  const nlohmann::json json = nlohmann::json::parse(Written(report, WriteJsonReport));
  std::vector<int> periods;
  for (const auto& period : json["frequency"]["periods"]) periods.push_back(period["period"]);
  // A period longer than the history is left out, here 182. The others keep their order, and the
  // whole history, 100 draws, still comes last.
  EXPECT_EQ(periods, (std::vector<int>{91, 42, 21, 7, 100}));
  for (const auto& rating : json["backtest"]["ratings"]) {
    EXPECT_EQ(rating["draws"], 0);
    // Without a single draw to bet on there is no mean and no interval. The JSON says null, since
    // a 0 would read as a real result of no hits.
    EXPECT_TRUE(rating["mean_hits"].is_null());
    EXPECT_TRUE(rating["low"].is_null());
    EXPECT_TRUE(rating["p_value"].is_null());
  }
  const std::string text = Written(report, WriteTextReport);
  EXPECT_NE(text.find("no draw after its first 182"), std::string::npos) << text;
  const std::string page = Written(report, WriteHtmlReport);
  EXPECT_NE(page.find("no draw after its first 182"), std::string::npos);
}

TEST(ReportOutputTest, TheSmallestHistoriesGiveEveryFormWhole) {
  // One and two draws are fewer than the shortest fixed period of 7, and with seven draws that
  // period and the whole history have the same length.
  for (const int draws : {1, 2, 7}) {
    const std::vector<data::Draw> history = stores::Fair(draws, 43);
    // The generator's part does not depend on the history, so it is left at no numbers here.
    ChanceReport report;
    // The sections are computed one by one here, so the number of draws, which the heading shows,
    // must be set by hand. The trend part also stays as it was constructed.
    report.draws = draws;
    report.frequency = TestFrequencies(history, data::BuiltInGame());
    report.gaps = TestGaps(history, data::BuiltInGame());
    report.pairs = TestPairs(history, data::BuiltInGame());
    // 69 is the highest number of picks the command accepts.
    report.backtest = RunBacktest(history, data::BuiltInGame(), 69);
    const std::string text = Written(report, WriteTextReport);
    EXPECT_NE(text.find(draws == 1 ? "Chance report: 1 draw, " : "draws, "), std::string::npos)
        << text;
    // The parser throws on malformed JSON, so this fails if a figure that such a short history
    // cannot give is written as something JSON does not allow.
    EXPECT_NO_THROW(nlohmann::json::parse(Written(report, WriteJsonReport))) << draws;
    const std::string page = Written(report, WriteHtmlReport);
    // The closing tag shows that the writer got through to the end of the page.
    EXPECT_NE(page.find("</html>"), std::string::npos) << draws;
  }
}

TEST(ReportOutputTest, OnePickIsOneNumber) {
  // Of 200 draws, 18 come after the first 182, so the backtest has something to report. The other
  // sections stay empty, and both writers must cope with that.
  const std::vector<data::Draw> history = stores::Fair(200, 44);
  for (const int picks : {1, 2}) {
    ChanceReport report;
    report.draws = 200;
    report.backtest = RunBacktest(history, data::BuiltInGame(), picks);
    const std::string text = Written(report, WriteTextReport);
    const std::string page = Written(report, WriteHtmlReport);
    const std::string numbers = picks == 1 ? "1 number" : "2 numbers";
    EXPECT_NE(text.find("Backtest: " + numbers + " picked by each rating"), std::string::npos)
        << text;
    // On the page the verb has to change along with the noun: "1 number was picked" but "2 numbers
    // were picked".
    EXPECT_NE(page.find(numbers + (picks == 1 ? " was" : " were") + " picked"), std::string::npos);
  }
}

TEST(ReportOutputTest, TextAndPageCarryEveryVerdict) {
  const ChanceReport& report = ReportOf(600, 41);
  const std::string text = Squeezed(Written(report, WriteTextReport));
  const std::string page = Written(report, WriteHtmlReport);
  // The overall verdict, one for each of the six sections, and the one on droughts, which belongs
  // to the gaps but is judged separately.
  const std::vector<Verdict> verdicts = {
      OverallVerdict(report),         JudgeFrequencies(report.frequency), JudgeGaps(report.gaps),
      JudgeDroughts(report.gaps),     JudgePairs(report.pairs),           JudgeTrends(report.trend),
      JudgeBacktest(report.backtest), JudgeGenerator(report.generator)};
  for (const Verdict& verdict : verdicts) {
    EXPECT_NE(text.find(verdict.sentence), std::string::npos) << verdict.sentence;
    // The page holds sentences in the form HtmlSentence gives them, so the plain sentence has to
    // go through the same function before the search.
    EXPECT_NE(page.find(HtmlSentence(verdict.sentence)), std::string::npos) << verdict.sentence;
  }
  EXPECT_EQ(text.find("Chance report: 600 draws, Sunday November 5, 1995 to "), 0U) << text;
}

TEST(ReportOutputTest, APageNeedsNothingFromOutsideAndFlagsWhatIsFlagged) {
  const ChanceReport report = BuildChanceReport(stores::Favouring(7, 1000, 21), data::BuiltInGame(),
                                                {.picks = 10, .seed = 9});
  const std::string page = Written(report, WriteHtmlReport);
  // These four strings cover scripts, style sheet references, linked files and images, so styles
  // and drawings have to be written into the page itself.
  EXPECT_EQ(page.find("<script"), std::string::npos);
  EXPECT_EQ(page.find("url("), std::string::npos);
  EXPECT_EQ(page.find("<link"), std::string::npos);
  EXPECT_EQ(page.find("<img"), std::string::npos);
  // The only address is the SVG namespace, which names and fetches nothing.
  std::string without_namespace =
      std::regex_replace(page, std::regex("xmlns=\"http://www.w3.org/2000/svg\""), "");
  // Searching for "http" finds https addresses too.
  EXPECT_EQ(without_namespace.find("http"), std::string::npos);

  const Verdict frequency = JudgeFrequencies(report.frequency);
  // The markup searched for below belongs to a flagged verdict, so the test stops here if this
  // history no longer gives one.
  ASSERT_TRUE(frequency.flagged);
  EXPECT_NE(page.find("<p class=\"verdict flagged\"><strong>Flagged:</strong>" +
                      HtmlSentence(frequency.sentence)),
            std::string::npos);
  EXPECT_TRUE(OverallVerdict(report).flagged);
  // The text is searched as written, not squeezed, so the two spaces of indentation are checked as
  // well.
  EXPECT_NE(Written(report, WriteTextReport).find("  FLAGGED: Number 7 is drawn more often"),
            std::string::npos);
}

}  // namespace
}  // namespace report
