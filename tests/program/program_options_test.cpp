// The command line as the program reads it, before anything runs.
#include "program/program_options.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace program {
namespace {

// The words are taken by value so that the program's name can go in front, as in a real argv. It
// is inserted before the pointers are collected, because inserting moves the strings. The pointers
// are valid only until this function returns.
ParsedCommandLine Parse(std::vector<std::string> words) {
  words.insert(words.begin(), "keldo-analyzer");
  std::vector<const char*> argv;
  for (const std::string& word : words) argv.push_back(word.c_str());
  return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(ProgramOptions, ReadsTheDesktopOptionsInAnyOrder) {
  ParsedCommandLine parsed =
      Parse({"--seed", "4294967295", "--desktop", "1024x768", "--scale=3", "--script", "-"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  // An empty command means that the desktop is to be run.
  EXPECT_FALSE(parsed.options->command);
  EXPECT_EQ(parsed.options->desktop.seed, 4294967295U);
  EXPECT_EQ(parsed.options->desktop.desktop_width, 1024);
  EXPECT_EQ(parsed.options->desktop.desktop_height, 768);
  EXPECT_EQ(parsed.options->desktop.scale, 3);
  EXPECT_EQ(parsed.options->desktop.script, "-");
  EXPECT_FALSE(parsed.options->store);
}

TEST(ProgramOptions, TheScaleIsAutoUnlessANumberIsGiven) {
  // Zero stands for auto, both when the option is left out and when it is spelled out; 8 is the
  // largest scale that is accepted.
  EXPECT_EQ(Parse({}).options->desktop.scale, 0);
  EXPECT_EQ(Parse({"--scale", "auto"}).options->desktop.scale, 0);
  EXPECT_EQ(Parse({"--scale", "8"}).options->desktop.scale, 8);
}

TEST(ProgramOptions, TheStoreMayBeNamedBeforeOrAfterTheCommand) {
  // Both orders must give the same store, so the option is known to the program itself and to the
  // command.
  for (const auto& words : {std::vector<std::string>{"--store", "a.img", "export"},
                            std::vector<std::string>{"export", "--store", "a.img"}}) {
    ParsedCommandLine parsed = Parse(words);
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_TRUE(parsed.options->command);
    EXPECT_EQ(parsed.options->store, "a.img");
  }
  ParsedCommandLine desktop = Parse({"--store", "b.img"});
  ASSERT_TRUE(desktop.options);
  EXPECT_EQ(desktop.options->store, "b.img");
}

// The parsed command runs export with its options bound, on the shipped history (no store saved).
TEST(ProgramOptions, ExportWritesCsvToStandardOutputUnlessTold) {
  test_support::TempDir dir;
  // Returns -1 without touching out when the words gave no command, since calling an empty
  // function would throw and hide the parser's message.
  auto run = [&dir](const std::vector<std::string>& words, std::string* out) {
    ParsedCommandLine parsed = Parse(words);
    EXPECT_TRUE(parsed.options && parsed.options->command) << parsed.error;
    if (!parsed.options || !parsed.options->command) return -1;
    std::ostringstream out_stream;
    std::ostringstream err_stream;
    // The command gets its store and streams only now, so the test can read what it writes. No
    // file exists at this store path, which is what makes the command fall back to the shipped
    // history.
    const int code = parsed.options->command(
        {.store_path = dir.path() / "none.img", .out = out_stream, .err = err_stream});
    *out = out_stream.str();
    return code;
  };
  std::string out;
  EXPECT_EQ(run({"export"}, &out), 0);
  // A search from the end limited to position 0 matches only at the start of the text.
  EXPECT_EQ(out.rfind("date,", 0), 0U) << out.substr(0, 80);
  const std::string json_file = (dir.path() / "out.json").string();
  EXPECT_EQ(run({"export", json_file, "--format", "json"}, &out), 0);
  // With a file named, nothing may go to standard output, where it would mix with a caller's own
  // data.
  EXPECT_EQ(out, "");
  std::ifstream written(json_file);
  std::string first_line;
  std::getline(written, first_line);
  EXPECT_EQ(first_line.rfind('[', 0), 0U) << first_line;
}

// The import's layout options reach the import as given: a tab-separated file whose columns are
// named by number reads whole, as a dry run on the shipped history.
TEST(ProgramOptions, ImportTakesItsLayoutOptions) {
  test_support::TempDir dir;
  const std::string file = (dir.path() / "draws.tsv").string();
  {
    std::ofstream tsv(file);
    // The first draw of the shipped history, which the dry run then finds already stored.
    tsv << "day\tnumbers...\n1995-11-05";
    for (int n : {3, 15, 16, 21, 24, 26, 29, 30, 35, 41, 43, 47, 49, 50, 55, 59, 64, 67, 69, 70}) {
      tsv << '\t' << n;
    }
    tsv << "\n";
  }
  ParsedCommandLine parsed =
      Parse({"import", file, "--dry-run", "--delimiter", "tab", "--date-column", "1",
             "--number-columns", "2-21", "--date-format", "YYYY-MM-DD"});
  ASSERT_TRUE(parsed.options && parsed.options->command) << parsed.error;
  std::ostringstream out;
  std::ostringstream err;
  parsed.options->command({.store_path = dir.path() / "none.img", .out = out, .err = err});
  // The row is counted even though its draw is already stored; the count tells that the layout was
  // understood.
  EXPECT_NE(out.str().find("1 row of draws"), std::string::npos) << out.str() << err.str();
}

TEST(ProgramOptions, HelpAndVersionPrintAndEndWithSuccess) {
  ParsedCommandLine help = Parse({"--help"});
  // No options means that there is nothing to run: the caller prints the text and ends with
  // exit_code. Success is told from a bad command line by that code and by the text being in
  // output, not in error.
  EXPECT_FALSE(help.options);
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_NE(help.output.find("--scale"), std::string::npos);
  EXPECT_NE(help.output.find("export"), std::string::npos);
  EXPECT_EQ(help.output.rfind(VersionText(), 0), 0U) << "the help starts with the version";
  // After a command's name, the help is that command's own, with options such as --format.
  ParsedCommandLine export_help = Parse({"export", "-h"});
  EXPECT_EQ(export_help.exit_code, 0);
  EXPECT_NE(export_help.output.find("--format"), std::string::npos);
  ParsedCommandLine version = Parse({"--version"});
  EXPECT_EQ(version.exit_code, 0);
  EXPECT_EQ(version.output, VersionText() + "\n");
}

struct BadCommandLine {
  std::vector<std::string> words;
  // Matched as a part of the message, so a row may give just the option or a whole phrase.
  const char* named;  // what the message must name
};

class BadCommandLines : public ::testing::TestWithParam<BadCommandLine> {};

// The message and the usage both belong in error; output stays empty, so a caller that reads
// standard output gets no stray text.
TEST_P(BadCommandLines, EndWithExitCodeTwoAMessageAndTheUsage) {
  ParsedCommandLine parsed = Parse(GetParam().words);
  EXPECT_FALSE(parsed.options);
  EXPECT_EQ(parsed.exit_code, 2);
  EXPECT_EQ(parsed.output, "");
  EXPECT_NE(parsed.error.find(GetParam().named), std::string::npos) << parsed.error;
  EXPECT_NE(parsed.error.find("Usage:"), std::string::npos) << parsed.error;
}

// Several rows sit just outside a limit: 0 is below the scales 1 to 8, and 4294967296 is one more
// than a 32-bit seed can hold. A seed before the command gets two different messages: export has
// no use for one, while report takes its own, so there the message shows where to put it.
INSTANTIATE_TEST_SUITE_P(
    Table, BadCommandLines,
    ::testing::Values(BadCommandLine{{"--scale", "0"},
                                     "--scale needs auto or a whole number from 1 to 8"},
                      BadCommandLine{{"--scale", "2.5"}, "--scale"},
                      BadCommandLine{{"--seed", "4294967296"}, "--seed"},
                      BadCommandLine{{"--seed", "-1"}, "--seed"},
                      BadCommandLine{{"--desktop", "639x480"}, "--desktop"},
                      BadCommandLine{{"--desktop", "800"}, "--desktop"},
                      BadCommandLine{{"--script"}, "--script"},
                      BadCommandLine{{"--frobnicate"}, "--frobnicate"},
                      BadCommandLine{{"export", "--format", "xml"}, "--format needs csv or json"},
                      BadCommandLine{{"export", "--scale", "2"}, "--scale"},
                      BadCommandLine{{"--seed", "3", "export"}, "--seed is for the desktop"},
                      BadCommandLine{{"--seed", "3", "report"},
                                     "--seed goes after the command's name: keldo-analyzer report "
                                     "--seed"},
                      BadCommandLine{{"export", "a", "b"}, "b"},
                      BadCommandLine{{"--store", ""}, "--store needs the name of a file"},
                      BadCommandLine{{"import", "a.csv", "--store", ""}, "--store needs"},
                      BadCommandLine{{"report", "--store", ""}, "--store needs"}));

}  // namespace
}  // namespace program
