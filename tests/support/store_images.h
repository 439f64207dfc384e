#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "data/draw.h"
#include "data/draw_store.h"

namespace test_support {

// A consistent image of the draws, oldest first, laid out as the shipped history is: the
// counters, the ring holding the last 182 draws in their slots, then the archive.
inline std::vector<std::uint8_t> ImageOf(const std::vector<data::Draw>& draws,
                                         std::uint8_t reserved_fill = 0) {
  using data::DrawStore;
  const int total = static_cast<int>(draws.size());
  std::vector<std::uint8_t> image(
      static_cast<std::size_t>(DrawStore::kLeadingRows + total) * DrawStore::kRowBytes,
      std::uint8_t{0});
  const auto put_row = [&](int row, const data::Draw& draw) {
    std::copy(draw.begin(), draw.end(),
              image.begin() + static_cast<std::ptrdiff_t>(row) * DrawStore::kRowBytes);
  };
  image[0] = static_cast<std::uint8_t>(DrawStore::RingSlotOfDraw(total));
  image[1] = static_cast<std::uint8_t>((total - 1) / DrawStore::kRingSlots);
  std::fill(image.begin() + 2, image.begin() + DrawStore::kRowBytes, reserved_fill);
  for (int n = std::max(1, total - DrawStore::kRingSlots + 1); n <= total; ++n) {
    put_row(DrawStore::RingSlotOfDraw(n), draws[static_cast<std::size_t>(n - 1)]);
  }
  for (int offset = 0; offset < total; ++offset) {
    put_row(DrawStore::kLeadingRows + offset, draws[static_cast<std::size_t>(offset)]);
  }
  return image;
}

// The store of those draws; a fixture the store refuses fails the test.
inline data::DrawStore StoreOf(const std::vector<data::Draw>& draws) {
  std::string problem;
  std::optional<data::DrawStore> store = data::DrawStore::FromImage(ImageOf(draws), &problem);
  EXPECT_TRUE(store.has_value()) << "fixture image refused: " << problem;
  return store.value_or(data::DrawStore{});
}

// Writes the image of the draws as a store file at `path`, for tests of the real executable.
inline std::filesystem::path WriteStoreFile(const std::filesystem::path& path,
                                            const std::vector<data::Draw>& draws) {
  const std::vector<std::uint8_t> image = ImageOf(draws);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(image.data()),
             static_cast<std::streamsize>(image.size()));
  return path;
}

}  // namespace test_support
