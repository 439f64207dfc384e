#include "platform/gfx/device_context.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

#include "platform/gfx/font.h"
#include "platform/gfx/text_strips.h"

namespace platform {
namespace {

constexpr int kDotOn = 3;
constexpr int kDotPeriod = 6;

// Visits every pixel from `from` towards `to`, leaving out `to` itself.
template <typename Visit>
void WalkLine(Point from, Point to, Visit&& visit) {
  const int dx = std::abs(to.x - from.x);
  const int dy = -std::abs(to.y - from.y);
  const int sx = from.x < to.x ? 1 : -1;
  const int sy = from.y < to.y ? 1 : -1;
  int err = dx + dy;
  Point p = from;
  for (int step = 0; p != to; ++step) {
    visit(p, step);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      p.x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      p.y += sy;
    }
  }
}

// Visits the outline of the pixels left..right-1 by top..bottom-1 once each, clockwise from the
// top-left corner, so that a dotted border runs on without a break.
template <typename Visit>
void WalkOutline(const Rect& r, Visit&& visit) {
  int step = 0;
  const int last_x = r.right - 1;
  const int last_y = r.bottom - 1;
  for (int x = r.left; x <= last_x; ++x) visit(Point{x, r.top}, step++);
  for (int y = r.top + 1; y <= last_y; ++y) visit(Point{last_x, y}, step++);
  if (last_y == r.top || last_x == r.left) return;
  for (int x = last_x - 1; x >= r.left; --x) visit(Point{x, last_y}, step++);
  for (int y = last_y - 1; y > r.top; --y) visit(Point{r.left, y}, step++);
}

// Paints a pen along a path, one pixel at a time in path order.
class PenPlotter {
 public:
  PenPlotter(Bitmap& target, const Rect& clip, const Pen& pen)
      // A zero or negative width draws as the thinnest pen, as the platform's pens did.
      : target_(&target), clip_(clip), pen_(pen), width_(std::max(pen.width, 1)) {}

  void operator()(Point p, int step) {
    if (pen_.style == PenStyle::kDot) {
      if (step % kDotPeriod < kDotOn) Plot(p);
    } else if (width_ == 1) {
      Plot(p);
    } else {
      Stamp(p, step == 0 ? nullptr : &previous_);
    }
    previous_ = p;
  }

  // Reports the pixels written to the bitmap; call once the path is walked.
  void Finish() {
    if (plotted_.left < plotted_.right) target_->MarkWritten(plotted_);
  }

 private:
  // The clip lies inside the bitmap, so a pixel inside it needs no other check, and the changed
  // rectangle is widened here and reported once instead of at every pixel.
  void Plot(Point p) {
    if (!clip_.Contains(p)) return;
    target_->SetInside(p.x, p.y, pen_.color);
    plotted_.left = std::min(plotted_.left, p.x);
    plotted_.top = std::min(plotted_.top, p.y);
    plotted_.right = std::max(plotted_.right, p.x + 1);
    plotted_.bottom = std::max(plotted_.bottom, p.y + 1);
  }

  // Paints the square around `p`; after a neighbouring square only the strips it adds, which
  // keeps wide lines from painting each pixel width-squared times.
  void Stamp(Point p, const Point* previous) {
    const int back = width_ / 2;
    const Rect square = Rect::FromSize(p.x - back, p.y - back, width_, width_);
    const int dx = previous == nullptr ? 0 : p.x - previous->x;
    const int dy = previous == nullptr ? 0 : p.y - previous->y;
    if (previous == nullptr || std::abs(dx) > 1 || std::abs(dy) > 1) {
      target_->FillRect(square, pen_.color, clip_);
      return;
    }
    if (dx != 0) {
      const int x = dx > 0 ? square.right - 1 : square.left;
      target_->FillRect(Rect{x, square.top, x + 1, square.bottom}, pen_.color, clip_);
    }
    if (dy != 0) {
      const int y = dy > 0 ? square.bottom - 1 : square.top;
      target_->FillRect(Rect{square.left, y, square.right, y + 1}, pen_.color, clip_);
    }
  }

  Bitmap* target_;
  Rect clip_;
  Pen pen_;
  int width_;
  Point previous_{};
  Rect plotted_{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
};

// Paints a solid pen along a straight run of path pixels from `a` to `b`, both included, in one
// row or one column. The squares of the pen's width along such a run add up to one rectangle,
// so it is filled at once instead of pixel by pixel.
void StampRun(Bitmap& target, const Rect& clip, const Pen& pen, Point a, Point b) {
  const int width = std::max(pen.width, 1);
  const int back = width / 2;
  const Rect run{std::min(a.x, b.x) - back, std::min(a.y, b.y) - back,
                 std::max(a.x, b.x) - back + width, std::max(a.y, b.y) - back + width};
  target.FillRect(run, pen.color, clip);
}

// Paints a dotted pen along a row or a column from `from` towards `to` (left out), as PenPlotter
// would pixel by pixel: the steps inside the clip are found once, then each dash is written.
void DotRun(Bitmap& target, const Rect& clip, Color color, Point from, Point to) {
  const int sx = (to.x > from.x) - (to.x < from.x);
  const int sy = (to.y > from.y) - (to.y < from.y);
  const int length = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
  // The steps i of the path whose pixel from + i * (sx, sy) lies inside the clip.
  int first = 0;
  int last = length;  // one past
  auto limit = [&first, &last](int start, int step, int low, int high) {
    if (step == 0) {
      if (start < low || start >= high) last = first;
      return;
    }
    // start + i * step inside [low, high): for step 1, i in [low - start, high - start).
    const int a = step > 0 ? low - start : start - (high - 1);
    const int b = step > 0 ? high - start : start - low + 1;
    first = std::max(first, a);
    last = std::min(last, b);
  };
  limit(from.x, sx, clip.left, clip.right);
  limit(from.y, sy, clip.top, clip.bottom);
  if (first >= last) return;
  // The pixel of step `first` lies inside; the others follow a fixed stride through the rows.
  const std::ptrdiff_t stride = sx + static_cast<std::ptrdiff_t>(sy) * target.width();
  Color* const origin = target.RowInside(from.y + first * sy) + (from.x + first * sx);
  int written_first = -1;
  int written_last = -1;
  for (int i = first; i < last;) {
    const int phase = i % kDotPeriod;
    if (phase >= kDotOn) {
      i += kDotPeriod - phase;
      continue;
    }
    const int dash_end = std::min(last, i + kDotOn - phase);
    if (written_first < 0) written_first = i;
    for (Color* p = origin + (i - first) * stride; i < dash_end; ++i, p += stride) *p = color;
    written_last = dash_end - 1;
  }
  if (written_first < 0) return;
  const Point a{from.x + written_first * sx, from.y + written_first * sy};
  const Point b{from.x + written_last * sx, from.y + written_last * sy};
  target.MarkWritten(
      Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1});
}

// The pixels a line visits leave out its end point: one step short of `to` towards `from`.
Point LastPathPixel(Point from, Point to) {
  return Point{to.x + (from.x > to.x) - (from.x < to.x), to.y + (from.y > to.y) - (from.y < to.y)};
}

// The outline of WalkOutline as its straight runs, for a solid pen.
void StampOutline(Bitmap& target, const Rect& clip, const Pen& pen, const Rect& r) {
  const int last_x = r.right - 1;
  const int last_y = r.bottom - 1;
  StampRun(target, clip, pen, Point{r.left, r.top}, Point{last_x, r.top});
  StampRun(target, clip, pen, Point{last_x, r.top}, Point{last_x, last_y});
  if (last_y == r.top || last_x == r.left) return;
  StampRun(target, clip, pen, Point{r.left, last_y}, Point{last_x, last_y});
  StampRun(target, clip, pen, Point{r.left, r.top}, Point{r.left, last_y});
}

}  // namespace

DeviceContext::DeviceContext(Bitmap& target, const Rect& clip, DrawRecorder* recorder,
                             std::string window_name)
    : target_(&target),
      clip_(clip.Intersect(target.bounds())),
      recorder_(recorder),
      window_name_(std::move(window_name)) {}

void DeviceContext::LineTo(int x, int y) { Stroke(position_, Point{x, y}, pen_); }

void DeviceContext::Line(int x1, int y1, int x2, int y2, const Pen& pen) {
  Stroke(Point{x1, y1}, Point{x2, y2}, pen);
}

// Takes the start as a value rather than reading position_ back, which would wait on the
// store that just set it.
void DeviceContext::Stroke(Point from, Point to, const Pen& pen) {
  if (recording()) {
    Record(LineCall{from.x, from.y, to.x, to.y, pen.width, pen.style, pen.color});
  }
  const bool straight = from.x == to.x || from.y == to.y;
  if (pen.style == PenStyle::kDot && straight) {
    DotRun(*target_, clip_, pen.color, from, to);
  } else if (pen.style == PenStyle::kDot || !straight) {
    PenPlotter plotter(*target_, clip_, pen);
    WalkLine(from, to, plotter);
    plotter.Finish();
  } else if (from != to) {
    StampRun(*target_, clip_, pen, from, LastPathPixel(from, to));
  }
  position_ = to;
}

void DeviceContext::Rectangle(int left, int top, int right, int bottom) {
  if (recording()) {
    Record(RectCall{left, top, right, bottom, pen_.width, pen_.color, brush_.color, brush_.hollow});
  }
  const Rect r{std::min(left, right), std::min(top, bottom), std::max(left, right),
               std::max(top, bottom)};
  if (r.IsEmpty()) return;
  if (!brush_.hollow) target_->FillRect(r, brush_.color, clip_);
  if (pen_.style == PenStyle::kDot) {
    PenPlotter plotter(*target_, clip_, pen_);
    WalkOutline(r, plotter);
    plotter.Finish();
  } else {
    StampOutline(*target_, clip_, pen_, r);
  }
}

void DeviceContext::TextOut(int x, int y, std::string_view text) {
  if (recording()) Record(TextCall{x, y, std::string(text), text_color_, bk_color_});
  const Font& font = SystemFont();
  if (bk_mode_ == BackgroundMode::kOpaque) {
    if (const Bitmap* strip = TextStrips::Find(font, text, text_color_, bk_color_)) {
      target_->Blit(*strip, Point{x, y}, clip_);
      return;
    }
    // The cells of a text sit side by side, so they fill as one rectangle.
    target_->FillRect(Rect::FromSize(x, y, font.TextWidth(text), font.height()), bk_color_, clip_);
  }
  font.DrawText(*target_, Point{x, y}, text, text_color_, clip_);
}

void DeviceContext::BitBlt(int x, int y, const Bitmap& source) {
  if (recording()) Record(BitmapCall{x, y, source.width(), source.height()});
  target_->Blit(source, Point{x, y}, clip_);
}

void DeviceContext::Record(DrawCall call) {
  if (recorder_ != nullptr) recorder_->Record(window_name_, std::move(call));
}

}  // namespace platform
