#include "fetch/url_fetch.h"

namespace fetch {

// The page fetches a results file with the browser's own fetch, in its script, and hands the
// bytes to the import as a chosen file's; nothing in the page's C++ reaches the network.
FetchResult FetchResultsFile(const FetchRequest& request) {
  FetchResult result;
  result.message =
      "cannot fetch " + request.address.Shown() + ": the page fetches with the browser";
  return result;
}

}  // namespace fetch
