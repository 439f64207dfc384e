// Amounts and counts in words: every one prints as a number, however large.
#include "pages/chance_words.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace report {
namespace {

TEST(ChanceWordsTest, EveryAmountOfMoneyPrintsAsANumber) {
  struct Case {
    double amount;
    const char* text;
  };
  const Case cases[] = {
      {0.004, "0"},
      {-0.004, "0"},
      {12.5, "12.50"},
      {131.41, "131.41"},
      {-2.5, "-2.50"},
      {1e9, "1,000,000,000"},
      {4.2e11, "420,000,000,000"},
      {1e17, "100,000,000,000,000,000"},
      // Past a double's 15 digits the rest are zeros, not its binary value's noise.
      {123999999580000000000.0, "123,999,999,580,000,000,000"},
      {-9.3e18, "-9,300,000,000,000,000,000"},
  };
  for (const Case& c : cases) EXPECT_EQ(MoneyText(c.amount), c.text) << c.amount;
  const std::string largest = MoneyText(1e308);
  EXPECT_EQ(largest.substr(0, 4), "100,");
  EXPECT_EQ(largest.size(), 309U + 102U) << largest;  // 309 digits, grouped by 102 commas
  EXPECT_EQ(NetText(-4.2e20), "a loss of 420,000,000,000,000,000,000");
}

TEST(ChanceWordsTest, TheMostNegativeCountIsGrouped) {
  EXPECT_EQ(Grouped(LLONG_MIN), "-9,223,372,036,854,775,808");
  EXPECT_EQ(Grouped(-1234), "-1,234");
}

}  // namespace
}  // namespace report
