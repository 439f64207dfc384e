#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "fetch/web_address.h"

namespace fetch {

// What a fetch may take: no results file of a daily game comes near these, so a server that
// sends more, or never finishes, is refused rather than waited for.
struct FetchLimits {
  std::size_t max_bytes = std::size_t{50} << 20;
  int seconds = 30;
  int redirects = 5;
};

// Told the bytes received so far and the whole size when the server said it (0 otherwise);
// returns false to cancel the fetch.
using FetchProgress = std::function<bool(std::int64_t received, std::int64_t total)>;

struct FetchRequest {
  WebAddress address;
  // The certificates to trust instead of the system's, for a server of the user's own (or a
  // test's); empty for the system's.
  std::filesystem::path ca_file;
  FetchLimits limits;
  FetchProgress progress;
};

struct FetchResult {
  bool ok = false;
  bool cancelled = false;
  std::string body;          // the file's bytes, when ok
  std::string content_type;  // as the server named it
  // Why the fetch failed, in plain words, naming the address as Shown() does.
  std::string message;
};

// Fetches a CSV file over http or https: certificates verified, redirects followed up to the
// limit and never from https to http, the body and the time bounded, an HTML page refused (by
// its content type, or a body that opens with '<') since it is never a results file.
FetchResult FetchResultsFile(const FetchRequest& request);

// The plain words for a server's answer that is not the file, such as "404 Not Found".
std::string StatusText(long status, const std::string& reason);

}  // namespace fetch
