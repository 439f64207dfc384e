/*
 * Fetches one file with a libcurl easy handle and turns each outcome into a FetchResult, with the
 * body or with words for the user. FetchResultsFile loads the library, sets the options and
 * performs the transfer, which blocks until it ends. Meanwhile libcurl calls TakeBody, TakeHeader
 * and TellProgress, which share one Transfer through their user pointer. Afterwards the checks run
 * in order: libcurl's own code, then the HTTP status, then whether the body is HTML. Only a
 * transfer that passes all three is ok.
 */
#include "fetch/url_fetch.h"

#include <array>
#include <cctype>
#include <memory>
#include <string_view>

#include "fetch/curl_library.h"

namespace fetch {
namespace {

// What the callbacks gather during one transfer. It points to the caller's request without owning
// it, and libcurl holds its address, so both must stay in place until curl_easy_perform returns.
struct Transfer {
  const FetchRequest* request = nullptr;
  std::string body;
  bool too_large = false;
  std::string reason;  // the reason phrase of the last status line
};

// libcurl calls this for each piece of the body. Returning fewer bytes than were offered makes it
// stop with CURLE_WRITE_ERROR, and too_large tells FailureWords that the limit was the cause. The
// check comes before the append, so the body never grows past max_bytes; a body of exactly
// max_bytes is still taken.
std::size_t TakeBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  if (transfer->body.size() + bytes > transfer->request->limits.max_bytes) {
    transfer->too_large = true;
    return 0;  // ends the transfer with a write error
  }
  transfer->body.append(data, bytes);
  return bytes;
}

// Keeps the reason phrase of each status line, so that the last answer's is told; a redirect's
// own line is replaced by the next.
std::size_t TakeHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::string_view line(data, size * count);
  if (line.substr(0, 5) == "HTTP/") {
    const std::size_t code = line.find(' ');
    // In "HTTP/1.1 404 Not Found" the first space precedes the code and the second the phrase.
    // Without a second space the phrase stays empty, and StatusText fills it in from its table.
    const std::size_t reason = code == std::string_view::npos ? code : line.find(' ', code + 1);
    transfer->reason.clear();
    if (reason != std::string_view::npos) {
      std::string_view text = line.substr(reason + 1);
      while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
      transfer->reason = std::string(text);
    }
  }
  return size * count;
}

// Any value but 0 makes libcurl stop with CURLE_ABORTED_BY_CALLBACK, which FetchResultsFile
// reports as cancelled. An empty progress function must be tested first, since calling it would
// throw.
int TellProgress(void* user, curl_off_t total, curl_off_t received, curl_off_t /*up_total*/,
                 curl_off_t /*up_now*/) {
  const auto* transfer = static_cast<const Transfer*>(user);
  if (!transfer->request->progress) return 0;
  return transfer->request->progress(received, total) ? 0 : 1;
}

// A page written for a browser, where the file was meant: a server's error or sign-in page
// sent with status 200, or an address of the page that links the file.
bool IsHtml(const std::string& content_type, std::string_view body) {
  std::string type;
  for (const char c : content_type)
    type += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Only the start is compared, in small letters, so "Text/HTML; charset=utf-8" matches too.
  if (type.rfind("text/html", 0) == 0 || type.rfind("application/xhtml", 0) == 0) return true;
  // A UTF-8 byte order mark and leading blanks are passed over before the first character is
  // judged. An empty or blank body is not taken for HTML.
  if (body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);
  const std::size_t first = body.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && body[first] == '<';
}

// Whole megabytes are shortened, all else is given exactly: 52428800 becomes "50 MB", 1500000
// stays "1500000 bytes".
std::string SizeText(std::size_t bytes) {
  if (bytes >= (std::size_t{1} << 20) && bytes % (std::size_t{1} << 20) == 0) {
    return std::to_string(bytes >> 20) + " MB";
  }
  return std::to_string(bytes) + " bytes";
}

// Words for a transfer that libcurl itself gave up. An answer such as 404 does not come here,
// since libcurl counts it as a completed transfer. Codes without a case of their own get libcurl's
// text.
std::string FailureWords(CURLcode code, const Transfer& transfer, const CurlLibrary& curl) {
  const FetchRequest& request = *transfer.request;
  const std::string host = request.address.HostName();
  const FetchLimits& limits = request.limits;
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
      return "the server " + host +
             " is not known: check the address, and that this computer is "
             "online";
    case CURLE_COULDNT_CONNECT:
      return "the server " + host + " does not answer: nothing takes connections there";
    case CURLE_OPERATION_TIMEDOUT:
      // The body tells the two kinds of timeout apart: nothing received means no answer, something
      // received means a file cut short.
      if (transfer.body.empty()) return "no answer within " + std::to_string(limits.seconds) + " s";
      return "the file did not come whole within " + std::to_string(limits.seconds) + " s";
    case CURLE_PEER_FAILED_VERIFICATION:
      return "the certificate of " + host + " is not trusted";
    case CURLE_SSL_CACERT_BADFILE:
      return "the certificates in " + request.ca_file.string() + " cannot be read";
    case CURLE_SSL_CONNECT_ERROR:
      return "no secure connection could be made with " + host;
    case CURLE_TOO_MANY_REDIRECTS:
      return "the server sent the request on more than " + std::to_string(limits.redirects) +
             " times (a loop of redirects)";
    case CURLE_UNSUPPORTED_PROTOCOL:
      return "the server sent the request on to an address that is not " + request.address.scheme +
             "://, which is not followed";
    case CURLE_FILESIZE_EXCEEDED:
      return "the file is larger than " + SizeText(limits.max_bytes) +
             ", more than any history of draws";
    case CURLE_WRITE_ERROR:
      // A write error has the size limit as its cause only when TakeBody set the flag; otherwise
      // libcurl's own text is given.
      if (transfer.too_large) {
        return "the file is larger than " + SizeText(limits.max_bytes) +
               ", more than any history of draws";
      }
      break;
    case CURLE_ABORTED_BY_CALLBACK:
      return "the fetch was cancelled";
    case CURLE_GOT_NOTHING:
      return "the server closed the connection without an answer";
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
      return "the server stopped before the file was whole";
    default:
      break;
  }
  return curl.curl_easy_strerror(code);
}

// Cleans up the handle on every way out of FetchResultsFile, the early returns included. A handle
// that could not be made is null and is left alone. It must not be copied, as each copy would
// clean up the same handle.
struct EasyHandle {
  const CurlLibrary* curl;
  CURL* handle;
  ~EasyHandle() {
    if (handle != nullptr) curl->curl_easy_cleanup(handle);
  }
};

// The casts matter: curl_easy_setopt takes variable arguments, so a number must have exactly the
// type libcurl reads, long or curl_off_t. libcurl copies the strings but keeps only the address of
// `transfer`.
void SetOptions(const CurlLibrary& curl, CURL* handle, Transfer& transfer) {
  const FetchRequest& request = *transfer.request;
  curl.curl_easy_setopt(handle, CURLOPT_URL, request.address.text.c_str());
  curl.curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  // Once an address is https, every address it leads to must be too.
  curl.curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR,
                        request.address.scheme == "https" ? "https" : "http,https");
  curl.curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl.curl_easy_setopt(handle, CURLOPT_MAXREDIRS, static_cast<long>(request.limits.redirects));
  // Bounds the whole transfer, connecting and redirects included, not each step.
  curl.curl_easy_setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(request.limits.seconds));
  // Lets libcurl refuse a file whose announced size is too large before its body comes. TakeBody
  // still counts the bytes, for servers that announce no size.
  curl.curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE,
                        static_cast<curl_off_t>(request.limits.max_bytes));
  curl.curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  // 2 asks that the certificate name the host being reached; VERIFYPEER alone checks only who
  // signed it.
  curl.curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!request.ca_file.empty()) {
    curl.curl_easy_setopt(handle, CURLOPT_CAINFO, request.ca_file.c_str());
  }
  // Keeps libcurl from using signals for its timeouts, which would disturb a program with several
  // threads.
  curl.curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl.curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
  curl.curl_easy_setopt(handle, CURLOPT_USERAGENT, "keldo-analyzer");
  curl.curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &TakeBody);
  curl.curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
  curl.curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &TakeHeader);
  curl.curl_easy_setopt(handle, CURLOPT_HEADERDATA, &transfer);
  curl.curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &TellProgress);
  curl.curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
  // Progress is off by default, and TellProgress would not be called without this.
  curl.curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
}

FetchResult Failed(const WebAddress& address, const std::string& why) {
  FetchResult result;
  result.message = "cannot fetch " + address.Shown() + ": " + why;
  return result;
}

}  // namespace

// The server's own phrase wins, and the table serves only when there is none. 404 with "" gives
// "404 Not Found"; a code absent from the table gives the number alone.
std::string StatusText(long status, const std::string& reason) {
  static constexpr std::array<std::pair<long, const char*>, 12> kReasons = {{
      {400, "Bad Request"},
      {401, "Unauthorized"},
      {403, "Forbidden"},
      {404, "Not Found"},
      {408, "Request Timeout"},
      {410, "Gone"},
      {429, "Too Many Requests"},
      {500, "Internal Server Error"},
      {501, "Not Implemented"},
      {502, "Bad Gateway"},
      {503, "Service Unavailable"},
      {504, "Gateway Timeout"},
  }};
  std::string words = reason;
  // HTTP/2 and later send no reason phrase.
  for (const auto& [code, text] : kReasons) {
    if (words.empty() && code == status) words = text;
  }
  return std::to_string(status) + (words.empty() ? "" : " " + words);
}

FetchResult FetchResultsFile(const FetchRequest& request) {
  std::string error;
  const CurlLibrary* curl = CurlLibrary::Get(&error);
  if (curl == nullptr) return Failed(request.address, error);
  const EasyHandle easy{curl, curl->curl_easy_init()};
  if (easy.handle == nullptr) return Failed(request.address, "libcurl could not start a fetch");
  Transfer transfer;
  transfer.request = &request;
  SetOptions(*curl, easy.handle, transfer);
  const CURLcode code = curl->curl_easy_perform(easy.handle);
  if (code != CURLE_OK) {
    FetchResult failed = Failed(request.address, FailureWords(code, transfer, *curl));
    failed.cancelled = code == CURLE_ABORTED_BY_CALLBACK;
    return failed;
  }
  long status = 0;
  // Without CURLOPT_FAILONERROR, libcurl reports success for an answer of any status, so the
  // status needs its own check. After redirects it is the last answer's.
  curl->curl_easy_getinfo(easy.handle, CURLINFO_RESPONSE_CODE, &status);
  const char* type = nullptr;
  curl->curl_easy_getinfo(easy.handle, CURLINFO_CONTENT_TYPE, &type);
  if (status < 200 || status >= 300) {
    return Failed(request.address, "the server answered " + StatusText(status, transfer.reason));
  }
  FetchResult result;
  // The type is null when the server sent none. Its text belongs to the easy handle, so it is
  // copied while the handle lives.
  result.content_type = type != nullptr ? type : "";
  if (IsHtml(result.content_type, transfer.body)) {
    return Failed(request.address, "this is an HTML page, not a CSV file");
  }
  result.ok = true;
  result.body = std::move(transfer.body);
  return result;
}

}  // namespace fetch
