#include "platform/host/x11_error_guard.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <dlfcn.h>

namespace platform {
namespace {

// The run-time name of the X library, the one SDL loads for its X11 driver.
constexpr const char* kXLibraryName = "libX11.so.6";

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);

// Only the event loop's thread and SDL's set-up and shutdown reach the handler, one at a time.
ErrorHandler previous_handler = nullptr;

int HandleError(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return previous_handler != nullptr ? previous_handler(display, error) : 0;
}

SetErrorHandler FindSetErrorHandler(void* library) {
  // A pointer to a function is read from dlsym's object pointer, as POSIX allows.
  return reinterpret_cast<SetErrorHandler>(dlsym(library, "XSetErrorHandler"));
}

}  // namespace

X11ErrorGuard::X11ErrorGuard() {
  library_ = dlopen(kXLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (library_ == nullptr) return;
  const SetErrorHandler set = FindSetErrorHandler(library_);
  if (set == nullptr) {
    dlclose(library_);
    library_ = nullptr;
    return;
  }
  previous_handler = set(HandleError);
}

X11ErrorGuard::~X11ErrorGuard() {
  if (library_ == nullptr) return;
  FindSetErrorHandler(library_)(previous_handler);
  previous_handler = nullptr;
  dlclose(library_);
}

}  // namespace platform
