#include "platform/gfx/bitmap.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

namespace platform {
namespace {

constexpr int kByHand = 8;

// Fills `count` pixels from `row` with `c`: a few pixels one by one, then the filled part
// copied onto the rest, doubling each time, so that a long run costs about a memset.
void FillRow(Color* row, int count, Color c) {
  if (c.r == c.g && c.g == c.b) {
    // Grays, black and white are one byte repeated.
    std::memset(static_cast<void*>(row), c.r, static_cast<std::size_t>(count) * sizeof(Color));
    return;
  }
  const int first = std::min(count, kByHand);
  std::fill(row, row + first, c);
  for (int done = first; done < count;) {
    const int step = std::min(done, count - done);
    std::memcpy(row + done, row, static_cast<std::size_t>(step) * sizeof(Color));
    done += step;
  }
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
  unfilled_ = !pixels_.empty();
  uniform_ = true;
  uniform_color_ = fill;
  MarkChanged(bounds());
}

void Bitmap::FillAll() const {
  // The rows follow each other with no gap, so the whole picture fills as one run.
  FillRow(pixels_.data(), static_cast<int>(pixels_.size()), uniform_color_);
  unfilled_ = false;
}

void Bitmap::FillRect(const Rect& r, Color c, const Rect& clip) {
  const Rect area = r.Intersect(clip).Intersect(bounds());
  if (area.IsEmpty() || (uniform_ && uniform_color_ == c)) return;
  MarkChanged(area);
  uniform_ = area == bounds();
  if (uniform_ && unfilled_) {
    // Still unwritten, so it only changes the colour it will be filled with.
    uniform_color_ = c;
    return;
  }
  FillIfUnfilled();
  uniform_color_ = c;
  if (area.Width() <= kByHand) {
    // A narrow strip, such as a wide pen's edge, is quicker pixel by pixel than row copies.
    // The row pointer and stride are kept in locals: a pixel's bytes may alias the bitmap's
    // own members, which would otherwise be read again after every pixel.
    Color* row = Row(area.top) + area.left;
    const std::ptrdiff_t stride = width_;
    const int width = area.Width();
    const int height = area.Height();
    // The widths of thin pens, the most common by far, get loops of their own: a fill call per
    // row of one to three pixels costs more than the pixels.
    // A row of two or three pixels is written from a copy of it, in as few stores as its bytes
    // allow rather than three a pixel.
    const Color pattern[3] = {c, c, c};
    switch (width) {
      case 1:
        for (int y = 0; y < height; ++y, row += stride) row[0] = c;
        return;
      case 2:
        for (int y = 0; y < height; ++y, row += stride) std::memcpy(row, pattern, 2 * sizeof c);
        return;
      case 3:
        for (int y = 0; y < height; ++y, row += stride) std::memcpy(row, pattern, 3 * sizeof c);
        return;
      default:
        for (int y = 0; y < height; ++y, row += stride) std::fill(row, row + width, c);
        return;
    }
  }
  Color* first = Row(area.top) + area.left;
  FillRow(first, area.Width(), c);
  const std::size_t bytes = static_cast<std::size_t>(area.Width()) * sizeof(Color);
  for (int y = area.top + 1; y < area.bottom; ++y) std::memcpy(Row(y) + area.left, first, bytes);
}

void Bitmap::SetBits(int x, int y, std::uint16_t bits, Color c, const Rect& clip) {
  const Rect area = clip.Intersect(bounds());
  if (y < area.top || y >= area.bottom) return;
  // Leave out the columns outside the area, then write what is left in one go.
  constexpr int kBits = 16;
  if (x < area.left)
    bits = area.left - x >= kBits ? 0
                                  : static_cast<std::uint16_t>(bits & (0xffffu >> (area.left - x)));
  if (x + kBits > area.right) {
    const int keep = area.right - x;
    bits = keep <= 0 ? 0 : static_cast<std::uint16_t>(bits & ~(0xffffu >> keep));
  }
  if (bits == 0) return;
  MarkChanged(x + std::countl_zero(bits), y, x + kBits - std::countr_zero(bits), y + 1);
  uniform_ = false;
  FillIfUnfilled();
  Color* row = Row(y) + x;
  while (bits != 0) {
    const int column = std::countl_zero(bits);
    row[column] = c;
    bits = static_cast<std::uint16_t>(bits & ~(0x8000u >> column));
  }
}

void Bitmap::Blit(const Bitmap& src, Point at, const Rect& clip) {
  if (&src == this) {
    // Rows of a copy onto itself may overlap; copying from a snapshot keeps them intact.
    const Bitmap snapshot = src;  // NOLINT(performance-unnecessary-copy-initialization)
    Blit(snapshot, at, clip);
    return;
  }
  const Rect area = src.bounds().Offset(at.x, at.y).Intersect(clip).Intersect(bounds());
  if (area.IsEmpty()) return;
  MarkChanged(area);
  uniform_ = false;
  src.FillIfUnfilled();
  // A copy over every pixel leaves nothing of the colour the bitmap was made with.
  if (area != bounds()) FillIfUnfilled();
  unfilled_ = false;
  const std::size_t bytes = static_cast<std::size_t>(area.Width()) * sizeof(Color);
  if (at.x == 0 && src.width_ == width_ && area.Width() == width_) {
    // Whole rows of two bitmaps of one width follow each other alike (a kept background copied
    // in whole): one copy of the block is quicker than one a row.
    std::memcpy(Row(area.top), src.Row(area.top - at.y),
                bytes * static_cast<std::size_t>(area.Height()));
    return;
  }
  for (int y = area.top; y < area.bottom; ++y) {
    std::memcpy(Row(y) + area.left, src.Row(y - at.y) + (area.left - at.x), bytes);
  }
}

Rect Bitmap::changed() const {
  if (changed_left_ >= changed_right_ || changed_top_ >= changed_bottom_) return Rect{};
  return Rect{changed_left_, changed_top_, changed_right_, changed_bottom_};
}

Rect Bitmap::TakeChanged() {
  const Rect result = changed();
  changed_left_ = changed_top_ = INT_MAX;
  changed_right_ = changed_bottom_ = INT_MIN;
  return result;
}

}  // namespace platform
