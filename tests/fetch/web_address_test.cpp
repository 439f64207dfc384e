#include "fetch/web_address.h"

#include <gtest/gtest.h>

namespace fetch {
namespace {

TEST(WebAddressTest, ShowsSchemeHostAndPathButNeverTheQuery) {
  struct Case {
    const char* text;
    const char* shown;
    const char* host;
  };
  for (const Case& c : {
           Case{"https://Example.org/results/daily.csv?key=secret#top",
                "https://example.org/results/daily.csv", "example.org"},
           Case{"HTTP://example.org:8080", "http://example.org:8080/", "example.org"},
           Case{"https://[::1]:8443/r.csv", "https://[::1]:8443/r.csv", "[::1]"},
       }) {
    std::string error;
    const auto address = ReadWebAddress(c.text, &error);
    ASSERT_TRUE(address) << c.text << ": " << error;
    EXPECT_EQ(address->Shown(), c.shown);
    EXPECT_EQ(address->HostName(), c.host);
    EXPECT_EQ(address->text, c.text) << "what is fetched is the address as given";
  }
}

TEST(WebAddressTest, RefusesOtherSchemesAndPasswordsInPlainWords) {
  struct Case {
    const char* text;
    const char* says;
  };
  for (const Case& c : {
           Case{"file:///etc/passwd", "addresses starting with file:// are not fetched"},
           Case{"ftp://example.org/r.csv", "addresses starting with ftp:// are not fetched"},
           Case{"data://text/csv,1", "addresses starting with data:// are not fetched"},
           Case{"https://user:secret@example.org/r.csv", "user name or a password"},
           Case{"https://user@example.org/r.csv", "user name or a password"},
           Case{"https:///r.csv", "names no server"},
           Case{"results.csv", "is not a web address"},
       }) {
    std::string error;
    EXPECT_FALSE(ReadWebAddress(c.text, &error)) << c.text;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.text << ": " << error;
    EXPECT_EQ(error.find("secret"), std::string::npos) << "a password is never shown: " << error;
  }
}

TEST(WebAddressTest, OnlyATextWithASchemeLooksLikeAnAddress) {
  EXPECT_TRUE(LooksLikeAddress("https://example.org/r.csv"));
  EXPECT_TRUE(LooksLikeAddress("ftp://example.org"));
  EXPECT_FALSE(LooksLikeAddress("results.csv"));
  EXPECT_FALSE(LooksLikeAddress("./https://x"));
  EXPECT_FALSE(LooksLikeAddress("C:/results.csv"));
  EXPECT_FALSE(LooksLikeAddress("://x"));
}

}  // namespace
}  // namespace fetch
