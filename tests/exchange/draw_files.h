#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "data/draw.h"
#include "data/iso_date.h"

namespace exchange::fixtures {

// A made-up draw for each day, different from day to day: 20 numbers three apart around 1..70.
inline data::Draw DrawOfDay(int day) {
  data::Draw draw{};
  for (int k = 0; k < data::kNumbersPerDraw; ++k) {
    draw[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>((day + 3 * k) % 70 + 1);
  }
  std::sort(draw.begin(), draw.end());
  return draw;
}

inline std::string RowOf(int day, const data::Draw& draw) {
  std::string row = IsoDateOfOffset(day);
  for (std::uint8_t number : draw) row += "," + std::to_string(number);
  return row + "\n";
}

// "date,n1,...,n20" and the made-up draws of days first .. first + count - 1.
inline std::string CsvOfDays(int first, int count, bool header = true) {
  std::string text;
  if (header) {
    text = "date";
    for (int i = 1; i <= data::kNumbersPerDraw; ++i) text += ",n" + std::to_string(i);
    text += "\n";
  }
  for (int day = first; day < first + count; ++day) text += RowOf(day, DrawOfDay(day));
  return text;
}

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace exchange::fixtures
