/*
 * Checks the change log kept beside a store: how an entry becomes one line, how many lines are
 * kept, and when a store update adds one. AppendStoreLog and ReadStoreLog both take the store's
 * path, and StoreLogPath derives the log's own path from it. A SHA-256 helper is checked at the
 * end.
 */
#include "data/store_log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "data/content_digest.h"
#include "data/draw_fixtures.h"
#include "data/store_file_update.h"
#include "data/temp_folder.h"

namespace data {
namespace {

namespace fs = std::filesystem;
using fixtures::RandomDraws;
using fixtures::StoreOf;
using fixtures::TempFolder;

// The tab inside the source would split that field in two if it reached the line as it is.
const StoreLogEntry kImport{.kind = "import",
                            .source = "daily\tupdate.csv",
                            .sha256 = "ab12",
                            .what = "added 7 draws, changed 0, kept 8,353"};

TEST(StoreLogTest, ALineHoldsTimeKindSourceWhatAndDigestByTabs) {
  // Time 0 reads differently from one time zone to another, so the search below starts at the tab
  // after the time.
  const std::string line = StoreLogLine(kImport, 0);
  // The time is local, with its offset; the fields' own tabs become spaces.
  EXPECT_NE(
      line.find("\timport\tdaily update.csv\tadded 7 draws, changed 0, kept 8,353\tsha256 ab12"),
      std::string::npos)
      << line;
  EXPECT_EQ(line.find('\n'), std::string::npos);
}

TEST(StoreLogTest, KeepsTheLastThousandChanges) {
  const TempFolder folder;
  const fs::path store = folder.path() / "draws.img";
  std::string error;
  // Entries 0 to 1004 are appended; with 1,000 kept, the oldest five, 0 to 4, drop out and 5 comes
  // first.
  for (int i = 0; i < kKeptStoreLogEntries + 5; ++i) {
    ASSERT_TRUE(AppendStoreLog(store, {.kind = "entry", .what = std::to_string(i)}, &error))
        << error;
  }
  std::vector<std::string> lines;
  ASSERT_TRUE(ReadStoreLog(store, &lines, &error)) << error;
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kKeptStoreLogEntries));
  EXPECT_NE(lines.front().find("\t5"), std::string::npos) << lines.front();
  EXPECT_NE(lines.back().find("\t1004"), std::string::npos) << lines.back();
}

TEST(StoreLogTest, ANamedPipeAtTheLogIsLeftAlone) {
  const TempFolder folder;
  const fs::path store = folder.path() / "draws.img";
  // A plain open of a pipe for writing waits for a reader, and none comes here, so the append has
  // to return with an error instead.
  ASSERT_EQ(::mkfifo(StoreLogPath(store).c_str(), 0600), 0);
  std::string error;
  EXPECT_FALSE(AppendStoreLog(store, kImport, &error));
  EXPECT_NE(error.find("is not a file"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_fifo(StoreLogPath(store)));
}

// A store update writes its change's line under the store's lock, and only when it writes.
TEST(StoreLogTest, AStoreUpdateLogsTheChangeItWrites) {
  const TempFolder folder;
  const fs::path store = folder.path() / "draws.img";
  const DrawStore draws = StoreOf(RandomDraws(30, 4));
  UpdateStoreFile(store, [&](const StoreOnDisk&) { return StoreChange::Write(draws, kImport); });
  // A refusal adds no line, which leaves the import as the only entry.
  UpdateStoreFile(store, [](const StoreOnDisk&) { return StoreChange::Refuse("no"); });
  std::vector<std::string> lines;
  std::string error;
  ASSERT_TRUE(ReadStoreLog(store, &lines, &error)) << error;
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\timport\t"), std::string::npos);
}

TEST(ContentDigestTest, IsTheSha256OfTheBytes) {
  EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

}  // namespace
}  // namespace data
