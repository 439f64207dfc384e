#pragma once

#include <cstddef>

namespace platform {

// Keeps the memory of large pictures that were let go and hands it to the next picture of the
// same size. Screens open and close all the time, each with pictures of the client area's size:
// memory handed back to the system comes back untouched, and its first write takes a page fault
// every few kilobytes, which cost an opening more than all its drawing.
class PixelPool {
 public:
  // Smaller blocks come and go through the ordinary allocator, which keeps them anyway.
  static constexpr std::size_t kSmallestKept = std::size_t{64} * 1024;

  // A block of `bytes`, kept or new; its contents are whatever was last written.
  static void* Take(std::size_t bytes);
  // Keeps `block` of `bytes` for a later Take, or frees it when enough are kept.
  static void Give(void* block, std::size_t bytes);
};

}  // namespace platform
