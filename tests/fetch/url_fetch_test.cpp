#include "fetch/url_fetch.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/results_server.h"
#include "support/temp_dir.h"

namespace fetch {
namespace {

using test_support::ResultsServer;
using test_support::TempDir;

constexpr const char* kGoodCsv =
    "Date,Numbers\n2026-10-01,1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20\n";

class UrlFetchTest : public testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(dir_.path() / "good.csv") << kGoodCsv;
    ASSERT_TRUE(test_support::MakeLocalCertificate(certificate_, key_)) << "openssl is needed";
  }

  FetchResult Fetch(const std::string& address, const FetchLimits& limits = {},
                    const std::filesystem::path& ca_file = {}) {
    std::string error;
    const auto web = ReadWebAddress(address, &error);
    EXPECT_TRUE(web) << error;
    FetchRequest request;
    request.address = *web;
    request.ca_file = ca_file;
    request.limits = limits;
    return FetchResultsFile(request);
  }

  TempDir dir_;
  std::filesystem::path certificate_ = dir_.path() / "server.pem";
  std::filesystem::path key_ = dir_.path() / "server.key";
};

TEST_F(UrlFetchTest, TakesAFileOverHttpAndOverHttpsWithTheTrustedCertificate) {
  ResultsServer plain(dir_.path());
  ResultsServer secure(dir_.path(), certificate_, key_);
  ASSERT_TRUE(plain.started() && secure.started());
  for (const FetchResult& result :
       {Fetch(plain.Address("/good.csv")), Fetch(secure.Address("/good.csv"), {}, certificate_),
        Fetch(secure.Address("/moved/good.csv"), {}, certificate_)}) {
    EXPECT_TRUE(result.ok) << result.message;
    EXPECT_EQ(result.body, kGoodCsv);
    EXPECT_EQ(result.content_type, "text/csv");
  }
}

// Each way a server fails is told in plain words, with the address shown without its query.
TEST_F(UrlFetchTest, NamesEachFailureInPlainWords) {
  ResultsServer plain(dir_.path());
  ResultsServer secure(dir_.path(), certificate_, key_);
  ASSERT_TRUE(plain.started() && secure.started());
  FetchLimits short_limits;
  short_limits.seconds = 1;
  short_limits.max_bytes = 1 << 20;
  struct Case {
    std::string address;
    std::filesystem::path ca_file;
    const char* says;
  };
  for (const Case& c : {
           Case{plain.Address("/missing.csv?token=abc"), {}, "the server answered 404 Not Found"},
           Case{plain.Address("/slow.csv"), {}, "no answer within 1 s"},
           Case{plain.Address("/endless.csv"), {}, "the file is larger than 1 MB"},
           Case{plain.Address("/loop.csv"), {}, "more than 5 times (a loop of redirects)"},
           Case{plain.Address("/page.html"), {}, "this is an HTML page, not a CSV file"},
           Case{plain.Address("/error-page.csv"), {}, "this is an HTML page, not a CSV file"},
           Case{secure.Address("/good.csv"), {}, "the certificate of localhost is not trusted"},
           Case{secure.Address("/to-http.csv"), certificate_, "that is not https://"},
       }) {
    const FetchResult result = Fetch(c.address, short_limits, c.ca_file);
    EXPECT_FALSE(result.ok) << c.address;
    EXPECT_TRUE(result.body.empty());
    EXPECT_NE(result.message.find(c.says), std::string::npos)
        << c.address << ": " << result.message;
    EXPECT_EQ(result.message.find("token"), std::string::npos) << result.message;
  }
}

TEST_F(UrlFetchTest, ACancelledFetchSaysSo) {
  ResultsServer plain(dir_.path());
  ASSERT_TRUE(plain.started());
  std::string error;
  FetchRequest request;
  request.address = *ReadWebAddress(plain.Address("/endless.csv"), &error);
  request.progress = [](std::int64_t received, std::int64_t) { return received < 100000; };
  const FetchResult result = FetchResultsFile(request);
  EXPECT_TRUE(result.cancelled);
  EXPECT_NE(result.message.find("the fetch was cancelled"), std::string::npos) << result.message;
}

TEST(StatusTextTest, GivesTheReasonEvenWhereTheServerSendsNone) {
  EXPECT_EQ(StatusText(404, ""), "404 Not Found");
  EXPECT_EQ(StatusText(404, "Nicht gefunden"), "404 Nicht gefunden");
  EXPECT_EQ(StatusText(599, ""), "599");
}

}  // namespace
}  // namespace fetch
