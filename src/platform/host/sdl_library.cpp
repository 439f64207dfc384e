#include "platform/host/sdl_library.h"

#include <dlfcn.h>

namespace platform {
namespace {

// The run-time name of SDL 2 on every Linux distribution, as its package installs it.
constexpr const char* kSdlLibraryName = "libSDL2-2.0.so.0";

}  // namespace

std::unique_ptr<SdlLibrary> SdlLibrary::Load(std::string* error) {
  std::unique_ptr<SdlLibrary> library(new SdlLibrary());
  library->handle_ = dlopen(kSdlLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (library->handle_ == nullptr) {
    const char* why = dlerror();
    *error = std::string("cannot load ") + kSdlLibraryName + ": " + (why != nullptr ? why : "");
    return nullptr;
  }
  bool complete = true;
  // A pointer to a function is read from dlsym's object pointer, as POSIX allows.
#define KELDO_SDL_FIND(name)                                                           \
  library->name = reinterpret_cast<decltype(&::name)>(dlsym(library->handle_, #name)); \
  if (library->name == nullptr && complete) {                                          \
    complete = false;                                                                  \
    *error = std::string(kSdlLibraryName) + " has no " + #name;                        \
  }
  KELDO_SDL_FUNCTIONS(KELDO_SDL_FIND)
#undef KELDO_SDL_FIND
  if (!complete) return nullptr;
  return library;
}

SdlLibrary::~SdlLibrary() {
  if (handle_ != nullptr) dlclose(handle_);
}

}  // namespace platform
