#pragma once

// The checks that wrap curl_easy_setopt in a macro would hide the function named below.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <memory>
#include <string>

namespace fetch {

// Every libcurl function a fetch calls.
#define KELDO_CURL_FUNCTIONS(X) \
  X(curl_easy_init)             \
  X(curl_easy_setopt)           \
  X(curl_easy_perform)          \
  X(curl_easy_getinfo)          \
  X(curl_easy_strerror)         \
  X(curl_easy_cleanup)

// libcurl, loaded only when an address is fetched, as SDL is only when a window opens: every
// other start of the program maps neither it nor the TLS libraries it needs. The package depends
// on it explicitly, since nothing links it.
class CurlLibrary {
 public:
  // Loads the library once a process and finds every function; null, with the reason in
  // `error`, when it cannot.
  static const CurlLibrary* Get(std::string* error);
  ~CurlLibrary();
  CurlLibrary(const CurlLibrary&) = delete;
  CurlLibrary& operator=(const CurlLibrary&) = delete;

// A member is named after its function, which no parentheses can wrap.
// NOLINTNEXTLINE(bugprone-macro-parentheses)
#define KELDO_CURL_POINTER(name) decltype(&::name) name = nullptr;
  KELDO_CURL_FUNCTIONS(KELDO_CURL_POINTER)
#undef KELDO_CURL_POINTER

 private:
  CurlLibrary() = default;
  static std::unique_ptr<CurlLibrary> Load(std::string* error);
  void* handle_ = nullptr;
};

}  // namespace fetch
