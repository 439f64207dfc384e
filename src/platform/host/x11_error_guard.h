#pragma once

namespace platform {

// Keeps the program alive through an X error that only says an event's window is gone. SDL
// wakes its waiting loop with an event sent, on a second connection, to the program's own
// window; when the window is destroyed before the server reads that request, the server answers
// BadWindow, and SDL reads the answer on closing that connection, after it has put back the
// error handler it found, which by default ends the process. Installed before SDL starts, this
// guard is the handler SDL finds and puts back: it drops BadWindow for an event sent and hands
// every other error to the handler before it. An event sent to a window no longer there has
// nobody to reach, so nothing is lost.
class X11ErrorGuard {
 public:
  // Loads the X library, when there is one, and puts the guard in front of its error handler.
  X11ErrorGuard();
  // Puts back the handler it found and lets the library go.
  ~X11ErrorGuard();
  X11ErrorGuard(const X11ErrorGuard&) = delete;
  X11ErrorGuard& operator=(const X11ErrorGuard&) = delete;

 private:
  void* library_ = nullptr;
};

}  // namespace platform
