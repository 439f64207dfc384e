#pragma once

namespace app {

class ScreenWindow;

// The one command table that every window answers: the screen openers and exits, the tested
// number and period, help and About, and the delivery of internal commands. Returns false for
// an id it does not know, which passes the command on to the parent.
bool RunSharedCommand(ScreenWindow& window, int id);

}  // namespace app
