#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace program {

// The command line's validators. Each failure message starts with "needs" and says what a good
// value looks like; the usage error puts the option's name in front ("--picks needs ...").
CLI::Validator WholeNumberIn(long long low, long long high, const std::string& needs);
// Refuses an empty name, which a user's script gives for an unset variable.
CLI::Validator NonEmptyName();
// "WxH" of at least 640x480.
CLI::Validator DesktopSize();
// 1..8, or "auto", which it turns into 0: the largest whole scale that fits the display.
CLI::Validator ScaleOrAuto();
// 1-based columns "A-B" with A <= B, or one column "A".
CLI::Validator ColumnRange();
// One character, or "tab" (or "\t"), which it turns into the tab character.
CLI::Validator FieldDelimiter();
// One of `names`, exactly.
CLI::Validator OneOf(std::initializer_list<const char*> names, const std::string& needs);

// The failure message of `error` as the usage error states it.
std::string UsageProblem(const CLI::ParseError& error);

// The two whole numbers of a "WxH" or "A-B" that the validator above accepted.
struct NumberPair {
  int first = 0;
  int second = 0;
};
NumberPair SplitPair(const std::string& text, char separator);

}  // namespace program
