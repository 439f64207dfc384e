#include "platform/host/x11_error_guard.h"

#include <gtest/gtest.h>

#include "support/x_display.h"

// After the test library, whose names Xlib's macros (None, Bool) would otherwise replace.
#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace platform {
namespace {

// The handler the guard finds, standing for the one that ends the program: it counts instead.
int errors = 0;
int last_request = 0;
int CountError(Display* /*display*/, XErrorEvent* error) {
  ++errors;
  last_request = error->request_code;
  return 0;
}

TEST(X11ErrorGuardTest, AnEventSentToAWindowAlreadyGoneIsNoErrorWhileOtherErrorsStillAre) {
  if (!test_support::OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
  test_support::XvfbServer server;
  ASSERT_TRUE(server.Start()) << "Xvfb did not start";
  XSetErrorHandler(CountError);
  {
    const X11ErrorGuard guard;
    Display* display = XOpenDisplay(server.display().c_str());
    ASSERT_NE(display, nullptr);
    const Window gone =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
    XDestroyWindow(display, gone);
    XEvent wake_up{};
    wake_up.xclient.type = ClientMessage;
    wake_up.xclient.window = gone;
    wake_up.xclient.format = 8;
    XSendEvent(display, gone, False, NoEventMask, &wake_up);
    XSync(display, False);
    EXPECT_EQ(errors, 0) << "the event for the window gone";
    XMapWindow(display, gone);
    XSync(display, False);
    EXPECT_EQ(errors, 1) << "any other request on the window gone";
    EXPECT_EQ(last_request, X_MapWindow);
    XCloseDisplay(display);
  }
  errors = 0;
  XSetErrorHandler(nullptr);
}

}  // namespace
}  // namespace platform
