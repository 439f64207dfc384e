#include "platform/gfx/pixel_pool.h"

#include <array>
#include <mutex>
#include <new>

namespace platform {
namespace {

// Enough for every picture a screen, its kept background, a dialog and the desktop hold at
// once, and a bound on what the pool keeps that nobody uses.
constexpr std::size_t kKeptBlocks = 8;
constexpr std::size_t kKeptBytes = std::size_t{16} * 1024 * 1024;

struct KeptBlock {
  void* block = nullptr;
  std::size_t bytes = 0;
  unsigned long long given = 0;
};

struct Pool {
  std::mutex mutex;
  std::array<KeptBlock, kKeptBlocks> kept{};
  std::size_t kept_bytes = 0;
  unsigned long long gifts = 0;
};

Pool& ThePool() {
  // Never destroyed: pictures held by other static objects may be let go after it would be.
  static Pool* const pool = new Pool;
  return *pool;
}

}  // namespace

void* PixelPool::Take(std::size_t bytes) {
  if (bytes >= kSmallestKept) {
    Pool& pool = ThePool();
    const std::lock_guard lock(pool.mutex);
    // The block given last is the one most likely still in the processor's caches.
    KeptBlock* newest = nullptr;
    for (KeptBlock& kept : pool.kept) {
      if (kept.block != nullptr && kept.bytes == bytes &&
          (newest == nullptr || kept.given > newest->given)) {
        newest = &kept;
      }
    }
    if (newest != nullptr) {
      pool.kept_bytes -= bytes;
      void* const block = newest->block;
      *newest = KeptBlock{};
      return block;
    }
  }
  return ::operator new(bytes);
}

void PixelPool::Give(void* block, std::size_t bytes) {
  if (block == nullptr) return;
  if (bytes >= kSmallestKept) {
    Pool& pool = ThePool();
    const std::lock_guard lock(pool.mutex);
    if (pool.kept_bytes + bytes <= kKeptBytes) {
      for (KeptBlock& kept : pool.kept) {
        if (kept.block == nullptr) {
          kept = KeptBlock{block, bytes, ++pool.gifts};
          pool.kept_bytes += bytes;
          return;
        }
      }
    }
  }
  ::operator delete(block);
}

}  // namespace platform
