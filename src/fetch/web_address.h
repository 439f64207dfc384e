#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fetch {

// An address of a results file on the web, as the user gave it, taken apart far enough to refuse
// what must not be fetched and to show it without what must not be shown.
struct WebAddress {
  std::string text;    // the whole address, as given
  std::string scheme;  // "http" or "https", in small letters
  std::string host;    // as given, with a port when one is named
  std::string path;    // from the first '/' up to a query or fragment; "/" when none is given

  // The address as messages and the change log show it: scheme, host and path, never a query,
  // which may hold a key or a token of the user's.
  std::string Shown() const { return scheme + "://" + host + path; }
  // The host alone, without a port, for messages that name the server.
  std::string HostName() const;
};

// True when `text` is written as an address rather than a file's name: it starts with a scheme
// and "://". Only such a text is taken for an address, so a file named "results.csv" never is.
bool LooksLikeAddress(std::string_view text);

// Reads an address to fetch: only http and https are taken; an address with a user name or a
// password in it is refused, so that no password is ever sent, kept or shown. Null with the
// reason in `error` otherwise.
std::optional<WebAddress> ReadWebAddress(std::string_view text, std::string* error);

}  // namespace fetch
