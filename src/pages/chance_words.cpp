/*
 * Turns chances, counts, p-values and amounts of money into the short texts of a report. Fixed
 * does the plain rounding; FigureText adds the grouping and the sign, MoneyText uses it for
 * amounts below kExactMoney, and NetText puts MoneyText into words. No state is shared, so the
 * calls need no order.
 */
#include "pages/chance_words.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>

#include "data/grouped_number.h"
#include "pages/chance_model.h"

namespace report {
namespace {

// Dividing both by their greatest common divisor gives lowest terms: 20 and 70 share 10, so "2/7".
std::string FractionText(int numerator, int denominator) {
  const int common = std::gcd(numerator, denominator);
  return std::to_string(numerator / common) + "/" + std::to_string(denominator / common);
}

// Amounts from here on are too large to have hundredths in a double.
constexpr double kExactMoney = 1e15;

}  // namespace

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// Only the digits before the point are grouped: -9360.9 with one decimal becomes "9360.9", then
// "9,360", then "-9,360.9". The sign is added last, and dropped when every printed digit is zero,
// so -0.001 with two decimals reads "0.00".
std::string FigureText(double value, int decimals) {
  const bool whole = std::abs(value - std::round(value)) < 1e-9;
  const std::string digits = Fixed(std::abs(value), whole ? 0 : decimals);
  const std::size_t point = digits.find('.');
  const bool zero = digits.find_first_not_of("0.") == std::string::npos;
  const std::string text = std::string(value < 0.0 && !zero ? 1 : 0, '-')
                               .append(data::GroupedDigits(digits.substr(0, point)));
  return point == std::string::npos ? text : text + digits.substr(point);
}

std::string ChanceText(double chance) {
  const double percent = 100.0 * chance;
  if (percent >= 99.5) return "100 %";
  if (percent >= 10.0) return Fixed(percent, 0) + " %";
  if (percent >= 1.0) return Fixed(percent, 1) + " %";
  if (percent >= 0.01) return Fixed(percent, 2) + " %";
  return "less than 0.01 %";
}

std::string Grouped(long long count) { return data::GroupedNumber(count); }

std::string DrawsText(long long count) {
  return Grouped(count) + (count == 1 ? " draw" : " draws");
}

std::string Capitalise(std::string_view text) {
  std::string result(text);
  if (!result.empty()) {
    // toupper is undefined for negative values, which a plain char above 127 can be, hence the
    // cast.
    result[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[0])));
  }
  return result;
}

std::string ShareText(const data::Game& game) { return FractionText(game.drawn, game.pool); }

std::string MissShareText(const data::Game& game) {
  return FractionText(game.pool - game.drawn, game.pool);
}

std::string SharePercentText(const data::Game& game) {
  return Fixed(100.0 * game.Share(), 2) + " %";
}

std::string PValueText(double p_value) {
  if (p_value < 1e-16) return "<1e-16";
  char text[64];
  if (p_value >= 0.001) {
    std::snprintf(text, sizeof text, "%.3f", p_value);
  } else {
    std::snprintf(text, sizeof text, "%.2e", p_value);
  }
  return text;
}

std::string PEqualsText(double p_value) {
  const std::string text = PValueText(p_value);
  return text.starts_with('<') ? "p < " + text.substr(1) : "p = " + text;
}

// Rounding to hundredths first lets FigureText see 20.001 as whole and print "20" instead of
// "20.00".
std::string MoneyText(double amount) {
  // Through the decimal text, never a whole-number type, so that any amount prints as a number.
  if (std::abs(amount) < kExactMoney) return FigureText(std::round(amount * 100.0) / 100.0, 2);
  // A double holds 15 digits: the ones after them are zeros, not the noise of its binary value.
  char text[64];
  std::snprintf(text, sizeof text, "%.14e", std::abs(amount));
  const char* exponent = std::strchr(text, 'e');
  std::string digits =
      text[0] + std::string(text + 2, static_cast<std::size_t>(exponent - text - 2));
  // The 15 digits already cover an exponent of 14, so the rest is filled with zeros: 1.5e17 adds
  // three. From kExactMoney on the exponent is at least 15, which keeps this count positive.
  digits.append(static_cast<std::size_t>(std::atoi(exponent + 1) - 14), '0');
  return std::string(amount < 0.0 ? 1 : 0, '-').append(data::GroupedDigits(digits));
}

std::string NetText(double net) {
  // Below half a hundredth MoneyText would print 0, and "a gain of 0" says nothing.
  if (std::abs(net) < 0.005) return "no loss or gain";
  return (net < 0 ? "a loss of " : "a gain of ") + MoneyText(std::abs(net));
}

}  // namespace report
