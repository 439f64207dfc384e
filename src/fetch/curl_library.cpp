#include "fetch/curl_library.h"

#include <dlfcn.h>

#include <mutex>

namespace fetch {
namespace {

// The run-time name of libcurl 4 on every Linux distribution, as its package installs it.
constexpr const char* kCurlLibraryName = "libcurl.so.4";

}  // namespace

std::unique_ptr<CurlLibrary> CurlLibrary::Load(std::string* error) {
  std::unique_ptr<CurlLibrary> library(new CurlLibrary());
  library->handle_ = dlopen(kCurlLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (library->handle_ == nullptr) {
    const char* why = dlerror();
    *error = std::string("cannot load ") + kCurlLibraryName + " (" + (why != nullptr ? why : "") +
             "): install the package libcurl4 to fetch results from the web";
    return nullptr;
  }
  bool complete = true;
  // A pointer to a function is read from dlsym's object pointer, as POSIX allows.
#define KELDO_CURL_FIND(name)                                                          \
  library->name = reinterpret_cast<decltype(&::name)>(dlsym(library->handle_, #name)); \
  if (library->name == nullptr && complete) {                                          \
    complete = false;                                                                  \
    *error = std::string(kCurlLibraryName) + " has no " + #name;                       \
  }
  KELDO_CURL_FUNCTIONS(KELDO_CURL_FIND)
#undef KELDO_CURL_FIND
  if (!complete) return nullptr;
  return library;
}

const CurlLibrary* CurlLibrary::Get(std::string* error) {
  // libcurl's global set-up is not safe to run twice at once; loading once under a lock makes
  // the first easy handle do it on one thread only.
  static std::mutex loading;
  static std::unique_ptr<CurlLibrary> loaded;
  static std::string load_error;
  static bool tried = false;
  const std::lock_guard<std::mutex> lock(loading);
  if (!tried) {
    tried = true;
    loaded = Load(&load_error);
  }
  if (!loaded) *error = load_error;
  return loaded.get();
}

CurlLibrary::~CurlLibrary() {
  if (handle_ != nullptr) dlclose(handle_);
}

}  // namespace fetch
