/*
 * Decides whether a text is a web address and takes it apart into scheme, host and path.
 * ReadWebAddress asks LooksLikeAddress first and relies on it for the "://" it then cuts at. Each
 * refusal writes its own reason to `error`, and an address is returned only once all checks have
 * passed.
 */
#include "fetch/web_address.h"

#include <algorithm>
#include <cctype>

namespace fetch {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

bool IsSchemeCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.';
}

}  // namespace

std::string WebAddress::HostName() const {
  // A bracketed IPv6 host has colons of its own, so it is cut after the bracket: "[::1]:8080"
  // gives "[::1]". Any other host ends at the first colon: "example.org:8080" gives "example.org".
  if (!host.empty() && host.front() == '[') return host.substr(0, host.find(']') + 1);
  return host.substr(0, host.find(':'));
}

bool LooksLikeAddress(std::string_view text) {
  const std::size_t colon = text.find("://");
  // Refusing a text that starts with "://" also ensures that front() below has a character to
  // read.
  if (colon == std::string_view::npos || colon == 0) return false;
  if (std::isalpha(static_cast<unsigned char>(text.front())) == 0) return false;
  return std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(colon),
                     IsSchemeCharacter);
}

std::optional<WebAddress> ReadWebAddress(std::string_view text, std::string* error) {
  if (!LooksLikeAddress(text)) {
    // Appended, not "\"" + std::string(text): g++ 12 warns falsely of that once inlined.
    error->assign(1, '"').append(text).append(
        "\" is not a web address: give one such as https://example.org/results.csv");
    return std::nullopt;
  }
  WebAddress address;
  address.text = std::string(text);
  const std::size_t scheme_end = text.find("://");
  address.scheme = Lower(text.substr(0, scheme_end));
  if (address.scheme != "https" && address.scheme != "http") {
    *error = "addresses starting with " + address.scheme +
             ":// are not fetched: give an https:// (or http://) address of a CSV file";
    return std::nullopt;
  }
  const std::string_view rest = text.substr(scheme_end + 3);
  const std::size_t authority_end = rest.find_first_of("/?#");
  const std::string_view authority = rest.substr(0, authority_end);
  if (authority.find('@') != std::string_view::npos) {
    *error =
        "the address holds a user name or a password (before an @): give it without them; "
        "the program never sends, keeps or shows a password";
    return std::nullopt;
  }
  if (authority.empty()) {
    *error = "the address " + address.scheme + ":// names no server";
    return std::nullopt;
  }
  // Stored in small letters with its port: "Example.org:8080" becomes "example.org:8080". `text`
  // keeps the spelling given, and that is what is fetched.
  address.host = Lower(authority);
  if (authority_end != std::string_view::npos) {
    const std::string_view tail = rest.substr(authority_end);
    // "/a.csv?key=1" leaves "/a.csv". A tail that starts with '?' or '#' leaves nothing, and the
    // path then becomes "/".
    address.path = std::string(tail.substr(0, tail.find_first_of("?#")));
  }
  if (address.path.empty()) address.path.assign(1, '/');
  return address;
}

}  // namespace fetch
