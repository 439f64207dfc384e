// Results fetched from a server on this machine's loopback, as a player's game publishes them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/content_digest.h"
#include "support/program_outcome.h"
#include "support/results_server.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using test_support::Outcome;
using test_support::ReadFile;
using test_support::ResultsServer;

const fs::path kFiles = fs::path(KELDO_SOURCE_DIR) / "tests" / "exchange" / "files";

class ResultsFromWeb : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test_support::MakeLocalCertificate(certificate_, key_)) << "openssl is needed";
  }

  Outcome Run(const std::string& arguments) {
    const fs::path& dir = dir_.path();
    const std::string command = "cd '" + dir.string() + "' && env -u DISPLAY XDG_DATA_HOME='" +
                                (dir / "data").string() + "' " + KELDO_BINARY + " " + arguments +
                                " >out.txt 2>err.txt";
    const int status = std::system(command.c_str());
    return Outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(dir / "out.txt"),
                   ReadFile(dir / "err.txt")};
  }

  fs::path store() const { return dir_.path() / "data" / "keldo-analyzer" / "draws.img"; }

  test_support::TempDir dir_;
  fs::path certificate_ = dir_.path() / "server.pem";
  fs::path key_ = dir_.path() / "server.key";
};

TEST_F(ResultsFromWeb, AKeptAddressUpdatesAndTheLogNamesWhereTheDrawsCameFrom) {
  ResultsServer server(kFiles, certificate_, key_);
  ASSERT_TRUE(server.started());
  const std::string address = server.Address("/spreadsheet_export.csv");
  const std::string trust = " --ca-file " + certificate_.string();

  const Outcome dry = Run("import '" + address + "?key=secret' --dry-run" + trust);
  ASSERT_EQ(dry.exit_code, 0) << dry.err;
  EXPECT_NE(dry.out.find("Dry run: nothing was written."), std::string::npos) << dry.out;
  EXPECT_FALSE(fs::exists(store()));

  const Outcome first = Run("import '" + address + "?key=secret' --remember" + trust);
  ASSERT_EQ(first.exit_code, 0) << first.err;
  EXPECT_NE(first.out.find("Started your own history: 16 draws"), std::string::npos) << first.out;
  EXPECT_NE(first.out.find("\"update\" fetches it again"), std::string::npos) << first.out;
  EXPECT_EQ(first.out.find("secret"), std::string::npos) << "no query is shown: " << first.out;

  const Outcome again = Run("update" + trust);
  ASSERT_EQ(again.exit_code, 0) << again.err;
  EXPECT_NE(again.out.find("Nothing to write: the store already holds every draw of the file."),
            std::string::npos)
      << again.out;

  const Outcome log = Run("import --log");
  ASSERT_EQ(log.exit_code, 0) << log.err;
  const std::string digest = data::Sha256Hex(ReadFile(kFiles / "spreadsheet_export.csv"));
  ASSERT_FALSE(digest.empty());
  EXPECT_NE(log.out.find("  import  " + address + "  started the history with 16 draws  sha256 " +
                         digest + "\n"),
            std::string::npos)
      << log.out;
  EXPECT_EQ(log.out.find("secret"), std::string::npos) << log.out;
  EXPECT_EQ(log.out.find('\n'), log.out.size() - 1) << "an update that adds nothing is no change";
}

// Each failure is told in plain words, and the store is left as it was: here, never made.
TEST_F(ResultsFromWeb, AFailedFetchNamesItsCauseAndChangesNothing) {
  ResultsServer server(kFiles, certificate_, key_);
  ASSERT_TRUE(server.started());
  struct Case {
    std::string arguments;
    const char* says;
  };
  const std::string trust = " --ca-file " + certificate_.string();
  for (const Case& c : {
           Case{"import " + server.Address("/missing.csv") + trust,
                "the server answered 404 Not Found"},
           Case{"import " + server.Address("/page.html") + trust,
                "this is an HTML page, not a CSV file"},
           Case{"import " + server.Address("/spreadsheet_export.csv"),
                "the certificate of localhost is not trusted"},
           Case{"import " + server.Address("/loop.csv") + trust, "a loop of redirects"},
           Case{"import file:///etc/hostname", "addresses starting with file:// are not fetched"},
           Case{"import https://me:secret@localhost/r.csv", "user name or a password"},
           Case{"update", "no results address is kept for this store"},
           Case{"import " + (kFiles / "typed_by_hand.csv").string() + " --remember",
                "--remember keeps a web address"},
       }) {
    const Outcome run = Run(c.arguments);
    EXPECT_EQ(run.exit_code, 1) << c.arguments;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.arguments << ": " << run.err;
    EXPECT_NE(run.err.find("Nothing was imported: the store is as it was."), std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("secret"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(store())) << c.arguments;
  }
}

// Another game's results address is kept with its own store: its update fetches it into that
// store, and the built-in game's store has none of it.
TEST_F(ResultsFromWeb, AGamesKeptAddressUpdatesItsOwnStore) {
  const fs::path www = dir_.path() / "www";
  fs::create_directories(www);
  const std::string head = "date,n1,n2,n3,n4,n5,n6,bonus\n";
  std::ofstream(www / "lotto.csv")
      << head << "2026-12-05,1,2,3,4,5,9,10\n2026-12-02,1,2,3,4,5,9,6\n";
  ResultsServer server(www, certificate_, key_);
  ASSERT_TRUE(server.started());
  const std::string trust = " --ca-file " + certificate_.string();
  ASSERT_EQ(Run("game add lotto --pool 49 --drawn 6 --bonus 1 --days wed,sat").exit_code, 0);
  const Outcome first =
      Run("import '" + server.Address("/lotto.csv") + "' --remember --game lotto" + trust);
  ASSERT_EQ(first.exit_code, 0) << first.err;
  EXPECT_NE(first.out.find("Started your own history: 2 draws"), std::string::npos) << first.out;

  std::ofstream(www / "lotto.csv") << head << "2026-12-09,11,12,13,14,15,16,17\n"
                                   << "2026-12-05,1,2,3,4,5,9,10\n2026-12-02,1,2,3,4,5,9,6\n";
  const Outcome update = Run("update --game lotto" + trust);
  ASSERT_EQ(update.exit_code, 0) << update.err;
  EXPECT_NE(update.out.find("now holds 3 draws"), std::string::npos) << update.out;
  const Outcome own = Run("update" + trust);
  EXPECT_EQ(own.exit_code, 1);
  EXPECT_NE(own.err.find("no results address is kept for this store"), std::string::npos)
      << own.err;
  EXPECT_FALSE(fs::exists(store()));
}

}  // namespace
