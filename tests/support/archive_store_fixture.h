#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/draw_store.h"
#include "data/store_file_writer.h"
#include "gtest/gtest.h"
#include "support/store_images.h"

namespace archive::testing {

// A draw of the given ascending numbers.
inline data::Draw DrawOf(std::initializer_list<int> numbers) {
  data::Draw draw{};
  std::transform(numbers.begin(), numbers.end(), draw.begin(),
                 [](int n) { return static_cast<std::uint8_t>(n); });
  return draw;
}

// The twenty numbers first..first+19.
inline data::Draw RunOfTwenty(int first) {
  data::Draw draw{};
  for (int j = 0; j < data::kNumbersPerDraw; ++j) draw[j] = static_cast<std::uint8_t>(first + j);
  return draw;
}

// Row i takes twenty numbers on from 20i around the circle 1..70, so every seven rows draw each
// number exactly twice.
inline data::Draw RotatingDraw(int row) {
  data::Draw draw{};
  for (int j = 0; j < data::kNumbersPerDraw; ++j) {
    draw[j] = static_cast<std::uint8_t>((20 * row + j) % data::kHighestNumber + 1);
  }
  std::sort(draw.begin(), draw.end());
  return draw;
}

inline std::vector<data::Draw> RotatingDraws(int count) {
  std::vector<data::Draw> rows;
  for (int i = 0; i < count; ++i) rows.push_back(RotatingDraw(i));
  return rows;
}

// A consistent store whose archive is `rows`.
inline data::DrawStore MakeStore(const std::vector<data::Draw>& rows) {
  return test_support::StoreOf(rows);
}

// The shipped history followed by rotating draws up to `total_draws`, added as entered draws.
inline data::DrawStore GrownStore(int total_draws) {
  data::DrawStore store = data::DrawStore::Shipped();
  for (int row = store.total_draws(); row < total_draws; ++row) {
    std::string problem;
    if (!store.StoreDraw(data::DrawStore::kNewDrawSlot, RotatingDraw(row), &problem)) {
      ADD_FAILURE() << "growing the store: " << problem;
      break;
    }
  }
  return store;
}

// Saves GrownStore(total_draws) as the store file of a program whose data folder is `dir`.
inline std::filesystem::path SaveGrownStore(const std::filesystem::path& dir, int total_draws) {
  const std::filesystem::path path = dir / "keldo-analyzer" / "draws.img";
  std::string error;
  if (!data::SaveStoreFile(path, GrownStore(total_draws), &error)) ADD_FAILURE() << error;
  return path;
}

}  // namespace archive::testing
