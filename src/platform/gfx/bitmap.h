#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "platform/gfx/color.h"
#include "platform/gfx/pixel_pool.h"
#include "platform/gfx/point.h"
#include "platform/gfx/rect.h"

namespace platform {

// Leaves a new element unwritten instead of zeroing it: a bitmap writes every pixel of a new
// picture once itself, and zeroing them one by one first was most of making a window. Colors are
// plain bytes, which need no constructor to live in allocated storage. Its memory comes from the
// pixel pool, so that a new picture reuses the memory of one let go.
template <typename T>
struct UnwrittenAllocator : std::allocator<T> {
  template <typename U>
  struct rebind {  // NOLINT(readability-identifier-naming): the name the standard gives it
    using other = UnwrittenAllocator<U>;
  };
  UnwrittenAllocator() = default;
  template <typename U>
  explicit UnwrittenAllocator(const UnwrittenAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(PixelPool::Take(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { PixelPool::Give(p, n * sizeof(T)); }
  template <typename U>
  void construct(U*) noexcept {}
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

// An RGB framebuffer. Pixels outside the bitmap are ignored on writes.
//
// A bitmap keeps the smallest rectangle that holds every pixel written since it was last asked
// (TakeChanged), so that whoever shows it copies only what changed; a new bitmap has changed
// everywhere.
//
// It also knows while it is still all one colour, as it was made: filling it with that colour
// again (a first paint's erase) then writes nothing. A new bitmap writes that colour only when
// a pixel is first read or a part of it written: a first paint that covers it all (a kept
// background copied in) then writes each pixel once instead of twice.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Color fill = Color{0, 0, 0});

  int width() const { return width_; }
  int height() const { return height_; }
  Rect bounds() const { return Rect{0, 0, width_, height_}; }

  Color At(int x, int y) const { return unfilled_ ? uniform_color_ : pixels_[Index(x, y)]; }
  void Set(int x, int y, Color c) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) {
      FillIfUnfilled();
      pixels_[Index(x, y)] = c;
      MarkChanged(x, y, x + 1, y + 1);
      uniform_ = false;
    }
  }
  // For a caller that writes many single pixels it has clipped itself: sets a pixel known to
  // lie inside the bitmap, and then reports the rectangle the pixels span, once.
  void SetInside(int x, int y, Color c) {
    FillIfUnfilled();
    pixels_[Index(x, y)] = c;
  }
  // Row `y`, known to lie inside the bitmap, for such a caller.
  Color* RowInside(int y) {
    FillIfUnfilled();
    return Row(y);
  }
  void MarkWritten(const Rect& r) {
    if (r.IsEmpty()) return;
    MarkChanged(r);
    uniform_ = false;
  }
  // Sets the pixels of row `y` from column `x` on whose bits are set in `bits`, the most
  // significant bit first (a row of a glyph), limited to the bitmap and `clip`.
  void SetBits(int x, int y, std::uint16_t bits, Color c, const Rect& clip);
  // Fills the part of `r` that lies inside both the bitmap and `clip`.
  void FillRect(const Rect& r, Color c, const Rect& clip);
  void FillRect(const Rect& r, Color c) { FillRect(r, c, bounds()); }
  // Copies all of `src` with its top-left corner at `at`, limited to `clip`.
  void Blit(const Bitmap& src, Point at, const Rect& clip);
  void Blit(const Bitmap& src, Point at) { Blit(src, at, bounds()); }

  std::span<const Color> pixels() const {
    FillIfUnfilled();
    return pixels_;
  }

  // Where pixels were written since the last call (or since the bitmap was made); empty when
  // nothing was. Starts over.
  Rect TakeChanged();
  Rect changed() const;

  // Equal pictures: the same size and pixels, whatever changed on the way.
  friend bool operator==(const Bitmap& a, const Bitmap& b) {
    // std::equal, not std::ranges::equal, which the page's standard library lacks.
    const std::span<const Color> pa = a.pixels();
    const std::span<const Color> pb = b.pixels();
    return a.width_ == b.width_ && a.height_ == b.height_ &&
           std::equal(pa.begin(), pa.end(), pb.begin(), pb.end());
  }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }
  Color* Row(int y) { return pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_; }
  const Color* Row(int y) const { return pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_; }
  void MarkChanged(int left, int top, int right, int bottom) {
    changed_left_ = std::min(changed_left_, left);
    changed_top_ = std::min(changed_top_, top);
    changed_right_ = std::max(changed_right_, right);
    changed_bottom_ = std::max(changed_bottom_, bottom);
  }
  void MarkChanged(const Rect& r) {
    if (!r.IsEmpty()) MarkChanged(r.left, r.top, r.right, r.bottom);
  }
  // Writes the colour the bitmap was made with, before a pixel is read or a part written.
  void FillIfUnfilled() const {
    if (unfilled_) FillAll();
  }
  void FillAll() const;

  int width_ = 0;
  int height_ = 0;
  // Mutable so that reading a bitmap still unfilled may fill it first; what it shows is the
  // same before and after.
  mutable std::vector<Color, UnwrittenAllocator<Color>> pixels_;
  mutable bool unfilled_ = false;
  // Kept as four bounds rather than a Rect, so that marking a pixel is four minimum/maximum
  // steps; "nothing changed" is left above right.
  int changed_left_ = INT_MAX;
  int changed_top_ = INT_MAX;
  int changed_right_ = INT_MIN;
  int changed_bottom_ = INT_MIN;
  bool uniform_ = true;
  Color uniform_color_{0, 0, 0};
};

}  // namespace platform
