#include "data/store_check_value.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "data/draw_fixtures.h"
#include "data/store_file.h"
#include "data/store_file_writer.h"
#include "data/temp_folder.h"

namespace data {
namespace {

namespace fs = std::filesystem;
using fixtures::ImageOf;
using fixtures::RandomDraws;
using fixtures::StoreOf;
using fixtures::TempFolder;

void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

TEST(StoreCheckValueTest, IsTheStandardCrc32) {
  const std::string text = "123456789";
  const std::vector<std::uint8_t> bytes(text.begin(), text.end());
  EXPECT_EQ(Crc32(bytes), 0xCBF43926u);
  EXPECT_EQ(Crc32(std::span(bytes).subspan(4), Crc32(std::span(bytes).first(4))), 0xCBF43926u);
}

TEST(StoreCheckValueTest, SavedFilesCarryItAndImagesWithoutItLoadAsBefore) {
  const DrawStore store = StoreOf(RandomDraws(421, 11));
  const std::vector<std::uint8_t> saved = StoreFileBytes(store);
  EXPECT_TRUE(HasCheckValue(saved));
  EXPECT_EQ(std::string(saved.begin() + 2, saved.begin() + 6), "CK32");
  EXPECT_EQ(CheckValueProblem(saved), "");
  // Only the marker and value differ from the store's own image; the rest stays reserved.
  std::vector<std::uint8_t> cleared = saved;
  ClearCheckValue(cleared);
  EXPECT_EQ(cleared, store.ToImage());

  // The shipped history and files from before the check value carry none and still load, any
  // reserved bytes they hold kept as they are.
  EXPECT_FALSE(HasCheckValue(DrawStore::Shipped().ToImage()));
  const TempFolder folder;
  const fs::path path = folder.path() / "draws.img";
  const std::vector<std::uint8_t> old_file = ImageOf(RandomDraws(400, 12), 0x5A);
  WriteFile(path, old_file);
  const LoadOutcome loaded = LoadStoreFile(path);
  ASSERT_EQ(loaded.kind, LoadOutcome::Kind::kLoaded) << loaded.message;
  EXPECT_EQ(loaded.store->ToImage(), old_file);
}

// A byte changed anywhere in a saved file, even where it leaves every draw valid (a number of
// an old draw swapped for an unused one), makes the file damaged; only a changed marker leaves
// a file that reads as one from before the check value, with every draw intact.
TEST(StoreCheckValueTest, AnyChangedByteOfASavedFileIsDamage) {
  const TempFolder folder;
  const fs::path path = folder.path() / "draws.img";
  const DrawStore store = StoreOf(RandomDraws(421, 13));
  const std::vector<std::uint8_t> saved = StoreFileBytes(store);

  std::vector<std::size_t> positions;
  for (std::size_t i = 0; i < 20; ++i) positions.push_back(i);
  std::mt19937 rng(17);
  std::uniform_int_distribution<std::size_t> anywhere(20, saved.size() - 1);
  for (int i = 0; i < 120; ++i) positions.push_back(anywhere(rng));
  int damaged = 0;
  for (const std::size_t at : positions) {
    SCOPED_TRACE("byte " + std::to_string(at));
    std::vector<std::uint8_t> changed = saved;
    changed[at] ^= static_cast<std::uint8_t>(1u << (at % 8));
    WriteFile(path, changed);
    const LoadOutcome outcome = LoadStoreFile(path);
    if (at >= 2 && at < 6) {
      ASSERT_EQ(outcome.kind, LoadOutcome::Kind::kLoaded) << outcome.message;
      std::vector<std::uint8_t> loaded = outcome.store->ToImage();
      std::fill(loaded.begin() + 2, loaded.begin() + 10, std::uint8_t{0});
      EXPECT_EQ(loaded, store.ToImage());
    } else {
      EXPECT_EQ(outcome.kind, LoadOutcome::Kind::kDamaged);
      ++damaged;
    }
  }
  EXPECT_EQ(damaged, static_cast<int>(positions.size()) - 4);

  // The case the draws alone cannot tell: an old draw's number replaced by one it lacks.
  std::vector<std::uint8_t> changed = saved;
  const std::size_t row = (DrawStore::kLeadingRows + 5) * DrawStore::kRowBytes;
  Draw draw;
  std::copy_n(changed.begin() + static_cast<std::ptrdiff_t>(row), draw.size(), draw.begin());
  for (std::uint8_t n = 1; n <= kHighestNumber; ++n) {
    if (DrawContains(draw, n)) continue;
    Draw other = draw;
    other[0] = n;
    std::sort(other.begin(), other.end());
    std::copy(other.begin(), other.end(), changed.begin() + static_cast<std::ptrdiff_t>(row));
    break;
  }
  WriteFile(path, changed);
  const LoadOutcome outcome = LoadStoreFile(path);
  EXPECT_EQ(outcome.kind, LoadOutcome::Kind::kDamaged);
  EXPECT_EQ(outcome.message.rfind(
                "The saved draws in " + path.string() + " are damaged: its check value (", 0),
            0u)
      << outcome.message;
  EXPECT_NE(outcome.message.find("changed after it was saved."), std::string::npos);
}

}  // namespace
}  // namespace data
