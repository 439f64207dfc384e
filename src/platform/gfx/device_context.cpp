#include "platform/gfx/device_context.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/gfx/font.h"

namespace platform {
namespace {

constexpr int kDotOn = 3;
constexpr int kDotPeriod = 6;

// Visits every pixel from `from` towards `to`, leaving out `to` itself.
template <typename Visit>
void WalkLine(Point from, Point to, Visit visit) {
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
void WalkOutline(const Rect& r, Visit visit) {
  int step = 0;
  const int last_x = r.right - 1;
  const int last_y = r.bottom - 1;
  for (int x = r.left; x <= last_x; ++x) visit(Point{x, r.top}, step++);
  for (int y = r.top + 1; y <= last_y; ++y) visit(Point{last_x, y}, step++);
  if (last_y == r.top || last_x == r.left) return;
  for (int x = last_x - 1; x >= r.left; --x) visit(Point{x, last_y}, step++);
  for (int y = last_y - 1; y > r.top; --y) visit(Point{r.left, y}, step++);
}

}  // namespace

DeviceContext::DeviceContext(Bitmap& target, const Rect& clip, DrawRecorder* recorder,
                             std::string window_name)
    : target_(&target),
      clip_(clip.Intersect(target.bounds())),
      recorder_(recorder),
      window_name_(std::move(window_name)) {}

Pen DeviceContext::SelectPen(const Pen& pen) { return std::exchange(pen_, pen); }
Brush DeviceContext::SelectBrush(const Brush& brush) { return std::exchange(brush_, brush); }
Color DeviceContext::SetTextColor(Color c) { return std::exchange(text_color_, c); }
Color DeviceContext::SetBkColor(Color c) { return std::exchange(bk_color_, c); }
BackgroundMode DeviceContext::SetBkMode(BackgroundMode mode) {
  return std::exchange(bk_mode_, mode);
}

void DeviceContext::MoveTo(int x, int y) { position_ = Point{x, y}; }

void DeviceContext::LineTo(int x, int y) {
  const Point to{x, y};
  Record(LineCall{position_.x, position_.y, x, y, pen_.width, pen_.style, pen_.color});
  WalkLine(position_, to, [this](Point p, int step) { PlotPen(p, step); });
  position_ = to;
}

void DeviceContext::Rectangle(int left, int top, int right, int bottom) {
  Record(RectCall{left, top, right, bottom, pen_.width, pen_.color, brush_.color, brush_.hollow});
  const Rect r{std::min(left, right), std::min(top, bottom), std::max(left, right),
               std::max(top, bottom)};
  if (r.IsEmpty()) return;
  if (!brush_.hollow) target_->FillRect(r, brush_.color, clip_);
  WalkOutline(r, [this](Point p, int step) { PlotPen(p, step); });
}

void DeviceContext::TextOut(int x, int y, std::string_view text) {
  Record(TextCall{x, y, std::string(text), text_color_, bk_color_});
  const Font& font = SystemFont();
  if (bk_mode_ == BackgroundMode::kOpaque) {
    // The cells of a text sit side by side, so they fill as one rectangle.
    target_->FillRect(Rect::FromSize(x, y, font.TextWidth(text), font.height()), bk_color_, clip_);
  }
  font.DrawText(*target_, Point{x, y}, text, text_color_, clip_);
}

void DeviceContext::BitBlt(int x, int y, const Bitmap& source) {
  Record(BitmapCall{x, y, source.width(), source.height()});
  target_->Blit(source, Point{x, y}, clip_);
}

void DeviceContext::Record(DrawCall call) {
  if (recorder_ != nullptr) recorder_->Record(window_name_, std::move(call));
}

void DeviceContext::PlotPen(Point p, int step) {
  if (pen_.style == PenStyle::kDot) {
    if (step % kDotPeriod < kDotOn && clip_.Contains(p)) target_->Set(p.x, p.y, pen_.color);
    return;
  }
  // A zero or negative width draws as the thinnest pen, as the platform's pens did.
  const int width = std::max(pen_.width, 1);
  if (width == 1) {
    if (clip_.Contains(p)) target_->Set(p.x, p.y, pen_.color);
    return;
  }
  const int back = width / 2;
  target_->FillRect(Rect::FromSize(p.x - back, p.y - back, width, width), pen_.color, clip_);
}

}  // namespace platform
