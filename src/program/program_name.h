#pragma once

namespace program {

// The program's name as the user types it, and as every message of the command line starts.
inline constexpr char kProgramName[] = "keldo-analyzer";

}  // namespace program
