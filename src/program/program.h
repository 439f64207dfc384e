#pragma once

namespace program {

// The whole program: parses the command line, then runs the desktop program in a real window or
// a script with no display. Returns the process exit code.
int Main(int argc, char** argv);

}  // namespace program
