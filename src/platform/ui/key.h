#pragma once

namespace platform {

// The keys the desktop and its windows act on, as the host reports them.
enum class Key {
  kEnter,
  kEscape,
  kAltF4,
  kTab,
  kShiftTab,
  kSpace,
  kLeft,
  kRight,
  kUp,
  kDown,
  kF1,
  kF10,
  kAlt,       // Alt pressed and released with no other key between
  kAltSpace,  // opens the system menu
  kBackspace,
  kDelete,
};

}  // namespace platform
